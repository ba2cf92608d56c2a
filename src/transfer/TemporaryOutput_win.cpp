#include "transfer/TemporaryOutput.h"

#include <io.h>
#include <windows.h>

// Every temporary file has a name here.
bool TemporaryOutput::openUnnamed(const QString&)
{
    return false;
}

bool TemporaryOutput::linkUnnamed(const QString&)
{
    return false;
}

bool TemporaryOutput::syncToDisk()
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(m_file.handle()));
    if (FlushFileBuffers(handle))
        return true;
    m_error = qt_error_string(int(GetLastError()));
    return false;
}
