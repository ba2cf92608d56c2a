#include "library/CheckedTagStream.h"

#include <QDir>

CheckedTagStream::CheckedTagStream(const QString& path)
    : FileStream(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), true)
{}
