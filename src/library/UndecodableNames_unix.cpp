#include "library/UndecodableNames.h"

#include <QFile>
#include <QStringDecoder>

#include <dirent.h>

namespace UndecodableNames {

QStringList in(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8(entry->d_name);
        if (utf8.hasError())
            names.append(folder + u'/' + name);
    }
    ::closedir(dir);
    return names;
}

} // namespace UndecodableNames
