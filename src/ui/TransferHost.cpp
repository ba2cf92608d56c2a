#include "ui/TransferHost.h"

#include "device/SizeText.h"
#include "settings/AppState.h"
#include "settings/TextId.h"
#include "transfer/OutputFolderCheck.h"
#include "ui/MainWindowHooks.h"
#include "ui/MessageBoxes.h"
#include "ui/ModalRunner.h"
#include "ui/OptionsPage.h"
#include "ui/SongListModel.h"
#include "ui/SongListPage.h"
#include "ui/frmCopy.h"
#include "ui/frmStart.h"

#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

TransferHost::TransferHost(frmStart& window, AppState& state, TransferHostServices services)
    : QObject(&window)
    , m_window(window)
    , m_state(state)
    , m_services(std::move(services))
    , m_page(new OptionsPage(state, m_services.folders, m_services.messages))
{
    m_window.picTab2()->layout()->addWidget(m_page);
    m_window.installEventFilter(this);
    connect(m_page, &OptionsPage::outputFolderBrowsed, this, &TransferHost::folderBrowsed);
    connect(m_page, &OptionsPage::titleMissing, this, [this] { m_window.Tab1()->setCurrentIndex(1); });
}

void TransferHost::fillHooks(MainWindowHooks& hooks)
{
    hooks.outputFolderText = [this] { return m_page->outputFolderText(); };
    hooks.clearOutputFolder = [this] { m_page->setOutputFolderText(QString()); };
    hooks.applyOptionsLanguage = [this] { m_page->applyLanguage(m_state.uiText); };
    hooks.startCopy = [this] { startCopy(); };
}

void TransferHost::startCopy()
{
    if (m_transfer || !optionsAllowCopy())
        return;
    SongListPage* list = m_window.songListPage();
    CopyWindowInput input;
    input.rows = list->model()->rows();
    input.songTable = m_state.library.SongTable;
    input.playlistBoxText = list->cmbPlaylists()->currentText();
    input.playlistTable = m_state.library.PlaylistTable;
    input.IPodDrive = m_state.IPodDrive;
    input.programFolder = m_services.programFolder();
    QTimer* diskTimer = m_window.tmrDiskSize();
    input.switchDiskTimerOn = [diskTimer] { diskTimer->start(); };

    frmCopy transfer(std::move(input), *m_page, m_state.uiText, m_services.messages, m_services.dialogs, &m_window);
    m_transfer = &transfer;
    m_services.dialogs.runModal(transfer);
    m_transfer = nullptr;
    if (!transfer.OutputFolder().isEmpty())
        m_state.OutputFolder = transfer.OutputFolder();
    list->LV()->viewport()->update();
    m_window.update();
}

// An output folder on the iPod or an empty pattern is refused before the
// transfer window opens, with the options page shown.
bool TransferHost::optionsAllowCopy()
{
    const QString folder = m_page->outputFolderText().trimmed();
    const int refusal = !folder.isEmpty() && OutputFolderCheck::isInsideIPod(folder, m_state.IPodDrive)
                            ? Text::OutputInsideIPod
                        : m_page->pattern().trimmed().isEmpty() ? Text::PatternEmpty
                                                                : -1;
    if (refusal < 0)
        return true;
    m_window.tmrDiskSize()->start(); // Start Copy stopped it for the transfer window
    m_window.Tab1()->setCurrentIndex(1);
    m_services.messages.showMessage(&m_window, MessageBoxes::Icon::Critical, QStringLiteral("Zopra"),
                                    m_state.uiText[refusal]);
    return false;
}

bool TransferHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Resize && !m_window.isMinimized())
        m_page->resizeTo(m_window.widthTwips());
    // The program is ending: a transfer stops at its next chunk and closes.
    if (watched == &m_window && event->type() == QEvent::Close && m_transfer)
        m_transfer->requestFinish();
    return QObject::eventFilter(watched, event);
}

void TransferHost::folderBrowsed()
{
    m_state.FreeSpaceText = DriveFreeSpaceText(m_page->outputFolderText(), m_services.freeSpace, m_state.uiText,
                                               NumberSigns::ofUserLocale());
    m_window.UpdateSelectionSummary();
}
