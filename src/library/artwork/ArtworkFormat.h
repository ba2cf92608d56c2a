#pragma once

#include <QtGlobal>

#include <optional>

// How the pixels of one stored size are laid out: the slot's width and
// height, the bytes of one pixel word and the order of the pixels.
struct ArtworkFormat
{
    enum class Pixels {
        Rgb565Little,
        Rgb565Big,
        Rgb555Little,
    };

    int width = 0;
    int height = 0;
    Pixels pixels = Pixels::Rgb565Little;
    // Pixels in recursive quadrant order (top-left, bottom-left, top-right,
    // bottom-right quarters, each the same way down) instead of row by row.
    bool quadrants = false;

    qint64 bytesNeeded() const { return qint64(width) * height * 2; }

    // The layout of a slot of `byteCount` bytes in format `formatId`: the
    // known formats by id, any other (or a known id whose slot is too short
    // for it) as a square RGB565 picture that fills the slot. None when the
    // byte count fits no square.
    static std::optional<ArtworkFormat> identify(quint32 formatId, qint64 byteCount);
    // The layout of a format known by its id.
    static std::optional<ArtworkFormat> known(quint32 formatId);

    // The longest side a slot may have; slots on iPods are at most 720 wide.
    static constexpr int kMaxSide = 2048;
};
