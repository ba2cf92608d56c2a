#include "library/artwork/ArtworkFormat.h"

#include <cmath>

namespace {

struct KnownFormat
{
    quint32 id;
    int side;
    ArtworkFormat::Pixels pixels;
    bool quadrants;
};

using P = ArtworkFormat::Pixels;

// The cover-art formats of the iPods, the phones and the touch; all square.
constexpr KnownFormat kKnown[] = {
    {1016, 140, P::Rgb565Little, false}, {1017, 56, P::Rgb565Little, false},  {1027, 100, P::Rgb565Little, false},
    {1028, 100, P::Rgb565Little, false}, {1029, 200, P::Rgb565Little, false}, {1031, 42, P::Rgb565Little, false},
    {1055, 128, P::Rgb565Little, false}, {1056, 128, P::Rgb565Little, false}, {1060, 320, P::Rgb565Little, false},
    {1061, 56, P::Rgb565Little, false},  {1068, 128, P::Rgb565Little, false}, {1071, 240, P::Rgb565Little, false},
    {1073, 240, P::Rgb565Little, false}, {1074, 50, P::Rgb565Little, false},  {1078, 80, P::Rgb565Little, false},
    {1084, 240, P::Rgb565Little, false}, {2002, 50, P::Rgb565Big, false},     {2003, 150, P::Rgb565Big, false},
    {3001, 256, P::Rgb555Little, true},  {3002, 128, P::Rgb555Little, true},  {3003, 64, P::Rgb555Little, true},
    {3005, 320, P::Rgb555Little, false}, {3006, 56, P::Rgb555Little, false},  {3007, 88, P::Rgb555Little, false},
};

std::optional<ArtworkFormat> squareFromBytes(qint64 byteCount)
{
    if (byteCount <= 0 || byteCount % 2 != 0)
        return std::nullopt;
    const qint64 pixels = byteCount / 2;
    const auto side = static_cast<qint64>(std::llround(std::sqrt(static_cast<double>(pixels))));
    if (side < 1 || side > ArtworkFormat::kMaxSide || side * side != pixels)
        return std::nullopt;
    return ArtworkFormat{int(side), int(side), P::Rgb565Little, false};
}

} // namespace

std::optional<ArtworkFormat> ArtworkFormat::known(quint32 formatId)
{
    for (const KnownFormat& known : kKnown) {
        if (known.id == formatId)
            return ArtworkFormat{known.side, known.side, known.pixels, known.quadrants};
    }
    return std::nullopt;
}

std::optional<ArtworkFormat> ArtworkFormat::identify(quint32 formatId, qint64 byteCount)
{
    // Some formats pad each slot beyond its pixels; a slot shorter than the
    // pixels need is not in the format its id names.
    const std::optional<ArtworkFormat> format = known(formatId);
    if (format && byteCount >= format->bytesNeeded())
        return format;
    return squareFromBytes(byteCount);
}
