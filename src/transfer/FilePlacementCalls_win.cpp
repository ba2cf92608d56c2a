#include "transfer/FilePlacementCalls.h"

#include <QDir>

#include <windows.h>

namespace {

std::wstring native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

// Every temporary file has a name here.
int FilePlacementCalls::openUnnamed(const QString&) const
{
    return -1;
}

FilePlacementCalls::Result FilePlacementCalls::linkUnnamed(int, const QString&) const
{
    return {Result::End::Unsupported, QStringLiteral("Operation not supported")};
}

// MoveFileEx without MOVEFILE_REPLACE_EXISTING refuses an existing name.
FilePlacementCalls::Result FilePlacementCalls::renameNoReplace(const QString& from, const QString& destination) const
{
    if (MoveFileExW(native(from).c_str(), native(destination).c_str(), MOVEFILE_WRITE_THROUGH))
        return {};
    const DWORD code = GetLastError();
    const QString error = qt_error_string(int(code));
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
        return {Result::End::Exists, error};
    if (code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION)
        return {Result::End::Unsupported, error};
    return {Result::End::Failed, error};
}

// The no-replace rename above is always there; links are not needed.
FilePlacementCalls::Result FilePlacementCalls::link(const QString&, const QString&) const
{
    return {Result::End::Unsupported, QStringLiteral("Operation not supported")};
}
