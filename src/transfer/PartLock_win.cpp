#include "transfer/PartLock.h"

#include <QDir>
#include <QFileDevice>

#include <io.h>
#include <windows.h>

namespace PartLock {

namespace {

// The whole file, however long it grows.
bool lockAll(HANDLE handle, DWORD flags)
{
    OVERLAPPED from{};
    return LockFileEx(handle, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &from);
}

} // namespace

bool hold(QFileDevice& file)
{
    return lockAll(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())), LOCKFILE_EXCLUSIVE_LOCK);
}

State of(const QString& path)
{
    const HANDLE handle = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? State::Held : State::Unknown;
    State state = State::Free;
    if (!lockAll(handle, 0))
        state = GetLastError() == ERROR_LOCK_VIOLATION ? State::Held : State::Unknown;
    CloseHandle(handle);
    return state;
}

} // namespace PartLock
