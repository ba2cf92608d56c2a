#pragma once

#include <QByteArray>

// A decoded picture as plain pixels, so that the core can hand pictures
// around and encode them without a graphics library: rows top first, three
// bytes (red, green, blue) per pixel, no gaps between rows.
struct CoverPixels
{
    int width = 0;
    int height = 0;
    QByteArray rgb;

    bool isNull() const { return width <= 0 || height <= 0; }
};
