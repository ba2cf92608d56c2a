#include "ui/frmCopy.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/TransferRun.h"
#include "ui/DialogLook.h"
#include "ui/MessageBoxes.h"
#include "ui/ModalRunner.h"
#include "ui/OptionsPage.h"
#include "ui/Twips.h"
#include "ui/frmCopyError.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kWidth = 6135;
// The design height and a line below the bar for the bytes, speed and time left.
constexpr int kHeight = 1200 + 240;
// Room for the list of failures an unattended run collected.
constexpr int kFailureListHeight = 1500;

} // namespace

frmCopy::frmCopy(CopyWindowInput input, OptionsPage& options, const UiText& uiText, MessageBoxes& messages,
                 ModalRunner& prompts, QWidget* owner)
    : QDialog(owner)
    , m_input(std::move(input))
    , m_options(options)
    , m_uiText(uiText)
    , m_messages(messages)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmCopy"));
    DialogLook::apply(this, kWidth, kHeight);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(m_uiText[Text::TransferCaption]);

    m_lblCopying = new QLabel(m_uiText[Text::BuildingTransferList], this);
    m_lblCopying->setObjectName(QStringLiteral("lblCopying"));
    m_lblCopying->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    m_lblCopying->setFont(bold);
    DialogLook::place(m_lblCopying, 120, 120, 5895, 255);

    m_lblCurrentFile = new QLabel(this);
    m_lblCurrentFile->setObjectName(QStringLiteral("lblCurrentFile"));
    m_lblCurrentFile->setAlignment(Qt::AlignCenter);
    QFont small = font();
    small.setPointSizeF(6.75);
    m_lblCurrentFile->setFont(small);
    DialogLook::place(m_lblCurrentFile, 120, 360, 5895, 205);

    m_XPBar1 = new QProgressBar(this);
    m_XPBar1->setObjectName(QStringLiteral("XPBar1"));
    m_XPBar1->setTextVisible(true);
    m_XPBar1->setRange(0, 1);
    m_XPBar1->setValue(0);
    QPalette green = m_XPBar1->palette();
    green.setColor(QPalette::Highlight, QColor(0, 128, 0));
    m_XPBar1->setPalette(green);
    DialogLook::place(m_XPBar1, 120, 720, 4575, 300);

    m_lblDetails = new QLabel(this);
    m_lblDetails->setObjectName(QStringLiteral("lblDetails"));
    m_lblDetails->setAlignment(Qt::AlignCenter);
    m_lblDetails->setFont(small);
    DialogLook::place(m_lblDetails, 120, 1080, 5895, 205);

    m_cmdCancel = new QPushButton(m_uiText[Text::Cancel], this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    DialogLook::place(m_cmdCancel, 4800, 720, 1215, 300);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmCopy::cmdCancel_Click);

    m_lstFailures = new QListWidget(this);
    m_lstFailures->setObjectName(QStringLiteral("lstFailures"));
    DialogLook::place(m_lstFailures, 120, kHeight - 60, 5895, kFailureListHeight - 120);
    m_lstFailures->hide();

    // The tokens are matched in lower case; the box shows what will be used.
    m_options.setPattern(m_options.pattern().toLower());
}

void frmCopy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_Started)
        QTimer::singleShot(0, this, &frmCopy::Form_Activate);
}

void frmCopy::closeEvent(QCloseEvent* event)
{
    // Only Finish closes the window.
    if (!m_closed)
        event->ignore();
}

void frmCopy::Form_Activate()
{
    if (m_Started || m_closed)
        return;
    m_Started = true;

    TransferRequest request;
    request.rows = m_input.rows;
    request.songTable = m_input.songTable;
    request.outputFolderText = m_options.outputFolderText();
    request.pattern = m_options.pattern();
    request.exportPlaylist = m_options.exportPlaylist();
    request.playlistBoxText = m_input.playlistBoxText;
    request.exportAllPlaylists = m_options.exportAllPlaylists();
    request.keepDamaged = m_options.keepDamaged();
    request.playlistTable = m_input.playlistTable;
    request.IPodDrive = m_input.IPodDrive;

    TransferHooks hooks;
    hooks.progress = this;
    hooks.prompt = this;
    hooks.messages = this;
    hooks.unattendedOptions = [this] { return m_options.unattendedOptions(); };
    hooks.yield = [] { QCoreApplication::processEvents(); };
    hooks.cancelRequested = [this] { return m_CancelRequested; };

    TransferRun transfer(std::move(request), m_uiText, DebugLog(m_input.programFolder), std::move(hooks));
    m_running = true;
    const TransferResult result = transfer.run();
    m_running = false;
    m_OutputFolder = transfer.OutputFolder();

    if (!m_finishRequested) {
        if (result.end == TransferResult::End::Done || result.end == TransferResult::End::Disconnected)
            m_cmdCancel->setText(m_uiText[Text::Finish]);
        if (!result.collectedFailures.isEmpty())
            showCollectedFailures(result.collectedFailures);
    }
    emit runEnded();
    if (m_finishRequested)
        closeWindow();
}

void frmCopy::cmdCancel_Click()
{
    m_lblCurrentFile->clear();
    if (m_cmdCancel->text() == m_uiText[Text::Cancel]) {
        m_CancelRequested = true;
        m_lblCopying->setText(m_uiText[Text::TransferStopped]);
        m_cmdCancel->setText(m_uiText[Text::Finish]);
        return;
    }
    // A run still in hand-over keeps the window until it has stopped, so
    // that Start Copy cannot begin another inside it.
    if (m_running) {
        m_finishRequested = true;
        return;
    }
    closeWindow();
}

void frmCopy::requestFinish()
{
    if (m_cmdCancel->text() == m_uiText[Text::Cancel])
        cmdCancel_Click();
    cmdCancel_Click();
}

void frmCopy::closeWindow()
{
    if (m_closed)
        return;
    if (m_input.switchDiskTimerOn)
        m_input.switchDiskTimerOn();
    m_closed = true;
    m_Started = false;
    accept();
}

void frmCopy::showCollectedFailures(const QStringList& failures)
{
    for (const QString& failure : failures)
        m_lstFailures->addItem(QString(failure).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    m_lstFailures->show();
    setFixedSize(Twips::toPixels(kWidth, this), Twips::toPixels(kHeight + kFailureListHeight, this));
}

void frmCopy::showStage(const QString& text)
{
    m_lblCopying->setText(text);
}

void frmCopy::showCurrentFile(const QString& text)
{
    m_lblCurrentFile->setText(text);
}

void frmCopy::showBar(qint64 value, qint64 maximum)
{
    m_XPBar1->setRange(0, int(maximum));
    m_XPBar1->setValue(int(value));
}

// The bytes are counted on every chunk; the line follows as often as it is
// due.
void frmCopy::showBytes(const TransferBytes& bytes)
{
    if (const auto line = m_rateLine.update(m_uiText, bytes))
        m_lblDetails->setText(*line);
}

ExistingFileAnswer frmCopy::askExisting(const QString& fileName)
{
    if (m_finishRequested)
        return ExistingFileAnswer::No;
    frmCopyError prompt(m_uiText, fileName, this);
    m_prompts.runModal(prompt);
    return prompt.answer();
}

void frmCopy::showFailure(const QString& message)
{
    if (!m_finishRequested)
        m_messages.showMessage(this, MessageBoxes::Icon::None, QStringLiteral("Zopra"), message);
}

void frmCopy::showNotice(const QString& text)
{
    showFailure(text);
}
