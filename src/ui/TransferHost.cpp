#include "ui/TransferHost.h"

#include "application/CopyRefusals.h"
#include "device/SizeText.h"
#include "settings/AppState.h"
#include "settings/TextId.h"
#include "transfer/ArtworkCovers.h"
#include "transfer/DebugLog.h"
#include "ui/MainWindowHooks.h"
#include "ui/MessageBoxes.h"
#include "ui/ModalRunner.h"
#include "ui/OptionsPage.h"
#include "ui/SongListModel.h"
#include "ui/SongListPage.h"
#include "ui/StatusPanels.h"
#include "ui/MainWindow.h"
#include "ui/TransferWindow.h"
#include "application/IPodApplication.h"

#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

TransferHost::TransferHost(MainWindow& window, AppState& state, TransferHostServices services)
    : QObject(&window)
    , m_window(window)
    , m_state(state)
    , m_services(std::move(services))
    , m_page(new OptionsPage(state, m_services.folders, m_services.messages))
{
    m_window.optionsTab()->layout()->addWidget(m_page);
    m_window.installEventFilter(this);
    connect(m_page, &OptionsPage::outputFolderBrowsed, this, &TransferHost::folderBrowsed);
    connect(m_page, &OptionsPage::titleMissing, this, [this] { m_window.tabs()->setCurrentIndex(1); });
}

void TransferHost::fillHooks(MainWindowHooks& hooks)
{
    hooks.outputFolderText = [this] { return m_page->outputFolderText(); };
    hooks.clearOutputFolder = [this] { m_page->setOutputFolderText(QString()); };
    hooks.applyOptionsLanguage = [this] { m_page->applyLanguage(m_state.uiText); };
    hooks.startCopy = [this] { startCopy(); };
    hooks.log = [this](const QString& line) { DebugLog(m_services.programFolder()).write(line); };
}

void TransferHost::startCopy()
{
    if (m_transfer || m_checking || m_window.isUnloaded())
        return;
    checkThenCopy();
}

void TransferHost::checkThenCopy()
{
    const CopyChoices choices{m_page->outputFolderText(), m_page->pattern(), m_state.IPodDrive,
                              m_window.songListPage()->model()->rows().size()};
    m_checking = true;
    m_window.application().checkCopy(choices, [this](const std::optional<CopyRefusal>& refusal) {
        m_checking = false;
        if (m_window.isUnloaded() || m_transfer)
            return;
        if (refusal)
            refuse(*refusal);
        else
            openTransfer();
    });
}

void TransferHost::openTransfer()
{
    SongListPage* list = m_window.songListPage();
    // The tokens are matched in lower case; the box shows what will be used.
    m_page->setPattern(m_page->pattern().toLower());

    CopyWindowInput input;
    TransferRequest& request = input.run.request;
    request.rows = list->model()->rows();
    request.songTable = m_state.library.SongTable;
    request.outputFolderText = m_page->outputFolderText();
    request.pattern = m_page->pattern();
    request.playlistBoxText = list->cmbPlaylists()->currentText();
    request.playlistTable = m_state.library.PlaylistTable;
    request.IPodDrive = m_state.IPodDrive;
    request.details.tags = m_page->songTags();
    CopySwitches::putInto(m_page->switches(), request);
    request.covers = std::make_shared<ArtworkCovers>(request.IPodDrive);
    input.run.programFolder = m_services.programFolder();
    input.run.sources = m_services.sources;
    input.worker = &m_window.worker();
    input.unattendedOptions = [page = m_page] { return page->unattendedOptions(); };
    QTimer* diskTimer = m_window.freeSpaceTimer();
    input.switchDiskTimerOn = [diskTimer] { diskTimer->start(); };
    input.clock = m_services.clock;
    input.shell = m_services.shell;

    m_transfer =
        new TransferWindow(std::move(input), m_state.uiText, m_services.messages, m_services.dialogs, &m_window);
    connect(m_transfer, &TransferWindow::runEnded, this, &TransferHost::transferEnded);
    connect(m_transfer, &QDialog::finished, this, &TransferHost::transferClosed);
    m_window.setCopyRunning(true);
    m_transfer->show();
}

void TransferHost::transferEnded()
{
    m_window.setCopyRunning(false);
    if (!m_transfer->OutputFolder().isEmpty())
        m_state.OutputFolder = m_transfer->OutputFolder();
    const int failed = m_transfer->result().failed;
    if (failed > 0 && !m_window.isUnloaded())
        m_window.statusPanels()->setPanelText(1, m_state.uiText[Text::StatusCopyFailures].arg(failed));
}

void TransferHost::transferClosed()
{
    m_transfer->deleteLater();
    m_transfer = nullptr;
    if (m_window.isUnloaded())
        return;
    m_window.songListPage()->LV()->viewport()->update();
    m_window.update();
}

// A refused copy is said with the options page shown, where it is mended.
void TransferHost::refuse(const CopyRefusal& refusal)
{
    m_window.freeSpaceTimer()->start(); // Start Copy stopped it for the transfer window
    m_window.tabs()->setCurrentIndex(1);
    m_services.messages.showMessage(&m_window, MessageBoxes::Icon::Critical, QStringLiteral("Zopra"),
                                    refusal.message(m_state.uiText));
}

bool TransferHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Resize && !m_window.isMinimized())
        m_page->resizeTo(m_window.widthTwips());
    // The program is ending: the transfer is cancelled and its window goes
    // at once; the worker ends the run when its read returns.
    if (watched == &m_window && event->type() == QEvent::Close && m_transfer) {
        m_window.setCopyRunning(false);
        m_transfer->requestFinish();
    }
    return QObject::eventFilter(watched, event);
}

void TransferHost::folderBrowsed()
{
    m_state.FreeSpaceText = DriveFreeSpaceText(m_page->outputFolderText(), m_services.freeSpace, m_state.uiText,
                                               NumberSigns::ofUserLocale());
    m_window.statusPanels()->setFreeSpaceFolder(m_page->outputFolderText());
    m_window.UpdateSelectionSummary();
}
