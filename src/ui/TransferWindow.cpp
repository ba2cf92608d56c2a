#include "ui/TransferWindow.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/CopyErrorDialog.h"
#include "ui/DetailsLine.h"
#include "ui/DialogLook.h"
#include "ui/MessageBoxes.h"
#include "ui/ModalRunner.h"
#include "ui/TransferEndPanel.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kWidth = 6135;
// The design height, a line below the bar for the bytes, speed and time
// left, and a row for Skip while the run goes and the counts at its end.
constexpr int kEndRowTop = 1380;
constexpr int kHeight = kEndRowTop + 420;
constexpr qint64 kBarSteps = 1000;

QPushButton* makeButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter must not stop a copy: no button is the default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TransferWindow::TransferWindow(CopyWindowInput input, const UiText& uiText, MessageBoxes& messages,
                               ModalRunner& prompts, QWidget* owner)
    : QDialog(owner)
    , m_input(std::move(input))
    , m_uiText(uiText)
    , m_messages(messages)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmCopy"));
    DialogLook::apply(this, kWidth, kHeight);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(m_uiText[Text::TransferCaption]);

    QFont bold = font();
    bold.setBold(true);
    m_stageLabel = DialogLook::centredLabel(QStringLiteral("lblCopying"), bold, this);
    m_stageLabel->setText(m_uiText[Text::BuildingTransferList]);
    DialogLook::place(m_stageLabel, 120, 120, 5895, 255);
    QFont small = font();
    small.setPointSizeF(6.75);
    m_currentFileLabel = DialogLook::centredLabel(QStringLiteral("lblCurrentFile"), small, this);
    DialogLook::place(m_currentFileLabel, 120, 360, 5895, 205);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("XPBar1"));
    m_progressBar->setTextVisible(true);
    m_progressBar->setRange(0, int(kBarSteps));
    m_progressBar->setValue(0);
    DialogLook::makeGreen(m_progressBar);
    DialogLook::place(m_progressBar, 120, 720, 4575, 300);

    m_detailsLabel = DialogLook::centredLabel(QStringLiteral("lblDetails"), small, this);
    DialogLook::place(m_detailsLabel, 120, 1080, 5895, 205);

    m_cancelButton = makeButton(m_uiText[Text::Cancel], "cmdCancel", this);
    DialogLook::place(m_cancelButton, 4800, 720, 1215, 300);
    connect(m_cancelButton, &QPushButton::clicked, this, &TransferWindow::cancelClicked);

    m_skipButton = makeButton(m_uiText[Text::SkipThisSong], "cmdSkip", this);
    DialogLook::place(m_skipButton, 4800, kEndRowTop, 1215, 300);
    m_details = new DetailsLine(*m_detailsLabel, *m_skipButton, m_uiText, m_input.clock, this);
    fitCaptions();
    connect(m_details, &DetailsLine::skipClicked, this, [this] { m_job->skip(); });

    m_endPanel = new TransferEndPanel(m_uiText, m_input.shell, m_messages, this);
    m_endPanel->setObjectName(QStringLiteral("endPanel"));
    DialogLook::place(m_endPanel, 0, kEndRowTop, kWidth, kHeight - kEndRowTop);
    m_endPanel->hide();
}

TransferWindow::~TransferWindow()
{
    if (m_job)
        m_job->release();
}

void TransferWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_job)
        QTimer::singleShot(0, this, &TransferWindow::activateRun);
}

void TransferWindow::closeEvent(QCloseEvent* event)
{
    // Only Finish closes the window.
    if (!m_closed)
        event->ignore();
}

void TransferWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_endPanel->resize(width(), height() - m_endPanel->y());
}

void TransferWindow::reject()
{
    m_cancelButton->click();
}

void TransferWindow::activateRun()
{
    if (m_job || m_closed)
        return;
    m_running = true;
    m_job = TransferJob::start(*m_input.worker, *this, m_uiText, m_input.run);
    m_details->start();
}

