#include "library/LongPathFolder.h"

namespace LongPathFolder {

std::optional<QStringList> filesUnder(const QString&)
{
    return std::nullopt;
}

} // namespace LongPathFolder
