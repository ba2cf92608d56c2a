#include "transfer/NameReservations.h"

#include "transfer/OutputPath.h"

#include <QFile>

#include <algorithm>

namespace {

// The numbered form of a path whose file name must still fit the limit with
// its suffix and extension.
QString numbered(const QString& relative, const QString& extension, int number)
{
    const QString suffix = QStringLiteral(" (%1)").arg(number);
    const qsizetype nameStart = std::max(relative.lastIndexOf(u'\\'), relative.lastIndexOf(u'/')) + 1;
    const int room = OutputPath::kMaxComponentBytes - int(QFile::encodeName(suffix + extension).size());
    return relative.left(nameStart) + OutputPath::fitName(relative.mid(nameStart), room) + suffix;
}

} // namespace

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
        candidate = numbered(relative, extension, ++number);
    while (!claim(candidate, extension));
    return candidate;
}

QString NameReservations::claimFree(const QString& relative, const QString& extension)
{
    return claim(relative, extension) ? relative : claimNumbered(relative, extension);
}
