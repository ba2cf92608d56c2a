#pragma once

#include "library/BackgroundPrefault.h"
#include "library/Library.h"
#include "library/NumberTextCache.h"
#include "library/SongNumberText.h"
#include "library/StopFn.h"
#include "library/TextCache.h"

#include <QtGlobal>

class DatabaseBytes;
class ProgressSink;
class UiText;

// One forward walk over a database's records that fills the song and
// playlist tables. The walk ends at damage: a record that makes no progress,
// runs past the end of the bytes or is too short for the fields read from
// it. It also ends when it is asked to stop. It keeps what it read before.
class DatabaseWalk
{
public:
    // `tableAllowance`: the bytes the tables may take. Records so small that
    // their tables would take more are not what a device writes, and the
    // walk stops at them as at damage; this keeps memory proportional to the
    // database whatever its records claim.
    // `keepSongs` false: the song records are walked, checked and counted
    // against the allowance as when they are kept, but not built, so that
    // both walks stop at the same byte.
    DatabaseWalk(Library& library, const UiText& uiText, ProgressSink* progress, const StopFn& stopRequested,
                 qint64 tableAllowance, bool keepSongs = true);

    // Walks `bytes` from the record at offset 0 (the database header) and
    // returns the byte where the walk ended.
    qint64 run(DatabaseBytes& bytes);
    // True when the walk ended at damage rather than at the end of the bytes.
    bool stoppedAtDamage() const { return m_stoppedAtDamage; }
    // True when the walk ended because it was asked to.
    bool stoppedOnRequest() const { return m_stoppedOnRequest; }
    // For a walk that ended at damage: the first playlist is made to name
    // every song read, so that the list, a copy and the playlist export still
    // reach the songs whose entries lay past the damage. The songs it does
    // not name are added at its end in table order; when no playlist was
    // read, one is made for them. A first playlist whose name was not read
    // is named as the master playlist, after the device ("iPod" when its
    // name was not read either).
    void listEverySongRead();

private:
    bool readRecord(DatabaseBytes& bytes, qint64 cursor, qint64 remaining, qint64* step);
    bool readTrack(const uchar* record, qint64 available, qint64 headerLength);
    bool readString(const uchar* record, qint64 length);
    bool readPlaylist(const uchar* record, qint64 available);
    bool readItem(const uchar* record, qint64 available);
    void setPlaylistName(const QString& name);
    void reserveSongs(const uchar* record, qint64 available, qint64 remaining);
    void reserveEntries(const uchar* record, qint64 available);
    bool charge(qint64 bytes);

    Library& m_library;
    const UiText& m_uiText;
    ProgressSink* m_progress;
    // Copies: a walk built from temporaries must not call a destroyed function.
    const StopFn m_stopRequested;
    qint64 m_allowanceLeft;
    bool m_keepSongs;
    QList<qint32> m_unkeptTrackIds; // the ids of the songs walked but not kept
    qint64 m_reservableEntries = 0;
    bool m_stoppedAtDamage = false;
    bool m_stoppedOnRequest = false;

    bool m_inPlaylistSection = false;
    qint32 m_datasetType = 0;
    bool m_masterNameTaken = false;
    // Indices, not pointers: the tables grow while the walk runs.
    qsizetype m_currentSong = -1;
    qsizetype m_currentPlaylist = -1;

    // Texts that repeat across songs, shared rather than built per song;
    // separate per encoding since equal bytes mean different texts.
    TextCache m_repeatedTexts[2][3]; // [UTF-16, UTF-8][album, artist, genre]
    TextCache m_creditTexts[2][2];   // [UTF-16, UTF-8][composer, album artist]
    NumberTextCache m_trackTexts{SongNumberText::track};
    NumberTextCache m_yearTexts{SongNumberText::year};
    NumberTextCache m_bitRateTexts{SongNumberText::bitRate};
    // Makes the song table's room present ahead of the walk. Last, so that
    // it stops before anything else of the walk goes.
    BackgroundPrefault m_tablePrefault;
};
