#include "library/UndecodableNames.h"

namespace UndecodableNames {

QStringList in(const QString&)
{
    return {};
}

} // namespace UndecodableNames
