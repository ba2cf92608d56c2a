#pragma once

#include "library/artwork/CoverPixels.h"

#include <QImage>

// The core's plain pixels as an image the window can show.
namespace CoverImage {

// A null image for a null picture; the image owns a copy of the pixels.
QImage fromPixels(const CoverPixels& picture);

} // namespace CoverImage
