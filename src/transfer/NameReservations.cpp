#include "transfer/NameReservations.h"

#include "transfer/OutputPath.h"

#include <algorithm>

QString NameReservations::keyOf(const QString& relative, const QString& extension)
{
    return (relative + extension).toCaseFolded();
}

bool NameReservations::claim(const QString& relative, const QString& extension)
{
    const QString key = keyOf(relative, extension);
    if (m_taken.contains(key))
        return false;
    m_taken.insert(key);
    return true;
}

QString NameReservations::claimNumbered(const QString& relative, const QString& extension)
{
    int& number = m_lastNumber[keyOf(relative, extension)];
    number = std::max(number, 1);
    QString candidate;
    do
        candidate = OutputPath::withNameSuffix(relative, extension, QStringLiteral(" (%1)").arg(++number));
    while (!claim(candidate, extension));
    return candidate;
}

QString NameReservations::claimFree(const QString& relative, const QString& extension)
{
    return claim(relative, extension) ? relative : claimNumbered(relative, extension);
}
