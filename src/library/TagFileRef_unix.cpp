#include "library/TagFileRef.h"

#include <QFile>

namespace TagFileRef {

TagLib::FileRef open(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return TagLib::FileRef(name.constData(), true, TagLib::AudioProperties::Average);
}

} // namespace TagFileRef
