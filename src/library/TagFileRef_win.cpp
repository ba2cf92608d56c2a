#include "library/TagFileRef.h"

#include <QDir>

namespace TagFileRef {

TagLib::FileRef open(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    return TagLib::FileRef(reinterpret_cast<const wchar_t*>(name.utf16()), true, TagLib::AudioProperties::Average);
}

} // namespace TagFileRef
