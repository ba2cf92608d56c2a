#include "AnswerInput.h"

#include "StopSignals.h"

#include <windows.h>

// Ctrl+C aborts a console read; the answer then reads as missing.
qint64 AnswerInput::readData(char* data, qint64 maxSize)
{
    DWORD got = 0;
    const BOOL ok =
        ReadFile(GetStdHandle(STD_INPUT_HANDLE), data, DWORD(std::min<qint64>(maxSize, 1 << 20)), &got, nullptr);
    if (!ok || got == 0 || StopSignals::exitCode() != 0)
        return -1;
    return qint64(got);
}
