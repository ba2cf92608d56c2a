#pragma once

#include "device/ImageReader.h"

#include <memory>

struct TSK_IMG_INFO;

// The Sleuth Kit's handle on an image whose bytes all come through an
// ImageReader, so that the partition map and the file system are read with
// the same retries and the same ddrescue map as the songs.
class TskImage
{
public:
    // `sectorSize` is the block size the partition map counts in.
    TskImage(std::unique_ptr<ImageReader> reader, unsigned sectorSize);
    ~TskImage();
    TskImage(const TskImage&) = delete;
    TskImage& operator=(const TskImage&) = delete;

    // Null when the library refused to open it (the reason in error()).
    TSK_IMG_INFO* info() const { return m_info; }
    ImageReader& reader() { return *m_reader; }
    // The library's last error on this thread, cleared once read.
    static QString lastLibraryError();

    // The library's image record and its owner, for the read callback.
    struct External;

private:
    std::unique_ptr<ImageReader> m_reader;
    std::unique_ptr<External> m_external;
    TSK_IMG_INFO* m_info = nullptr;
};
