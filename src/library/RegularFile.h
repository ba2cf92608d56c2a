#pragma once

#include <QFile>
#include <QString>

// Opens a file for reading only when it is a regular file. A pipe would
// block the open (and every read) until another program writes, and a device
// reads without end: neither is a database. The check is made on the opened
// file, so nothing can swap the file between the check and the reads.
namespace RegularFile {

bool openForReading(QFile& file, const QString& path);

} // namespace RegularFile
