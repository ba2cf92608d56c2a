#include "library/AudioFileNames.h"

#include <QSet>

#include <fileref.h>

namespace AudioFileNames {

namespace {

QSet<QString> tagReaderExtensions()
{
    QSet<QString> extensions;
    for (const TagLib::String& extension : TagLib::FileRef::defaultFileExtensions())
        extensions.insert(QString::fromStdWString(extension.toWString()).toCaseFolded());
    return extensions;
}

} // namespace

bool isAudio(const QString& fileName)
{
    static const QSet<QString> extensions = tagReaderExtensions();
    if (fileName.startsWith(QStringLiteral("._")))
        return false;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 && extensions.contains(fileName.mid(dot + 1).toCaseFolded());
}

} // namespace AudioFileNames
