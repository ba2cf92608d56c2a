#include "transfer/PlacedSongs.h"

#include "core/IPodPath.h"
#include "transfer/DestinationNames.h"
#include "transfer/OutputPath.h"

PlacedSongs::PlacedSongs(const DestinationNames& names, QString outputFolder, QSet<qsizetype> failed)
    : m_names(names)
    , m_outputFolder(std::move(outputFolder))
    , m_failed(std::move(failed))
{}

PlacedSongs::Place PlacedSongs::placeOf(qsizetype index) const
{
    const auto known = m_known.constFind(index);
    if (known != m_known.cend())
        return *known;
    Place place;
    if (!m_failed.contains(index) && isThere(m_names.destination(index)))
        place.path = m_names.destination(index);
    else if (isThere(m_names.damagedDestination(index)))
        place = {m_names.damagedDestination(index), true};
    m_known.insert(index, place);
    return place;
}

bool PlacedSongs::isThere(const QString& destination) const
{
    return !destination.isEmpty() && OutputPath::isInsideFolder(destination, m_outputFolder)
           && IPodPath::fileExists(OutputPath::toFileSystemPath(destination));
}
