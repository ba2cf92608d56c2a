#include "ui/SongsFromFilesHost.h"

#include "library/SongRows.h"
#include "library/SongsFromFiles.h"
#include "settings/AppState.h"
#include "settings/TextId.h"
#include "ui/CoverPane.h"
#include "ui/MessageBoxes.h"
#include "ui/SongListPage.h"
#include "ui/StatusPanels.h"
#include "ui/MainWindow.h"
#include "ui/worker/LibraryLoader.h"

#include <QProgressBar>

#include <memory>

SongsFromFilesHost::SongsFromFilesHost(MainWindow& window, AppState& state, LibraryLoader& loader, MessageBoxes& messages,
                                       QString programFolder)
    : QObject(&window)
    , m_window(window)
    , m_state(state)
    , m_loader(loader)
    , m_messages(messages)
    , m_programFolder(std::move(programFolder))
{}

void SongsFromFilesHost::databaseLoaded(const DatabaseReport& report)
{
    m_loadReport = report;
    const int reason = offerReason();
    if (reason == 0 || m_window.isUnloaded()) {
        reportDamage();
        return;
    }
    // Whether there are files to read is a read of the iPod: asked on the
    // worker, so a stalling disk leaves the window live.
    m_loader.lookForMusicFolder(m_state.IPodDrive, [this, reason](bool hasMusicFolder) {
        // A load started meanwhile (the menu item) has the list now.
        if (m_loader.loading())
            return;
        if (!hasMusicFolder || !offerSongsFromFiles(reason))
            reportDamage();
    });
}

void SongsFromFilesHost::readSongs(bool keepDatabaseSongs)
{
    if (m_loader.loading() || m_window.isUnloaded() || m_window.isCopyRunning() || m_state.IPodDrive.isEmpty())
        return;
    // What the damaged database gave, kept aside while the files are read.
    auto database = std::make_shared<Library>(keepDatabaseSongs ? m_state.library : Library{});
    m_window.songListPage()->clearForUnplug();
    m_window.statusPanels()->setPanelText(2, m_window.songsText(0));
    m_window.statusPanels()->setPanelText(3, m_state.uiText[Text::SelectedLabel] + QStringLiteral(" 0"));
    m_window.progressBar()->show();
    m_loader.loadFromFiles(
        m_state.IPodDrive, m_programFolder, [this, keepDatabaseSongs, database](const DatabaseReport&, SongRows& rows) {
            m_window.progressBar()->hide();
            SongsFromFiles counts;
            if (keepDatabaseSongs) {
                counts = SongsFromFiles::addUnnamed(*database, m_state.library);
                m_state.library = std::move(*database);
                m_window.songListPage()->libraryChanged();
            } else {
                m_window.songListPage()->adoptRows(std::move(rows));
            }
            showFileSongs(keepDatabaseSongs);
            if (keepDatabaseSongs)
                m_messages.showMessage(
                    &m_window, MessageBoxes::Icon::Information, QStringLiteral("Zopra"),
                    m_state.uiText[Text::SongsFromBoth].arg(counts.fromDatabase).arg(counts.fromFiles));
        });
}

void SongsFromFilesHost::showFileSongs(bool keptDatabaseSongs)
{
    SongListPage* page = m_window.songListPage();
    StatusPanels* panels = m_window.statusPanels();
    // An ArtworkDB may have survived the database.
    m_window.coverPane()->load(m_state.IPodDrive);
    page->appendPlaylistNames();
    panels->setPanelText(1, m_state.uiText[keptDatabaseSongs ? Text::StatusDamaged : Text::StatusOk]);
    panels->setPanelText(2, m_window.songsText(m_state.library.SongCount));
    m_window.setWindowTitle(m_state.BuildCaption + QStringLiteral(" ~ ") + m_state.library.IPodName);
    page->choosePlaylist(0);
}

// Why the songs of the database just loaded could be read from their files
// instead; 0 when they need not be.
int SongsFromFilesHost::offerReason() const
{
    if (!m_loadReport.readable)
        return Text::NoDatabase;
    if (!m_loadReport.isDatabase || m_loadReport.damaged())
        return Text::DatabaseDamaged;
    return 0;
}

// Asked once per load when the database could not give the songs.
bool SongsFromFilesHost::offerSongsFromFiles(int reason)
{
    if (m_window.isUnloaded())
        return false;
    const UiText& text = m_state.uiText;
    if (!m_messages.askYesNo(&m_window, QStringLiteral("Zopra"),
                             text[reason] + QStringLiteral("\n\n") + text[Text::ReadFromFilesQuestion]))
        return false;
    m_loadReport = DatabaseReport();
    // A damaged database keeps what it gave; the files add what it did not name.
    readSongs(reason == Text::DatabaseDamaged);
    return true;
}

void SongsFromFilesHost::reportDamage()
{
    // Said once per load, over the list of what was read before the damage.
    if (m_window.isUnloaded() || !m_loadReport.damaged())
        return;
    const qint64 at = m_loadReport.damagedAt;
    m_loadReport = DatabaseReport();
    m_window.statusPanels()->setPanelText(1, m_state.uiText[Text::StatusDamaged]);
    m_messages.showMessage(&m_window, MessageBoxes::Icon::Information, QStringLiteral("Zopra"),
                           m_state.uiText[Text::DatabaseDamagedAt].arg(at));
}
