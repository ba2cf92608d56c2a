#pragma once

#include "library/artwork/CoverPixels.h"

#include <QString>

// Pictures for the artwork tests, and a comparison that allows for the few
// bits an iPod's pixel formats drop.
namespace TestCovers {

// Four coloured quarters (none of them black, none exactly representable in
// 16 bits) of width x height pixels.
CoverPixels quarters(int width, int height);

// The largest difference of one colour channel between two pictures of the
// same size; -1 when the sizes differ.
int maxDifference(const CoverPixels& a, const CoverPixels& b);

// The colour at (x, y) as "r,g,b", for messages.
QString colourAt(const CoverPixels& picture, int x, int y);

} // namespace TestCovers
