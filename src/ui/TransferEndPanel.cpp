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
    m_lblSummary = new QLabel(this);
    m_lblSummary->setObjectName(QStringLiteral("lblSummary"));
    DialogLook::place(m_lblSummary, kMargin, 0, 4575, kRowHeight);

    m_cmdOpenFolder = new QPushButton(m_uiText[Text::OpenFolder], this);
    m_cmdOpenFolder->setObjectName(QStringLiteral("cmdOpenFolder"));
    m_cmdOpenFolder->setAutoDefault(false);
    DialogLook::place(m_cmdOpenFolder, 4800, 0, 1215, kRowHeight);
    m_cmdOpenFolder->hide();
    connect(m_cmdOpenFolder, &QPushButton::clicked, this,
            [this] { m_shell->ShellOpen(OutputPath::toFileSystemPath(m_outputFolder), QString()); });

    m_lstFailures = new QListWidget(this);
    m_lstFailures->setObjectName(QStringLiteral("lstFailures"));
    m_lstFailures->setTextElideMode(Qt::ElideMiddle);
    m_lstFailures->setWordWrap(false);
    m_lstFailures->hide();
}

void TransferEndPanel::showEnd(const TransferResult& result, const QString& outputFolder)
{
    m_outputFolder = outputFolder;
    m_lblSummary->setText(m_uiText[Text::RunSummary].arg(result.copied).arg(result.skipped).arg(result.failed));
    m_cmdOpenFolder->setVisible(m_shell && !outputFolder.isEmpty());
    for (const QString& failure : result.collectedFailures) {
        const QString line = QString(failure).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        auto* item = new QListWidgetItem(line, m_lstFailures);
        item->setToolTip(line);
    }
    if (m_lstFailures->count() == 0)
        return;
    m_lstFailures->show();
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
    m_lstFailures->setGeometry(margin, top, width() - 2 * margin, std::max(0, height() - top - margin));
}
