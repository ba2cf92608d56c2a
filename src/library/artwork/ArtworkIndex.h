#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

// One stored size of a picture: where its pixels are and how the picture
// sits in its slot.
struct ArtworkSlot
{
    quint32 formatId = 0;
    QString file; // the .ithmb file as the database names it, e.g. ":F1029_1.ithmb"
    qint64 offset = 0;
    qint64 byteCount = 0;
    qint16 verticalPadding = 0;
    qint16 horizontalPadding = 0;
    quint16 height = 0;
    quint16 width = 0;
};

// One picture record of the ArtworkDB: its id (the tracks' picture link), the
// song it was first made for, and its stored sizes.
struct ArtworkPicture
{
    quint32 id = 0;
    quint64 songId = 0; // the dbid of the track
    QList<ArtworkSlot> sizes;
};

// What the ArtworkDB says: the pictures, and the slot size of every format
// its file list names.
struct ArtworkIndex
{
    QList<ArtworkPicture> pictures;
    QHash<quint32, qint64> slotBytesByFormat;
};
