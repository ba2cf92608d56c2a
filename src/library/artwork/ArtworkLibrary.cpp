#include "library/artwork/ArtworkLibrary.h"

#include "core/IPodPath.h"
#include "library/IPodVolume.h"
#include "library/RegularFile.h"
#include "library/artwork/ArtworkDbParser.h"
#include "library/artwork/ArtworkDecoder.h"
#include "library/artwork/ArtworkFormat.h"
#include "library/artwork/CoverEncoder.h"
#include "library/artwork/IthmbFiles.h"
#include "library/artwork/VolumeIthmbFiles.h"

#include <QFile>

#include <algorithm>

ArtworkLibrary::ArtworkLibrary() = default;
ArtworkLibrary::~ArtworkLibrary() = default;

void ArtworkLibrary::clear()
{
    m_index = {};
    m_report = {};
    m_readSlot = {};
    m_byId.clear();
    m_bySong.clear();
    m_kept.clear();
    m_keptOrder.clear();
    m_keptBytes = 0;
    m_lastJpegIndex = -1;
    m_lastJpeg.clear();
}

void ArtworkLibrary::load(const QString& root)
{
    clear();
    const QString path = IPodPath::resolve(root, QStringLiteral("\\iPod_Control\\Artwork\\ArtworkDB"));
    if (!IPodPath::fileExists(path))
        return;
    m_report.present = true;
    QFile file;
    if (!RegularFile::openForReading(file, path)) {
        m_report.addProblem(QStringLiteral("ArtworkDB cannot be read"));
        return;
    }
    if (file.size() > kMaxDatabaseBytes) {
        m_report.addProblem(QStringLiteral("ArtworkDB of %1 bytes is too large").arg(file.size()));
        return;
    }
    const QByteArray bytes = file.read(kMaxDatabaseBytes);
    auto files = std::make_shared<IthmbFiles>(root);
    loadFromBytes(bytes, [files](const ArtworkSlot& slot, QString* problem) { return files->read(slot, problem); });
    m_report.present = true;
}

void ArtworkLibrary::load(const std::shared_ptr<IPodVolume>& volume)
{
    clear();
    const QString path = QStringLiteral("iPod_Control/Artwork/ArtworkDB");
    if (!volume->exists(path))
        return;
    m_report.present = true;
    QString reason;
    const std::optional<QByteArray> bytes = volume->readWhole(path, kMaxDatabaseBytes, &reason);
    if (!bytes) {
        m_report.addProblem(QStringLiteral("ArtworkDB cannot be read: %1").arg(reason));
        return;
    }
    auto files = std::make_shared<VolumeIthmbFiles>(volume);
    loadFromBytes(*bytes, [files](const ArtworkSlot& slot, QString* problem) { return files->read(slot, problem); });
    m_report.present = true;
}

void ArtworkLibrary::loadFromBytes(QByteArrayView database, SlotReader readSlot)
{
    clear();
    m_report.readable = true;
    m_readSlot = std::move(readSlot);
    m_index = ArtworkDbParser::parse(database, m_report);
    if (!m_report.isArtworkDb)
        m_report.addProblem(QStringLiteral("ArtworkDB is not an artwork database"));
    else if (m_report.damagedAt >= 0)
        m_report.addProblem(QStringLiteral("ArtworkDB damaged at byte %1").arg(m_report.damagedAt));
    indexPictures();
}

void ArtworkLibrary::indexPictures()
{
    // The first record with an id or song id wins, as a scan in file order would find it.
    for (qsizetype i = 0; i < m_index.pictures.size(); ++i) {
        const ArtworkPicture& picture = m_index.pictures[i];
        if (!m_byId.contains(picture.id))
            m_byId.insert(picture.id, i);
        if (picture.songId != 0 && !m_bySong.contains(picture.songId))
            m_bySong.insert(picture.songId, i);
    }
}

qsizetype ArtworkLibrary::indexFor(quint32 artworkId, quint64 dbid) const
{
    // On iPods that share one record among an album's songs, the record's
    // song id names only the first song; the others find it by their link.
    qsizetype index = artworkId != 0 ? m_byId.value(artworkId, -1) : -1;
    if (index < 0 && dbid != 0)
        index = m_bySong.value(dbid, -1);
    return index;
}

std::shared_ptr<const CoverPixels> ArtworkLibrary::pictureFor(quint32 artworkId, quint64 dbid)
{
    return pictureAt(indexFor(artworkId, dbid));
}

QByteArray ArtworkLibrary::jpegFor(quint32 artworkId, quint64 dbid)
{
    const qsizetype index = indexFor(artworkId, dbid);
    if (index < 0)
        return {};
    if (index != m_lastJpegIndex) {
        const auto picture = pictureAt(index);
        m_lastJpeg = picture ? CoverEncoder::jpeg(*picture) : QByteArray();
        m_lastJpegIndex = index;
    }
    return m_lastJpeg;
}

std::shared_ptr<const CoverPixels> ArtworkLibrary::pictureAt(qsizetype index)
{
    if (index < 0 || index >= m_index.pictures.size())
        return {};
    const auto kept = m_kept.constFind(index);
    if (kept != m_kept.constEnd())
        return kept.value();
    std::shared_ptr<const CoverPixels> pixels = decodePicture(m_index.pictures[index]);
    keep(index, pixels);
    return pixels;
}

std::shared_ptr<const CoverPixels> ArtworkLibrary::decodePicture(const ArtworkPicture& picture)
{
    struct Candidate
    {
        const ArtworkSlot* slot;
        ArtworkFormat format;
    };
    QList<Candidate> candidates;
    for (const ArtworkSlot& slot : picture.sizes) {
        if (const auto format = ArtworkFormat::identify(slot.formatId, slot.byteCount))
            candidates.append({&slot, *format});
    }
    // The largest stored size first; a size that cannot be read gives way to the next.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return qint64(a.format.width) * a.format.height > qint64(b.format.width) * b.format.height;
    });
    QString problem = candidates.isEmpty() ? QStringLiteral("no size in a known format") : QString();
    for (const Candidate& candidate : candidates) {
        const QByteArray bytes = m_readSlot ? m_readSlot(*candidate.slot, &problem) : QByteArray();
        if (bytes.isEmpty())
            continue;
        CoverPixels pixels = ArtworkDecoder::decode(bytes, candidate.format, *candidate.slot);
        if (!pixels.isNull())
            return std::make_shared<const CoverPixels>(std::move(pixels));
        problem = QStringLiteral("format %1 slot shows nothing").arg(candidate.slot->formatId);
    }
    ++m_report.badPictures;
    m_report.addProblem(QStringLiteral("picture %1: %2").arg(picture.id).arg(problem));
    return {};
}

void ArtworkLibrary::keep(qsizetype index, std::shared_ptr<const CoverPixels> pixels)
{
    const qint64 bytes = pixels ? pixels->rgb.size() : 0;
    while (!m_keptOrder.isEmpty() && m_keptBytes + bytes > kMaxKeptBytes) {
        const auto dropped = m_kept.take(m_keptOrder.takeFirst());
        m_keptBytes -= dropped ? dropped->rgb.size() : 0;
    }
    m_kept.insert(index, std::move(pixels));
    m_keptOrder.append(index);
    m_keptBytes += bytes;
}
