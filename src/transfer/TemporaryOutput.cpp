#include "transfer/TemporaryOutput.h"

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
// limit still leaves room for it.
QString TemporaryOutput::hiddenName(const QString& folder)
{
    return QDir(folder).filePath(
        QStringLiteral(".zopra-%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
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

bool TemporaryOutput::commit(const QString& destination)
{
    // An unnamed file is linked while it is still open.
    if (m_namedPath.isEmpty()) {
        m_committed = linkUnnamed(destination);
        m_file.close();
        return m_committed;
    }
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        m_error = m_file.errorString();
        return false;
    }
    m_committed = renameOver(m_namedPath, destination);
    return m_committed;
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
    m_namedPath.clear();
    return true;
}
