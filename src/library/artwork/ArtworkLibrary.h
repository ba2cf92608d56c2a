#pragma once

#include "library/artwork/ArtworkIndex.h"
#include "library/artwork/ArtworkReport.h"
#include "library/artwork/CoverPixels.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class IPodVolume;

// The cover art of an iPod: loading reads only the ArtworkDB (the index of
// the pictures); a picture's pixels are read and decoded when it is first
// asked for, from its largest stored size, and kept once per picture record,
// since the songs of an album share one. Not for use from two threads at once.
class ArtworkLibrary
{
public:
    // The bytes of one slot; empty, with a reason, when they cannot be read.
    using SlotReader = std::function<QByteArray(const ArtworkSlot& slot, QString* problem)>;

    // Far more than the index of tens of thousands of pictures takes.
    static constexpr qint64 kMaxDatabaseBytes = 64 * 1024 * 1024;
    // Decoded pictures kept at once; the oldest go first beyond it.
    static constexpr qint64 kMaxKeptBytes = 64 * 1024 * 1024;

    ArtworkLibrary();
    ~ArtworkLibrary();

    // Reads root/iPod_Control/Artwork/ArtworkDB, replacing what was loaded.
    // No ArtworkDB means no art, which is not damage.
    void load(const QString& root);
    // The same from an iPod read as a volume (a disk image).
    void load(const std::shared_ptr<IPodVolume>& volume);
    // The same from bytes in memory, the slots read through `readSlot`.
    void loadFromBytes(QByteArrayView database, SlotReader readSlot);

    bool hasArt() const { return !m_index.pictures.isEmpty(); }
    qsizetype pictureCount() const { return m_index.pictures.size(); }
    const ArtworkReport& report() const { return m_report; }

    // The picture of a song: the one its picture link (the track's artwork
    // id) names, else the one made for its dbid; null when it has none or it
    // cannot be read.
    std::shared_ptr<const CoverPixels> pictureFor(quint32 artworkId, quint64 dbid);
    // The nth picture record's picture.
    std::shared_ptr<const CoverPixels> pictureAt(qsizetype index);
    // The song's picture as JPEG bytes; empty when it has none. The songs of
    // an album come one after another, so the last picture's bytes are kept
    // for the next song that shares it.
    QByteArray jpegFor(quint32 artworkId, quint64 dbid);

private:
    void clear();
    void indexPictures();
    std::shared_ptr<const CoverPixels> decodePicture(const ArtworkPicture& picture);
    void keep(qsizetype index, std::shared_ptr<const CoverPixels> pixels);
    qsizetype indexFor(quint32 artworkId, quint64 dbid) const;

    ArtworkIndex m_index;
    ArtworkReport m_report;
    SlotReader m_readSlot;
    QHash<quint32, qsizetype> m_byId;
    QHash<quint64, qsizetype> m_bySong;
    // Decoded pictures by record; a record that could not be read keeps a
    // null entry so that it is tried (and reported) once.
    QHash<qsizetype, std::shared_ptr<const CoverPixels>> m_kept;
    QList<qsizetype> m_keptOrder;
    qint64 m_keptBytes = 0;
    qsizetype m_lastJpegIndex = -1;
    QByteArray m_lastJpeg;
};
