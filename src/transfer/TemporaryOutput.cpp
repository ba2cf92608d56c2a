#include "transfer/TemporaryOutput.h"

#include "transfer/PartLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

using CallEnd = FilePlacementCalls::Result::End;

// A short name, so that a destination name already at the file system's
// limit still leaves room for it; the process id is there for people.
QString TemporaryOutput::hiddenName(const QString& folder)
{
    return QDir(folder).filePath(hiddenPrefix()
                                 + QStringLiteral("%1-%2.part")
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
}

TemporaryOutput::~TemporaryOutput()
{
    if (!m_committed)
        discard();
}

bool TemporaryOutput::open(const QString& folder)
{
    m_committed = false;
    m_namedPath.clear();
    if (openUnnamed(folder))
        return true;
    return openNamed(folder);
}

bool TemporaryOutput::openUnnamed(const QString& folder)
{
    const int handle = m_calls.openUnnamed(folder);
    // A file system without unnamed files falls back to a named one.
    if (handle < 0)
        return false;
    return m_file.open(handle, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
}

bool TemporaryOutput::openNamed(const QString& folder)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        m_namedPath = hiddenName(folder);
        m_file.setFileName(m_namedPath);
        if (m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            // Tells a later run that the file is being written (LeftoverParts).
            PartLock::hold(m_file);
            return true;
        }
        if (!m_file.exists())
            break;
    }
    m_error = m_file.errorString();
    m_namedPath.clear();
    return false;
}

TemporaryOutput::Commit TemporaryOutput::commit(const QString& destination, bool replace)
{
    const QFileInfo existing(destination);
    if (replace && existing.exists()) {
        if (!syncToDisk())
            return Commit::Failed;
    } else {
        startWriteBack();
    }
    Commit result;
    if (m_namedPath.isEmpty()) {
        // An unnamed file is linked while it is still open.
        result = linkUnnamed(destination, replace);
        m_file.close();
    } else {
        result = commitNamed(destination, replace);
    }
    m_committed = result == Commit::Placed;
    return result;
}

TemporaryOutput::Commit TemporaryOutput::commitNamed(const QString& destination, bool replace)
{
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        m_error = m_file.errorString();
        return Commit::Failed;
    }
    if (replace)
        return renameOver(m_namedPath, destination) ? Commit::Placed : Commit::Failed;
    const Commit result = placeWithoutReplacing(m_namedPath, destination);
    if (result == Commit::Placed)
        m_namedPath.clear();
    return result;
}

void TemporaryOutput::discard()
{
    m_file.close();
    if (!m_namedPath.isEmpty())
        QFile::remove(m_namedPath);
    m_namedPath.clear();
}

TemporaryOutput::Commit TemporaryOutput::failed(const QString& error)
{
    m_error = error;
    return Commit::Failed;
}

// A link never replaces, so an existing destination is replaced by a rename
// from a short-lived hidden name.
TemporaryOutput::Commit TemporaryOutput::linkUnnamed(const QString& destination, bool replace)
{
    FilePlacementCalls::Result linked = m_calls.linkUnnamed(m_file.handle(), destination);
    if (linked.done())
        return Commit::Placed;
    if (linked.end == CallEnd::Exists && !replace)
        return Commit::Occupied;
    if (linked.end != CallEnd::Exists)
        return failed(linked.error);
    const QString folder = QFileInfo(destination).absolutePath();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString named = hiddenName(folder);
        linked = m_calls.linkUnnamed(m_file.handle(), named);
        if (linked.done())
            return renameOver(named, destination) ? Commit::Placed : Commit::Failed;
        if (linked.end != CallEnd::Exists)
            break;
    }
    return failed(linked.error);
}

// The rename that refuses an existing name; where the file system has none,
// a hard link (which never replaces either) and the removal of the temporary
// name; where it has neither, an empty file holding the name.
TemporaryOutput::Commit TemporaryOutput::placeWithoutReplacing(const QString& from, const QString& destination)
{
    FilePlacementCalls::Result placed = m_calls.renameNoReplace(from, destination);
    if (placed.end == CallEnd::Unsupported) {
        placed = m_calls.link(from, destination);
        if (placed.done())
            QFile::remove(from);
    }
    if (placed.end == CallEnd::Unsupported)
        return holdNameThenReplace(from, destination);
    if (placed.end == CallEnd::Exists)
        return Commit::Occupied;
    return placed.done() ? Commit::Placed : failed(placed.error);
}

// The exclusive create fails when a file appeared meanwhile, which is then
// kept; once it holds, the name is this run's and the copy replaces the empty
// file in one rename. Only a crash between the two calls can leave the empty
// file, which the next run shows as an existing file of 0 bytes.
TemporaryOutput::Commit TemporaryOutput::holdNameThenReplace(const QString& from, const QString& destination)
{
    const FilePlacementCalls::Result held = m_calls.createExclusive(destination);
    if (held.end == CallEnd::Exists)
        return Commit::Occupied;
    if (!held.done())
        return failed(held.error);
    if (renameOver(from, destination))
        return Commit::Placed;
    QFile::remove(destination);
    return Commit::Failed;
}

bool TemporaryOutput::renameOver(const QString& from, const QString& destination)
{
    const FilePlacementCalls::Result renamed = m_calls.renameOver(from, destination);
    if (!renamed.done()) {
        m_error = renamed.error;
        QFile::remove(from);
        return false;
    }
    if (from == m_namedPath)
        m_namedPath.clear();
    return true;
}