void TransferWindow::cancelClicked()
{
    m_currentFileLabel->clear();
    if (m_cancelButton->text() == m_uiText[Text::Cancel]) {
        m_CancelRequested = true;
        if (m_job) {
            m_job->cancel();
            // A failure's message left open does not hold the run.
            m_job->answerOpenQuestions();
        }
        // The run stops when the read in hand returns; nobody waits for it.
        m_details->end();
        m_stageLabel->setText(m_uiText[Text::TransferStopped]);
        m_cancelButton->setText(m_uiText[Text::Finish]);
        fitCaptions();
        return;
    }
    // A run still going keeps the window until it has stopped, so that
    // Start Copy cannot begin another beside it.
    if (m_running) {
        m_finishRequested = true;
        return;
    }
    closeWindow();
}

// A caption longer than the design's button (German, Spanish) widens it to
// the left; the bar beside Cancel gives up that room.
void TransferWindow::fitCaptions()
{
    DialogLook::fitCaptionLeftwards(m_cancelButton);
    DialogLook::fitCaptionLeftwards(m_skipButton);
    const int gap = Twips::toPixels(105, this);
    m_progressBar->resize(m_cancelButton->x() - gap - m_progressBar->x(), m_progressBar->height());
}

void TransferWindow::requestFinish()
{
    m_finishRequested = true;
    m_CancelRequested = true;
    if (m_job) {
        m_job->cancel();
        m_job->release();
    }
    m_running = false;
    closeWindow();
}

void TransferWindow::closeWindow()
{
    if (m_closed)
        return;
    if (m_input.switchDiskTimerOn)
        m_input.switchDiskTimerOn();
    m_closed = true;
    m_details->end();
    accept();
}

void TransferWindow::runFinished(const TransferResult& result, const QString& outputFolder)
{
    m_running = false;
    m_result = result;
    m_OutputFolder = outputFolder;
    m_details->end();
    if (!m_finishRequested) {
        if (result.end == TransferResult::End::Done || result.end == TransferResult::End::Disconnected)
            m_cancelButton->setText(m_uiText[Text::Finish]);
        fitCaptions();
        // A run that went through fills the bar, also when its songs were empty.
        if (result.end == TransferResult::End::Done)
            m_progressBar->setValue(m_progressBar->maximum());
        if (result.end != TransferResult::End::NoOutputFolder) {
            m_endPanel->showEnd(result, outputFolder);
            m_endPanel->show();
        }
    }
    emit runEnded();
    if (m_finishRequested)
        closeWindow();
}

// What the run showed before it saw Cancel does not cover the stop.
void TransferWindow::showStage(const QString& text)
{
    if (!m_CancelRequested)
        m_stageLabel->setText(text);
}

void TransferWindow::showCurrentFile(const QString& text)
{
    if (!m_CancelRequested)
        m_currentFileLabel->setText(text);
    m_details->songStarted(text);
}

void TransferWindow::showBytes(const TransferBytes& bytes)
{
    m_details->showBytes(bytes);
    showBarOf(bytes);
}

// The bar counts what its line below counts, the bytes, in steps fine
// enough for any size.
void TransferWindow::showBarOf(const TransferBytes& bytes)
{
    if (bytes.total > 0)
        m_progressBar->setValue(int(std::min(bytes.done(), bytes.total) * kBarSteps / bytes.total));
}

void TransferWindow::showRetryLimit(qint64 ms)
{
    m_details->retryLimit(ms);
}

void TransferWindow::askExisting(const ExistingFile& file, std::function<void(ExistingFileAnswer)> answer)
{
    if (m_finishRequested) {
        answer(ExistingFileAnswer::No);
        return;
    }
    m_details->pause();
    CopyErrorDialog prompt(m_uiText, file, this);
    m_prompts.runModal(prompt);
    m_details->resume();
    answer(prompt.answer());
}

void TransferWindow::showFailure(const QString& message, std::function<void()> seen)
{
    if (m_finishRequested || m_CancelRequested) {
        seen();
        return;
    }
    if (m_failuresHidden) {
        seen();
        return;
    }
    m_details->pause();
    // Not modal: Cancel stays within reach while the message is read. The
    // failures not shown are still listed at the end.
    m_messages.openFailure(this, QStringLiteral("Zopra"), message, m_uiText[Text::DontShowFailures],
                           [this, seen](bool stopShowing) {
                               m_failuresHidden = m_failuresHidden || stopShowing;
                               m_details->resume();
                               seen();
                           });
}

UnattendedOptions TransferWindow::unattendedOptions()
{
    return m_input.unattendedOptions ? m_input.unattendedOptions() : UnattendedOptions();
}
