#pragma once

#include <QtGlobal>

// The device counts time in seconds since 1904-01-01 00:00 UTC; 0 means never.
namespace MacTime {

constexpr qint64 kUnixOffset = 2082844800;

// Seconds since 1970 UTC; 0 stays 0 (never).
constexpr qint64 toUnix(quint32 macTime)
{
    return macTime == 0 ? 0 : qint64(macTime) - kUnixOffset;
}

constexpr quint32 fromUnix(qint64 unixTime)
{
    return unixTime == 0 ? 0 : static_cast<quint32>(unixTime + kUnixOffset);
}

} // namespace MacTime
