#include "transfer/DestinationNames.h"

#include "library/SongRow.h"
#include "transfer/OutputPath.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace {

QString keyOf(const QString& relative, const QString& extension)
{
    return (relative + extension).toCaseFolded();
}

// The numbered form of a path whose file name must still fit the limit with
// its suffix and extension.
QString numbered(const QString& relative, const QString& extension, int number)
{
    const QString suffix = QStringLiteral(" (%1)").arg(number);
    const qsizetype nameStart = std::max(relative.lastIndexOf(u'\\'), relative.lastIndexOf(u'/')) + 1;
    const int room = OutputPath::kMaxComponentBytes - int(QFile::encodeName(suffix + extension).size());
    return relative.left(nameStart) + OutputPath::fitName(relative.mid(nameStart), room) + suffix;
}

} // namespace

DestinationNames::DestinationNames(const QList<SongRecord>& songTable, const QString& pattern,
                                   const QString& outputFolder, const QString& unknownText)
    : m_outputFolder(outputFolder)
{
    m_names.reserve(songTable.size());
    QSet<QString> taken;
    taken.reserve(songTable.size());
    for (const SongRecord& song : songTable) {
        Name name;
        name.extension = OutputPath::sourceExtension(song.SourcePath);
        if (!name.extension.isEmpty()) {
            const QString filePath =
                OutputPath::buildFilePath(SongRow::fromRecord(song), pattern, outputFolder, unknownText, name.extension)
                    .filePath;
            name.relative = filePath.mid(outputFolder.size());
            taken.insert(keyOf(name.relative, name.extension));
        }
        m_names.append(name);
    }

    // Every song's own path is reserved first, so a later song's number
    // never lands on a name that another song keeps.
    QSet<QString> kept;
    kept.reserve(songTable.size());
    QHash<QString, int> lastNumber; // per clashing path, so a crowded name is not counted up from 2 each time
    for (Name& name : m_names) {
        if (name.extension.isEmpty())
            continue;
        const QString key = keyOf(name.relative, name.extension);
        if (!kept.contains(key)) {
            kept.insert(key);
            continue;
        }
        int& number = lastNumber[key];
        number = std::max(number, 1);
        QString candidate;
        do {
            candidate = numbered(name.relative, name.extension, ++number);
        } while (taken.contains(keyOf(candidate, name.extension)));
        taken.insert(keyOf(candidate, name.extension));
        name.relative = candidate;
    }
}

QString DestinationNames::destination(qsizetype index) const
{
    if (index < 0 || index >= m_names.size() || m_names[index].extension.isEmpty())
        return {};
    return m_outputFolder + m_names[index].relative + m_names[index].extension;
}

QString DestinationNames::filePath(qsizetype index) const
{
    if (index < 0 || index >= m_names.size() || m_names[index].extension.isEmpty())
        return {};
    return m_outputFolder + m_names[index].relative;
}
