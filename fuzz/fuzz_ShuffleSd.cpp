#include "library/ShuffleSd.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes at all: the reader must stop at damage, never read outside them,
// never point a playlist at a song it did not read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ShuffleSd::Parsed parsed = ShuffleSd::parse(bytes);
    for (const ShuffleSd::Playlist& playlist : parsed.playlists) {
        for (const qint32 position : playlist.positions) {
            if (position < 0 || position >= parsed.tracks.size())
                std::abort();
        }
    }
    return 0;
}
