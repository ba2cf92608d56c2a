#include "ui/TransferEndPanel.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/OutputPath.h"
#include "transfer/TransferRun.h"
#include "ui/DialogLook.h"
#include "ui/MessageBoxes.h"
#include "ui/Twips.h"
#include "web/ShellOpener.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kRowHeight = 300;
constexpr int kListTop = 420;
constexpr int kMargin = 120;
// Room for the list of failures an unattended run collected.
constexpr int kFailureListHeight = 1500;

} // namespace

TransferEndPanel::TransferEndPanel(const UiText& uiText, ShellOpener* shell, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent)
    , m_uiText(uiText)
    , m_shell(shell)
    , m_messages(messages)
{
    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setObjectName(QStringLiteral("lblSummary"));
    DialogLook::place(m_summaryLabel, kMargin, 0, 4575, kRowHeight);

    m_openFolderButton = new QPushButton(m_uiText[Text::OpenFolder], this);
    m_openFolderButton->setObjectName(QStringLiteral("cmdOpenFolder"));
    m_openFolderButton->setAutoDefault(false);
    DialogLook::place(m_openFolderButton, 4800, 0, 1215, kRowHeight);
    m_openFolderButton->hide();
    connect(m_openFolderButton, &QPushButton::clicked, this, &TransferEndPanel::openFolder);
    // The counts take the row up to the button, on two lines when they need them.
    DialogLook::fitCaptionLeftwards(m_openFolderButton);
    m_summaryLabel->setWordWrap(true);
    m_summaryLabel->resize(m_openFolderButton->x() - Twips::toPixels(105, this) - m_summaryLabel->x(),
                           m_summaryLabel->height());

    m_failureList = new QListWidget(this);
    m_failureList->setObjectName(QStringLiteral("lstFailures"));
    m_failureList->setTextElideMode(Qt::ElideNone);
    m_failureList->setWordWrap(true);
    m_failureList->setResizeMode(QListView::Adjust);
    m_failureList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_failureList->hide();
}

void TransferEndPanel::showEnd(const TransferResult& result, const QString& outputFolder)
{
    m_outputFolder = outputFolder;
    m_summaryLabel->setText(
        m_uiText[Text::RunSummary].arg(result.copied).arg(result.damaged).arg(result.skipped).arg(result.failed));
    m_openFolderButton->setVisible(m_shell && !outputFolder.isEmpty());
    const int summaryHeight =
        std::max(m_summaryLabel->height(), m_summaryLabel->heightForWidth(m_summaryLabel->width()));
    m_summaryExtra = summaryHeight - m_summaryLabel->height();
    m_summaryLabel->resize(m_summaryLabel->width(), summaryHeight);
    // Each failure as its lines, the song first and the reason below it,
    // wrapped at the list's width so that no reason is cut off.
    for (const QString& failure : result.collectedFailures) {
        const QString lines = QString(failure).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        auto* item = new QListWidgetItem(lines, m_failureList);
        item->setToolTip(lines);
    }
    QWidget* window = this->window();
    if (m_failureList->count() == 0) {
        if (m_summaryExtra > 0)
            window->setFixedSize(window->width(), window->height() + m_summaryExtra);
        return;
    }
    m_failureList->show();
    // The window grows by the list and may be made larger to read long lines.
    window->setMinimumSize(window->width(),
                           window->height() + m_summaryExtra + Twips::toPixels(kFailureListHeight, this));
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(window->minimumSize());
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->setSizeGripEnabled(true);
}

void TransferEndPanel::openFolder()
{
    const QString folder = OutputPath::toFileSystemPath(m_outputFolder);
    if (!m_shell->ShellOpen(folder, QString()))
        m_messages.showMessage(window(), MessageBoxes::Icon::Warning, QStringLiteral("Zopra"),
                               m_uiText[Text::FolderNotOpened].arg(folder));
}

void TransferEndPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int margin = Twips::toPixels(kMargin, this);
    const int top = Twips::toPixels(kListTop, this) + m_summaryExtra;
    m_failureList->setGeometry(margin, top, width() - 2 * margin, std::max(0, height() - top - margin));
}
