#include "library/artwork/ArtworkDecoder.h"

#include <QtEndian>

#include <cstdlib>

namespace ArtworkDecoder {

namespace {

using Pixels = ArtworkFormat::Pixels;

// Five or six bits widened to eight, so that full white stays 255.
constexpr uchar widen5(unsigned v)
{
    return uchar((v << 3) | (v >> 2));
}
constexpr uchar widen6(unsigned v)
{
    return uchar((v << 2) | (v >> 4));
}

template <Pixels P> quint16 word(const uchar* at)
{
    if constexpr (P == Pixels::Rgb565Big)
        return qFromBigEndian<quint16>(at);
    else
        return qFromLittleEndian<quint16>(at);
}

template <Pixels P> void toRgb(quint16 w, char* out)
{
    if constexpr (P == Pixels::Rgb555Little) {
        out[0] = char(widen5((w >> 10) & 0x1f));
        out[1] = char(widen5((w >> 5) & 0x1f));
        out[2] = char(widen5(w & 0x1f));
    } else {
        out[0] = char(widen5(w >> 11));
        out[1] = char(widen6((w >> 5) & 0x3f));
        out[2] = char(widen5(w & 0x1f));
    }
}

// The position in a quadrant-ordered square of the pixel at (x, y): each
// level's two bits pick the quarter, the column's bit above the row's.
qint64 quadrantIndex(int x, int y)
{
    qint64 index = 0;
    for (int bit = 0; bit < 16; ++bit) {
        index |= qint64((y >> bit) & 1) << (2 * bit);
        index |= qint64((x >> bit) & 1) << (2 * bit + 1);
    }
    return index;
}

// One axis of the visible area: `stored` includes a positive padding before
// the picture; a negative padding was cropped off the far side.
void visibleSpan(int slotSide, int stored, int padding, int& start, int& length)
{
    if (stored <= 0) {
        start = 0;
        length = slotSide;
        return;
    }
    start = qBound(0, padding, slotSide);
    length = qBound(0, stored - std::abs(padding), slotSide - start);
}

template <Pixels P> void decodeRows(const uchar* data, const ArtworkFormat& format, const Visible& area, char* out)
{
    for (int y = 0; y < area.height; ++y) {
        const uchar* row = data + (qint64(area.top + y) * format.width + area.left) * 2;
        for (int x = 0; x < area.width; ++x, out += 3)
            toRgb<P>(word<P>(row + 2 * x), out);
    }
}

template <Pixels P> void decodeQuadrants(const uchar* data, const Visible& area, char* out)
{
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x, out += 3)
            toRgb<P>(word<P>(data + 2 * quadrantIndex(area.left + x, area.top + y)), out);
}

template <Pixels P> void decodeAs(const uchar* data, const ArtworkFormat& format, const Visible& area, char* out)
{
    if (format.quadrants)
        decodeQuadrants<P>(data, area, out);
    else
        decodeRows<P>(data, format, area, out);
}

} // namespace

Visible visibleArea(const ArtworkFormat& format, const ArtworkSlot& slot)
{
    Visible area;
    visibleSpan(format.width, slot.width, slot.horizontalPadding, area.left, area.width);
    visibleSpan(format.height, slot.height, slot.verticalPadding, area.top, area.height);
    return area;
}

CoverPixels decode(QByteArrayView bytes, const ArtworkFormat& format, const ArtworkSlot& slot)
{
    const Visible area = visibleArea(format, slot);
    // Quadrant order only covers a square whose side is a power of two.
    const bool quadrantsFit = format.width == format.height && (format.width & (format.width - 1)) == 0;
    if (area.width <= 0 || area.height <= 0 || bytes.size() < format.bytesNeeded()
        || (format.quadrants && !quadrantsFit))
        return {};
    CoverPixels pixels;
    pixels.width = area.width;
    pixels.height = area.height;
    pixels.rgb = QByteArray(qsizetype(area.width) * area.height * 3, Qt::Uninitialized);
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    char* out = pixels.rgb.data();
    switch (format.pixels) {
    case Pixels::Rgb565Little:
        decodeAs<Pixels::Rgb565Little>(data, format, area, out);
        break;
    case Pixels::Rgb565Big:
        decodeAs<Pixels::Rgb565Big>(data, format, area, out);
        break;
    case Pixels::Rgb555Little:
        decodeAs<Pixels::Rgb555Little>(data, format, area, out);
        break;
    }
    return pixels;
}

} // namespace ArtworkDecoder
