#include "ui/WindowPlacement.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QWidget>

namespace WindowPlacement {

bool restore(QWidget& window, const SettingsStore& settings)
{
    const QByteArray stored =
        QByteArray::fromBase64(settings.value(SettingsKeys::kWindowSection, SettingsKeys::kPlacement, {}).toLatin1());
    return !stored.isEmpty() && window.restoreGeometry(stored);
}

bool save(const QWidget& window, SettingsStore& settings)
{
    return settings.setValue(SettingsKeys::kWindowSection, SettingsKeys::kPlacement,
                             QString::fromLatin1(window.saveGeometry().toBase64()));
}

} // namespace WindowPlacement
