#pragma once

#include <QString>
#include <QtGlobal>

class QFile;

// One read of the disk at an offset, never several: QFile goes on reading
// until the buffer is full, so a stalling disk would hold a 64 KiB block for
// several stalls before anyone could ask whether to stop. A short count is
// not the end of the file; 0 is.
namespace SingleRead {

// The count read, 0 at the end, -1 on an error (*error then says why).
qint64 at(QFile& file, qint64 offset, char* data, qint64 maxSize, QString* error);

} // namespace SingleRead
