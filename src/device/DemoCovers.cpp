#include "device/DemoCovers.h"

#include <cmath>

namespace DemoCovers {

namespace {

constexpr int kSide = 320;

struct Colour
{
    double r, g, b;
};

// Hues around the colour wheel, far enough apart to tell the albums apart.
Colour hue(double turn)
{
    const double pi = 3.14159265358979;
    return {0.5 + 0.5 * std::cos(2 * pi * turn), 0.5 + 0.5 * std::cos(2 * pi * (turn - 1.0 / 3)),
            0.5 + 0.5 * std::cos(2 * pi * (turn - 2.0 / 3))};
}

} // namespace

CoverPixels album(int index)
{
    const bool wide = index % 4 == 2;
    CoverPixels cover{kSide, wide ? kSide / 2 : kSide, {}};
    cover.rgb.resize(qsizetype(cover.width) * cover.height * 3);
    const Colour from = hue(index * 0.137);
    const Colour to = hue(index * 0.137 + 0.45);
    const double radius = cover.height * 0.3;
    for (int y = 0; y < cover.height; ++y) {
        for (int x = 0; x < cover.width; ++x) {
            const double t = double(x + y) / (cover.width + cover.height);
            const double dx = x - cover.width / 2.0;
            const double dy = y - cover.height / 2.0;
            const bool disc = dx * dx + dy * dy < radius * radius;
            const double shade = disc ? 0.25 : 1.0;
            char* pixel = cover.rgb.data() + (qsizetype(y) * cover.width + x) * 3;
            pixel[0] = char(255 * shade * (from.r + (to.r - from.r) * t));
            pixel[1] = char(255 * shade * (from.g + (to.g - from.g) * t));
            pixel[2] = char(255 * shade * (from.b + (to.b - from.b) * t));
        }
    }
    return cover;
}

} // namespace DemoCovers
