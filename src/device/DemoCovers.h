#pragma once

#include "library/artwork/CoverPixels.h"

// Album covers for the demo iPod, drawn without a graphics library: a
// gradient in the album's own colours with a disc in the middle. Every
// fourth cover is twice as wide as high, as some real covers are.
namespace DemoCovers {

CoverPixels album(int index);

} // namespace DemoCovers
