#include "library/CheckedTagStream.h"

#include <QFile>

CheckedTagStream::CheckedTagStream(const QString& path) : FileStream(QFile::encodeName(path).constData(), true) {}
