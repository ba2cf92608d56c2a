#pragma once

#include <QString>
#include <QtGlobal>

// One song of the iPod's database, as the reader leaves it: texts trimmed,
// numbers already turned into the texts the list shows.
struct SongRecord
{
    QString Album;
    QString Artist;
    QString Genre;
    QString SourcePath; // "\iPod_Control\Music\F00\ABCD.mp3": below the iPod's root, backslashes
    qint32 FileSize = 0;
    QString Title;
    QString Year; // empty for 0
    qint32 TrackId = 0;
    QString Track; // "07"; empty for 0
    QString Description;
    QString BitRate; // "128 Kbps"
    // Kept for the output pattern and the playlists; not columns of the list.
    qint32 LengthMs = 0;
    qint32 Disc = 0;
    qint32 Discs = 0;
    QString Composer;
    QString AlbumArtist;
    qint32 Tracks = 0; // the album's track count; 0 when unknown
    bool Compilation = false;
    // What the device counted, merged with its Play Counts file. Times are
    // seconds since 1970 UTC; 0 for never.
    qint32 Rating = 0; // 0-100, stars x 20
    // The Play Counts file gave the rating: the device's own say, so that a
    // 0 means no stars there (taken away on the device), not "not known".
    bool RatingFromPlayCounts = false;
    qint32 PlayCount = 0;
    qint64 LastPlayed = 0;
    qint32 SkipCount = 0;
    qint64 LastSkipped = 0;
    // Where playback stopped, for a song the device resumes (an audiobook,
    // a podcast); 0 for the start.
    qint32 BookmarkMs = 0;
    // How the artwork database finds the song's picture: by the picture's id
    // (0 when the record has no link) or by the song's 64-bit database id.
    quint32 ArtworkLink = 0;
    quint64 DbId = 0;
    // The song's file itself when the songs were read from their files (its
    // name may hold a "\"); empty for the database's songs, whose file is
    // found from SourcePath.
    QString SourceFile;
};

// Strings and numbers only: the song table may move its records by copying
// their bytes, which keeps a growing table from holding two copies at once.
Q_DECLARE_TYPEINFO(SongRecord, Q_RELOCATABLE_TYPE);
