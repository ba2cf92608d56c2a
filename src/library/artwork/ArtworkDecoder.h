#pragma once

#include "library/artwork/ArtworkFormat.h"
#include "library/artwork/ArtworkIndex.h"
#include "library/artwork/CoverPixels.h"

#include <QByteArrayView>

// Turns the bytes of one slot into the picture it holds, without the padding
// of a cover that is not square.
namespace ArtworkDecoder {

// The visible picture inside a slot of the format's size. The stored width
// and height include the padding before the picture; a negative padding
// means the picture was cropped there. The result always lies inside the
// slot; an empty rectangle means the slot shows nothing.
struct Visible
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
Visible visibleArea(const ArtworkFormat& format, const ArtworkSlot& slot);

// The picture; a null picture when `bytes` is shorter than the format needs
// or nothing of the slot is visible.
CoverPixels decode(QByteArrayView bytes, const ArtworkFormat& format, const ArtworkSlot& slot);

} // namespace ArtworkDecoder
