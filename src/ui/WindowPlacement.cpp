#include "ui/WindowPlacement.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QSize>
#include <QWidget>

namespace WindowPlacement {

bool restore(QWidget& window, const SettingsStore& settings)
{
    const QByteArray stored =
        QByteArray::fromBase64(settings.value(SettingsKeys::kWindowSection, SettingsKeys::kPlacement, {}).toLatin1());
    return !stored.isEmpty() && window.restoreGeometry(stored);
}

QSize firstSize(QSize design, QSize available)
{
    if (design.isEmpty() || available.isEmpty())
        return design;
    // The design's proportions, scaled to fit two thirds of the screen.
    const QSize wanted = design.scaled(available * 2 / 3, Qt::KeepAspectRatio);
    return wanted.expandedTo(design).boundedTo(available.expandedTo(design));
}

bool save(const QWidget& window, SettingsStore& settings)
{
    return settings.setValue(SettingsKeys::kWindowSection, SettingsKeys::kPlacement,
                             QString::fromLatin1(window.saveGeometry().toBase64()));
}

} // namespace WindowPlacement
