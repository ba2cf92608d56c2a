#pragma once

#include "transfer/CoverSource.h"

#include <QHash>
#include <QStringList>

// Pictures by album; counts what it was asked for.
class FakeCoverSource : public CoverSource
{
public:
    QByteArray coverJpeg(const SongRecord& song) override
    {
        asked.append(song.Title);
        return byAlbum.value(song.Album);
    }

    QHash<QString, QByteArray> byAlbum;
    QStringList asked; // the titles of the songs asked about
};
