#include "library/ITunesDbWriter.h"

#include <QSet>

using namespace ITunesDbRecords;

namespace {

QString textOf(const ITunesDbWriter::Track& track, qint32 type)
{
    for (const ITunesDbWriter::Text& text : track.texts) {
        if (text.type == type)
            return text.text;
    }
    return {};
}

} // namespace

DbRecord ITunesDbWriter::tree(const Database& database)
{
    QList<DbRecord> datasets;
    for (qint32 type : database.datasetOrder)
        datasets.append(dataset(database, type));
    return mhbd(database.mhbdHeaderLength, std::move(datasets));
}

QByteArray ITunesDbWriter::write(const Database& database, QList<qsizetype>* recordOffsets)
{
    return tree(database).serialize(recordOffsets);
}

ITunesDbWriter::Text ITunesDbWriter::text(qint32 type, const QString& value)
{
    return Text{type, value, TextEncoding::Utf16};
}

DbRecord ITunesDbWriter::dataset(const Database& database, qint32 type)
{
    switch (type) {
    case 1:
        return mhsd(1, {mhlt(trackRecords(database))});
    case 2:
        return mhsd(2, {mhlp(playlistRecords(database, false))});
    case 3:
        return mhsd(3, {mhlp(playlistRecords(database, true))});
    case 4:
        return mhsd(4, {mhla(albumRecords(database))});
    case 5:
        return mhsd(5, {mhlp({})});
    case 6:
    case 10:
        return mhsd(type, {mhlt({})});
    case 8:
        return mhsd(8, {mhli(artistRecords(database))});
    default:
        return mhsd(type, {});
    }
}

QList<DbRecord> ITunesDbWriter::trackRecords(const Database& database)
{
    QList<DbRecord> tracks;
    tracks.reserve(database.tracks.size());
    for (const Track& track : database.tracks) {
        QList<DbRecord> children;
        for (const Text& text : track.texts) {
            if (!text.text.isEmpty())
                children.append(stringMhod(text.type, text.text, text.encoding));
        }
        children.append(track.extras);
        tracks.append(mhit(track.fields, database.mhitHeaderLength, std::move(children)));
    }
    return tracks;
}

QList<DbRecord> ITunesDbWriter::playlistRecords(const Database& database, bool withPodcasts)
{
    QList<DbRecord> playlists;
    for (qsizetype i = 0; i < database.playlists.size(); ++i)
        playlists.append(playlist(database.playlists[i], i == 0, database.tracks.size()));
    if (withPodcasts && !database.podcasts.isEmpty())
        playlists.append(podcastPlaylist(database));
    return playlists;
}

DbRecord ITunesDbWriter::playlist(const Playlist& list, bool master, qsizetype trackCount)
{
    QList<DbRecord> children;
    if (!list.name.isEmpty())
        children.append(stringMhod(1, list.name));
    children.append(list.extras);
    children.append(playlistSettingsMhod());
    if (master) {
        // The device's sorted views of the master list (by title, by album...).
        QList<qint32> order(trackCount);
        for (qsizetype i = 0; i < trackCount; ++i)
            order[i] = static_cast<qint32>(i);
        children.append(indexMhod(3, order));
        children.append(blobMhod(53, QByteArray(24, '\0')));
    }
    for (qsizetype i = 0; i < list.trackIds.size(); ++i)
        children.append(mhip(list.trackIds[i], {positionMhod(static_cast<qint32>(i))}));
    return mhyp(master, static_cast<qint32>(list.trackIds.size()), std::move(children));
}

DbRecord ITunesDbWriter::podcastPlaylist(const Database& database)
{
    QList<DbRecord> children{stringMhod(1, QStringLiteral("Podcasts")), playlistSettingsMhod()};
    qint32 items = 0;
    qint32 groupId = 100000;
    for (const PodcastShow& show : database.podcasts) {
        const qint32 group = groupId++;
        children.append(podcastGroupMhip(group, {stringMhod(1, show.name)}));
        for (qint32 id : show.trackIds) {
            DbRecord item = mhip(id, {positionMhod(items)});
            item.set32(32, group);
            children.append(std::move(item));
            ++items;
        }
        ++items;
    }
    return mhyp(false, items, std::move(children));
}

QList<DbRecord> ITunesDbWriter::albumRecords(const Database& database)
{
    QList<DbRecord> albums;
    QSet<QString> seen;
    for (const Track& track : database.tracks) {
        const QString album = textOf(track, 3);
        if (album.isEmpty() || seen.contains(album))
            continue;
        seen.insert(album);
        QList<DbRecord> children{stringMhod(200, album)};
        const QString artist = textOf(track, 4);
        if (!artist.isEmpty())
            children.append(stringMhod(201, artist));
        albums.append(mhia(static_cast<qint32>(albums.size() + 1), std::move(children)));
    }
    return albums;
}

QList<DbRecord> ITunesDbWriter::artistRecords(const Database& database)
{
    QList<DbRecord> artists;
    QSet<QString> seen;
    for (const Track& track : database.tracks) {
        const QString artist = textOf(track, 4);
        if (artist.isEmpty() || seen.contains(artist))
            continue;
        seen.insert(artist);
        artists.append(mhii(static_cast<qint32>(artists.size() + 1), {stringMhod(300, artist)}));
    }
    return artists;
}
