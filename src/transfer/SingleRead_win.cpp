#include "transfer/SingleRead.h"

#include <QFile>

#include <io.h>
#include <windows.h>

namespace SingleRead {

qint64 at(QFile& file, qint64 offset, char* data, qint64 maxSize, QString* error)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    OVERLAPPED position{};
    position.Offset = DWORD(quint64(offset) & 0xFFFFFFFFu);
    position.OffsetHigh = DWORD(quint64(offset) >> 32);
    DWORD got = 0;
    // Very large single reads fail on Windows; a block is far below this.
    if (ReadFile(handle, data, DWORD(qMin<qint64>(maxSize, 32 << 20)), &got, &position))
        return qint64(got);
    const DWORD code = GetLastError();
    if (code == ERROR_HANDLE_EOF)
        return 0;
    *error = qt_error_string(int(code));
    return -1;
}

} // namespace SingleRead
