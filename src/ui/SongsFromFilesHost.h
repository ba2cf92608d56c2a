#pragma once

#include "library/DatabaseReport.h"

#include <QObject>

struct AppState;
class LibraryLoader;
class MessageBoxes;
class MainWindow;

// The main window's side of a database that could not give the songs: the
// question, once per load, whether to read them from their own files, File >
// Read Songs from Files, and the message that the database is damaged. After
// damage, Yes keeps what the database gave and adds what it did not name.
class SongsFromFilesHost : public QObject
{
    Q_OBJECT

public:
    // `programFolder` is where debug.txt switches the log of left-out files on.
    SongsFromFilesHost(MainWindow& window, AppState& state, LibraryLoader& loader, MessageBoxes& messages,
                       QString programFolder);

    // A database load has been listed: asks, or says the damage.
    void databaseLoaded(const DatabaseReport& report);
    // Lists the songs read from the files; with `keepDatabaseSongs` only
    // those the database did not name are added to what it gave.
    void readSongs(bool keepDatabaseSongs);

private:
    int offerReason() const;
    // True when the songs are read from their files instead.
    bool offerSongsFromFiles(int reason);
    void reportDamage();
    void showFileSongs(bool keptDatabaseSongs);

    MainWindow& m_window;
    AppState& m_state;
    LibraryLoader& m_loader;
    MessageBoxes& m_messages;
    QString m_programFolder;
    DatabaseReport m_loadReport;
};
