#include "transfer/DestinationNames.h"

#include "library/SongRow.h"
#include "transfer/OutputPath.h"

DestinationNames::DestinationNames(const QList<SongRecord>& songTable, const QString& pattern,
                                   const QString& outputFolder, const QString& unknownText)
    : m_outputFolder(outputFolder)
{
    // Every song's own path is reserved first (the first song to give a path
    // owns it), so a later song's number never lands on a name that another
    // song keeps.
    m_names.reserve(songTable.size());
    QList<bool> owner;
    owner.reserve(songTable.size());
    for (const SongRecord& song : songTable) {
        Name name;
        name.extension = OutputPath::sourceExtension(song.SourcePath);
        if (!name.extension.isEmpty())
            name.relative =
                OutputPath::buildRelativePath(SongRow::fromRecord(song), pattern, unknownText, name.extension);
        owner.append(!name.extension.isEmpty() && m_reservations.claim(name.relative, name.extension));
        m_names.append(name);
    }
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        Name& name = m_names[i];
        if (!name.extension.isEmpty() && !owner[i])
            name.relative = m_reservations.claimNumbered(name.relative, name.extension);
    }
    for (Name& name : m_names) {
        if (!name.extension.isEmpty())
            name.damaged = m_reservations.claimFree(
                OutputPath::withNameSuffix(name.relative, name.extension, QStringLiteral(" (damaged)")),
                name.extension);
    }
}

QString DestinationNames::reserveFile(const QString& name, const QString& extension)
{
    return m_outputFolder + m_reservations.claimFree(name, extension) + extension;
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
    return m_outputFolder + m_names[index].damaged + m_names[index].extension;
}
