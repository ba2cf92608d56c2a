#pragma once

#include "transfer/FilePlacementCalls.h"

#include <QFile>
#include <QString>

// A file written in the folder of its destination and put in place only when
// complete and flushed to its disk. Where the platform can create a file
// without a name (Linux O_TMPFILE), it has none until then, so a process
// killed mid-copy leaves nothing behind; elsewhere it is a short hidden
// ".zopra-<process id>-*.part" file, locked while it is written (PartLock)
// and removed when the copy is given up (and by a later run when the process
// was killed: LeftoverParts). Not committing discards it. A file system with neither a rename that refuses an existing
// name nor hard links gets the name held by an empty file first, which the
// complete copy then replaces.
class TemporaryOutput
{
public:
    // Placed: the file has its name. Occupied: a file was at the destination
    // and was not to be replaced; it is kept and the new one discarded.
    enum class Commit { Placed, Occupied, Failed };

    explicit TemporaryOutput(const FilePlacementCalls& calls = FilePlacementCalls::system()) : m_calls(calls) {}
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;
    ~TemporaryOutput();

    // False with errorString() set when no file can be created in `folder`.
    bool open(const QString& folder);

    // The open file to write to (and read back).
    QFile& file() { return m_file; }

    // Puts the file at `destination`, replacing what is there only when
    // `replace`. A file that replaces another is flushed to its disk first,
    // so that a crash leaves the old file or the new one; a new file only has
    // its write-back started, and VolumeFlush puts it on the disk when the
    // run ends (a flush per file would cost twice the time of the copy).
    Commit commit(const QString& destination, bool replace = true);

    // Closes and removes the file.
    void discard();

    QString errorString() const { return m_error; }

    // True while the file has no name in the folder.
    bool isUnnamed() const { return m_namedPath.isEmpty(); }

    // The name pattern of the hidden files, for LeftoverParts.
    static QString hiddenPrefix() { return QStringLiteral(".zopra-"); }

private:
    static QString hiddenName(const QString& folder);
    bool openNamed(const QString& folder);
    Commit commitNamed(const QString& destination, bool replace);
    bool renameOver(const QString& from, const QString& destination);
    bool openUnnamed(const QString& folder);
    Commit linkUnnamed(const QString& destination, bool replace);
    Commit placeWithoutReplacing(const QString& from, const QString& destination);
    Commit holdNameThenReplace(const QString& from, const QString& destination);
    Commit failed(const QString& error);
    // Platform parts: the flushes.
    bool syncToDisk();
    void startWriteBack();

    const FilePlacementCalls& m_calls;
    QFile m_file;
    QString m_namedPath; // empty while unnamed
    QString m_error;
    bool m_committed = false;
};
