#include "transfer/TemporaryOutput.h"

#include <QDir>

#include <io.h>
#include <windows.h>

// Every temporary file has a name here.
bool TemporaryOutput::openUnnamed(const QString&)
{
    return false;
}

TemporaryOutput::Commit TemporaryOutput::linkUnnamed(const QString&, bool)
{
    return Commit::Failed;
}

// MoveFileEx without MOVEFILE_REPLACE_EXISTING refuses an existing name.
TemporaryOutput::Commit TemporaryOutput::renameNoReplace(const QString& from, const QString& destination)
{
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(destination).toStdWString();
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        return Commit::Placed;
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
        return Commit::Occupied;
    m_error = qt_error_string(int(code));
    return Commit::Failed;
}

bool TemporaryOutput::syncToDisk()
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(m_file.handle()));
    if (FlushFileBuffers(handle))
        return true;
    m_error = qt_error_string(int(GetLastError()));
    return false;
}

// Windows has no write-back to start, and flushing a whole volume needs an
// administrator: each file is flushed here instead.
void TemporaryOutput::startWriteBack()
{
    FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(m_file.handle())));
}
