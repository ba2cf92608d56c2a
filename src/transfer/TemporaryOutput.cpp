#include "transfer/TemporaryOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

// A short name, so that a destination name already at the file system's
// limit still leaves room for it; the process id tells a later run whether
// the file's maker still runs.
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

bool TemporaryOutput::openNamed(const QString& folder)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        m_namedPath = hiddenName(folder);
        m_file.setFileName(m_namedPath);
        if (m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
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
    const Commit result = renameNoReplace(m_namedPath, destination);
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

bool TemporaryOutput::renameOver(const QString& from, const QString& destination)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(destination), error);
    if (error) {
        m_error = QString::fromStdString(error.message());
        QFile::remove(from);
        return false;
    }
    if (from == m_namedPath)
        m_namedPath.clear();
    return true;
}
