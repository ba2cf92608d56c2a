#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Twips {

namespace {

double twipsPerPixel(const QWidget* widget)
{
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

} // namespace

int toPixels(double twips, const QWidget* onScreenOf)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel(onScreenOf)));
}

double fromPixels(int pixels, const QWidget* onScreenOf)
{
    return pixels * twipsPerPixel(onScreenOf);
}

} // namespace Twips
