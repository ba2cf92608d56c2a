#pragma once

#include "library/artwork/ArtworkFormat.h"
#include "library/artwork/ArtworkIndex.h"
#include "library/artwork/CoverPixels.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// Writes an ArtworkDB and its .ithmb files as an iPod holds them, for the
// demo iPod and the tests: each cover is scaled to fit every format asked
// for, centred in the format's slot with black around it, and the stored
// width and height include the padding before the picture.
class ArtworkDbWriter
{
public:
    // Adds a picture record stored in each of `formatIds` (known formats).
    void addPicture(quint32 id, quint64 songId, const CoverPixels& cover, const QList<quint32>& formatIds);

    // The records as they will be written; tests change them to place faults.
    ArtworkIndex& index() { return m_index; }
    // The .ithmb files by their database name (":F1029_1.ithmb").
    QMap<QString, QByteArray>& files() { return m_files; }

    QByteArray database() const;
    // Writes root/iPod_Control/Artwork/ArtworkDB and the .ithmb files; false
    // with a reason when a file cannot be written.
    bool writeTo(const QString& root, QString* error = nullptr) const;

    // The slot bytes of `cover` in `format` and where it sits in the slot.
    static QByteArray placeInSlot(const CoverPixels& cover, const ArtworkFormat& format, ArtworkSlot& slot);
    // `cover` scaled (nearest pixel) to fit inside side x side, keeping its shape.
    static CoverPixels scaledToFit(const CoverPixels& cover, int side);

private:
    ArtworkIndex m_index;
    QMap<QString, QByteArray> m_files;
};
