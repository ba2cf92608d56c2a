#pragma once

#include "library/DbRecord.h"
#include "library/ITunesDbRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Writes whole iTunesDB files laid out as real devices keep them: eight
// datasets (tracks, podcasts, playlists, albums, artists and the empty ones),
// string records after every kind of record, a position record after every
// playlist item. The demo iPod, the tests and the benchmark write with it.
class ITunesDbWriter
{
public:
    struct Text
    {
        qint32 type = 1;
        QString text;
        ITunesDbRecords::TextEncoding encoding = ITunesDbRecords::TextEncoding::Utf16;
    };

    struct Track
    {
        ITunesDbRecords::TrackFields fields;
        QList<Text> texts;      // an empty text gets no record, as on a device
        QList<DbRecord> extras; // further records after the texts (podcast addresses...)
    };

    struct Playlist
    {
        QString name;
        QList<qint32> trackIds;
        QList<DbRecord> extras; // after the name (smart rules...)
    };

    struct PodcastShow
    {
        QString name;
        QList<qint32> trackIds;
    };

    struct Database
    {
        QList<Track> tracks;
        // The first is the master playlist; its name is the device's name.
        QList<Playlist> playlists;
        // Shown only in the podcast dataset (type 3), grouped by show.
        QList<PodcastShow> podcasts;
        qint32 mhbdHeaderLength = 0xF4;
        qint32 mhitHeaderLength = 0x248;
        // The order a widely used writer keeps; any type may be left out or
        // repeated, and unknown types give an empty dataset.
        QList<qint32> datasetOrder = {1, 3, 2, 4, 8, 6, 10, 5};
    };

    // The record tree, for tests that change it before laying it out.
    static DbRecord tree(const Database& database);

    // The file's bytes. `recordOffsets`, when given, receives the start of
    // every record in file order.
    static QByteArray write(const Database& database, QList<qsizetype>* recordOffsets = nullptr);

    // A song text record for every non-empty text.
    static Text text(qint32 type, const QString& value);

private:
    static DbRecord dataset(const Database& database, qint32 type);
    static QList<DbRecord> trackRecords(const Database& database);
    static QList<DbRecord> playlistRecords(const Database& database, bool withPodcasts);
    static DbRecord playlist(const Playlist& playlist, bool master, qsizetype trackCount);
    static DbRecord podcastPlaylist(const Database& database);
    static QList<DbRecord> albumRecords(const Database& database);
    static QList<DbRecord> artistRecords(const Database& database);
};
