#include "library/artwork/ArtworkLibrary.h"
#include "library/artwork/IthmbFiles.h"

#include <cstddef>
#include <cstdint>

// Any bytes at all as an ArtworkDB whose slots are read from the same bytes:
// the reader must stop at damage, never read outside them, never hang, and
// every picture it decodes must be as large as it says.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ArtworkLibrary library;
    library.loadFromBytes(bytes, [bytes](const ArtworkSlot& slot, QString* problem) {
        if (slot.byteCount <= 0 || slot.byteCount > IthmbFiles::kMaxSlotBytes || slot.offset < 0
            || slot.offset + slot.byteCount > bytes.size()) {
            *problem = QStringLiteral("outside");
            return QByteArray();
        }
        return bytes.sliced(slot.offset, slot.byteCount).toByteArray();
    });
    for (qsizetype i = 0; i < library.pictureCount(); ++i) {
        const auto picture = library.pictureAt(i);
        if (picture && picture->rgb.size() != qsizetype(picture->width) * picture->height * 3)
            __builtin_trap();
    }
    return 0;
}
