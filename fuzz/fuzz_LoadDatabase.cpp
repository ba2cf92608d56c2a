#include "library/mdliTunesDBLoad.h"
#include "settings/UiText.h"

#include <cstddef>
#include <cstdint>

// Any bytes at all: the reader must stop at damage, never read outside them,
// never hang.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const UiText uiText = [] {
        UiText text;
        text.SetLanguage(QStringLiteral("english"));
        return text;
    }();
    Library library;
    mdliTunesDBLoad::LoadDatabaseFromBytes(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), library, uiText);
    return 0;
}
