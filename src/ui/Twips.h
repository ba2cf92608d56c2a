#pragma once

class QWidget;

// Sizes and places of controls are designed in twips: 15 twips per pixel at
// 96 dpi, scaled by the screen's logical dpi.
namespace Twips {

int toPixels(double twips, const QWidget* onScreenOf = nullptr);
double fromPixels(int pixels, const QWidget* onScreenOf = nullptr);

} // namespace Twips
