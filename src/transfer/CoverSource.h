#pragma once

#include "library/SongRecord.h"

#include <QByteArray>

// Gives the device's picture of a song, ready to be written into a file.
class CoverSource
{
public:
    virtual ~CoverSource() = default;

    // The song's cover as JPEG bytes (PNG where the picture needs it); empty
    // when the device has none for it.
    virtual QByteArray coverJpeg(const SongRecord& song) = 0;
};
