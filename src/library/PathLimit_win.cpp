#include "library/PathLimit.h"

namespace PathLimit {

namespace {

// Qt reaches paths beyond MAX_PATH through the "\\?\" form, which takes
// 32,767 UTF-16 units with its closing zero.
constexpr qsizetype kLongestPath = 32766;

} // namespace

bool exceeded(const QString& path)
{
    return path.size() > kLongestPath;
}

} // namespace PathLimit
