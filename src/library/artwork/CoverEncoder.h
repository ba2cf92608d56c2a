#pragma once

#include "library/artwork/CoverPixels.h"

#include <QByteArray>

// Encodes a picture as the bytes of an image file, for cover.jpg and for
// pictures embedded in songs. Empty for a null picture or when encoding fails.
namespace CoverEncoder {

QByteArray jpeg(const CoverPixels& picture, int quality = 90);
QByteArray png(const CoverPixels& picture);

} // namespace CoverEncoder
