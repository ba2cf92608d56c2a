#include "library/PathLimit.h"

#include <QFile>

#include <climits>

namespace PathLimit {

bool exceeded(const QString& path)
{
    // PATH_MAX counts the closing zero byte.
    return QFile::encodeName(path).size() >= PATH_MAX;
}

} // namespace PathLimit
