#include "ui/TransferEndPanel.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/OutputPath.h"
#include "transfer/TransferRun.h"
#include "ui/DialogLook.h"
#include "ui/Twips.h"
#include "web/ShellOpener.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kRowHeight = 300;
constexpr int kListTop = 420;
constexpr int kMargin = 120;
// Room for the list of failures an unattended run collected.
constexpr int kFailureListHeight = 1500;

} // namespace

TransferEndPanel::TransferEndPanel(const UiText& uiText, ShellOpener* shell, QWidget* parent)
    : QWidget(parent)
    , m_uiText(uiText)
    , m_shell(shell)
{
    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setObjectName(QStringLiteral("lblSummary"));
    DialogLook::place(m_summaryLabel, kMargin, 0, 4575, kRowHeight);

    m_openFolderButton = new QPushButton(m_uiText[Text::OpenFolder], this);
    m_openFolderButton->setObjectName(QStringLiteral("cmdOpenFolder"));
    m_openFolderButton->setAutoDefault(false);
    DialogLook::place(m_openFolderButton, 4800, 0, 1215, kRowHeight);
    m_openFolderButton->hide();
    connect(m_openFolderButton, &QPushButton::clicked, this,
            [this] { m_shell->ShellOpen(OutputPath::toFileSystemPath(m_outputFolder), QString()); });

    m_failureList = new QListWidget(this);
    m_failureList->setObjectName(QStringLiteral("lstFailures"));
    m_failureList->setTextElideMode(Qt::ElideMiddle);
    m_failureList->setWordWrap(false);
    m_failureList->hide();
}

void TransferEndPanel::showEnd(const TransferResult& result, const QString& outputFolder)
{
    m_outputFolder = outputFolder;
    m_summaryLabel->setText(m_uiText[Text::RunSummary].arg(result.copied).arg(result.skipped).arg(result.failed));
    m_openFolderButton->setVisible(m_shell && !outputFolder.isEmpty());
    for (const QString& failure : result.collectedFailures) {
        const QString line = QString(failure).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        auto* item = new QListWidgetItem(line, m_failureList);
        item->setToolTip(line);
    }
    if (m_failureList->count() == 0)
        return;
    m_failureList->show();
    // The window grows by the list and may be made larger to read long lines.
    QWidget* window = this->window();
    window->setMinimumSize(window->width(), window->height() + Twips::toPixels(kFailureListHeight, this));
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(window->minimumSize());
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->setSizeGripEnabled(true);
}

void TransferEndPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int margin = Twips::toPixels(kMargin, this);
    const int top = Twips::toPixels(kListTop, this);
    m_failureList->setGeometry(margin, top, width() - 2 * margin, std::max(0, height() - top - margin));
}
