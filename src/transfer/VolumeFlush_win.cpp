#include "transfer/VolumeFlush.h"

namespace VolumeFlush {

// Each file was flushed when it was named (TemporaryOutput).
bool flush(const QString&, QString*)
{
    return true;
}

} // namespace VolumeFlush
