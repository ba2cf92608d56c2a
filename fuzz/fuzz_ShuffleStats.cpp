#include "library/ShuffleStats.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes, read in both layouts: never outside them, never more entries
// than the bytes can hold, nothing kept from a damaged file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const ShuffleSd::Generation generation : {ShuffleSd::Generation::First, ShuffleSd::Generation::Third}) {
        const ShuffleStats::Parsed parsed = ShuffleStats::parse(bytes, generation);
        if (parsed.entries.size() > bytes.size() / 18 || (!parsed.damage.isEmpty() && !parsed.entries.isEmpty()))
            std::abort();
    }
    return 0;
}
