#include "settings/SettingsNumber.h"

#include <QLocale>

#include <cmath>

namespace SettingsNumber {

std::optional<double> parse(const QString& text)
{
    bool ok = false;
    // The C locale: a stored value means the same whatever the user's locale.
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace SettingsNumber
