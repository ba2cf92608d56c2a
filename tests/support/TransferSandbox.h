#pragma once

#include "library/SongRecord.h"
#include "library/SongRow.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary iPod root (with an empty database file, so the iPod counts as
// present), output folder and program folder for transfer tests, with
// helpers to place songs and read what a run left behind.
class TransferSandbox
{
public:
    TransferSandbox();

    QString ipodRoot() const;     // no trailing separator
    QString outputFolder() const; // no trailing separator
    QString programFolder() const;

    // Writes the song's file below the iPod root and returns its ticked row.
    // `sourcePath` is "\" separated, as the database holds it.
    SongRow addSong(const QString& sourcePath, const QString& title, const QString& artist, const QString& album,
                    const QByteArray& content);

    // The song-table entry a row shows.
    static SongRecord recordOf(const SongRow& row);

    // Takes the iPod away (its folder and database), as when it is pulled.
    void unplug() const;

    // Turns logging on by creating an empty debug.txt in the program folder.
    void enableLog() const;
    // The log's lines without their time stamps (the text after " - ").
    QStringList logLines() const;

    // The output-folder relative path (with "/") of every file below it.
    QStringList outputFiles() const;
    QByteArray readOutput(const QString& relativePath) const;
    void writeOutput(const QString& relativePath, const QByteArray& content) const;

    static const QDateTime kSourceTime;

private:
    QTemporaryDir m_dir;
};
