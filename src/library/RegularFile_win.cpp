#include "library/RegularFile.h"

#include <QFileInfo>

namespace RegularFile {

bool openForReading(QFile& file, const QString& path)
{
    // Pipes and devices have no place among the files of a volume's folders;
    // anything that is not a plain file is refused before it is opened.
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace RegularFile
