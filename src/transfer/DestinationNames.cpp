#include "transfer/DestinationNames.h"

#include "library/SongRow.h"
#include "transfer/OutputPath.h"

#include <QFile>
#include <QHash>

namespace {

QString keyOf(const QString& relative, const QString& extension)
{
    return (relative + extension).toCaseFolded();
}

// The path with a suffix (" (2)", " (damaged)") whose file name must still fit the limit with
// its suffix and extension.
QString withSuffix(const QString& relative, const QString& extension, const QString& suffix)
{
    const qsizetype nameStart = std::max(relative.lastIndexOf(u'\\'), relative.lastIndexOf(u'/')) + 1;
    const int room = OutputPath::kMaxComponentBytes - int(QFile::encodeName(suffix + extension).size());
    return relative.left(nameStart) + OutputPath::fitName(relative.mid(nameStart), room) + suffix;
}

} // namespace

DestinationNames::DestinationNames(const QList<SongRecord>& songTable, const QString& pattern,
                                   const QString& outputFolder, const QString& unknownText)
    : m_outputFolder(outputFolder)
{
    // Every song's own path is reserved first (the first song to give a path
    // owns it), so a later song's number never lands on a name that another
    // song keeps.
    m_names.reserve(songTable.size());
    QList<QString> keys;
    keys.reserve(songTable.size());
    QHash<QString, qsizetype> owners;
    owners.reserve(songTable.size());
    for (const SongRecord& song : songTable) {
        Name name;
        name.extension = OutputPath::sourceExtension(song.SourcePath);
        QString key;
        if (!name.extension.isEmpty()) {
            name.relative =
                OutputPath::buildRelativePath(SongRow::fromRecord(song), pattern, unknownText, name.extension);
            key = keyOf(name.relative, name.extension);
            if (!owners.contains(key))
                owners.insert(key, m_names.size());
        }
        m_names.append(name);
        keys.append(key);
    }

    QHash<QString, int> lastNumber; // per clashing path, so a crowded name is not counted up from 2 each time
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        Name& name = m_names[i];
        if (name.extension.isEmpty() || owners.value(keys[i]) == i)
            continue;
        int& number = lastNumber[keys[i]];
        number = std::max(number, 1);
        QString candidate;
        QString candidateKey;
        do {
            candidate = withSuffix(name.relative, name.extension, QStringLiteral(" (%1)").arg(++number));
            candidateKey = keyOf(candidate, name.extension);
        } while (owners.contains(candidateKey));
        owners.insert(candidateKey, i);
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

QString DestinationNames::damagedDestination(qsizetype index) const
{
    if (index < 0 || index >= m_names.size() || m_names[index].extension.isEmpty())
        return {};
    const Name& name = m_names[index];
    return m_outputFolder + withSuffix(name.relative, name.extension, QStringLiteral(" (damaged)")) + name.extension;
}
