#include "transfer/TemporaryOutput.h"

#include <io.h>
#include <windows.h>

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
