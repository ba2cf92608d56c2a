#pragma once

#include "library/Library.h"
#include "library/TextCache.h"
#include "library/YieldFn.h"

#include <QHash>

#include <QtGlobal>

class DatabaseBytes;
class ProgressSink;
class UiText;

// One forward walk over a database's records that fills the song and
// playlist tables. The walk ends at the first record that makes no progress
// or runs past the end of the bytes, or when it is asked to stop, and keeps
// what it read before.
class DatabaseWalk
{
public:
    DatabaseWalk(Library& library, const UiText& uiText, ProgressSink* progress, const YieldFn& yield,
                 const StopFn& stopRequested);

    // Walks `bytes` from the record at offset 0 (the database header).
    void run(DatabaseBytes& bytes);

private:
    void readTrack(const uchar* record, qint64 available, qint64 headerLength);
    void readString(const uchar* record, qint64 length);
    void setPlaylistName(const QString& name);
    void reserveSongs(const uchar* record, qint64 available, qint64 remaining);
    void reserveEntries(const uchar* record, qint64 available, qint64 remaining);
    static const QString& numberText(QHash<qint32, QString>& cache, qint32 number, QString (*make)(qint32));

    Library& m_library;
    const UiText& m_uiText;
    ProgressSink* m_progress;
    const YieldFn& m_yield;
    const StopFn& m_stopRequested;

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
    QHash<qint32, QString> m_trackTexts;
    QHash<qint32, QString> m_yearTexts;
    QHash<qint32, QString> m_bitRateTexts;
};
