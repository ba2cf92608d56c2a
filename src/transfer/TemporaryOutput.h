#pragma once

#include <QFile>
#include <QString>

// A file written in the folder of its destination and put in place only when
// complete. Where the platform can create a file without a name (Linux
// O_TMPFILE), it has none until then, so a process killed mid-copy leaves
// nothing behind; elsewhere it is a short hidden ".zopra-*.part" file, removed
// when the copy is given up. Not committing discards it.
class TemporaryOutput
{
public:
    TemporaryOutput() = default;
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;
    ~TemporaryOutput();

    // False with errorString() set when no file can be created in `folder`.
    bool open(const QString& folder);

    // The open file to write to (and read back).
    QFile& file() { return m_file; }

    // Makes the data written so far durable before the file replaces another.
    bool syncToDisk();

    // Puts the file at `destination`, replacing what is there.
    bool commit(const QString& destination);

    // Closes and removes the file.
    void discard();

    QString errorString() const { return m_error; }

    // True while the file has no name in the folder.
    bool isUnnamed() const { return m_namedPath.isEmpty(); }

private:
    static QString hiddenName(const QString& folder);
    bool openNamed(const QString& folder);
    bool renameOver(const QString& from, const QString& destination);
    // Platform parts: an unnamed file and giving it its name (replacing
    // what is there); syncToDisk above.
    bool openUnnamed(const QString& folder);
    bool linkUnnamed(const QString& destination);

    QFile m_file;
    QString m_namedPath; // empty while unnamed
    QString m_error;
    bool m_committed = false;
};
