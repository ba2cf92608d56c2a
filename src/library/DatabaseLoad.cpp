#include "library/DatabaseLoad.h"

#include "library/CompressedDatabase.h"
#include "library/DatabaseBytes.h"
#include "library/DatabaseWalk.h"
#include "library/PlayCounts.h"
#include "library/ProgressSink.h"
#include "library/RegularFile.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace DatabaseLoad {

namespace {

// Besides the tables' share, room for a small database's tables.
constexpr qint64 kTableAllowanceBase = 16 * 1024 * 1024;

void reset(Library& library)
{
    library.SongTable.clear();
    library.PlaylistTable.clear();
    library.SongCount = 0;
}

qint32 field32(DatabaseBytes& bytes, qint64 offset)
{
    const uchar* at = bytes.at(offset, 4);
    return at ? qFromLittleEndian<qint32>(at) : 0;
}

// Peak memory stays within twice the database plus 64 MB: the tables may
// take one and a half times the database's size when it is read in windows,
// and three quarters of it when the whole database is held in memory during
// the walk, which leaves room for what the counting of the tables misses.
// Real databases need less than half their size.
qint64 tableAllowance(qint64 databaseSize, bool heldInMemory)
{
    return (heldInMemory ? databaseSize * 3 / 4 : databaseSize * 3 / 2) + kTableAllowanceBase;
}

// Says where a damaged walk stopped, and lets the songs it read stay listed.
void settleDamage(DatabaseWalk& walk, bool damaged, qint64 end, DatabaseReport& report)
{
    report.damagedAt = damaged ? end : -1;
    if (damaged)
        walk.listEverySongRead();
}

// Checks the database tag, inflates a compressed body and walks the records.
void load(DatabaseBytes& bytes, bool heldInMemory, Library& library, const UiText& uiText, ProgressSink* progress,
          const StopFn& stopRequested, bool keepSongs, DatabaseReport& report)
{
    const uchar* tag = bytes.at(0, 4);
    if (!tag || std::memcmp(tag, "mhbd", 4) != 0)
        return;
    report.isDatabase = true;
    if (progress)
        progress->setMaximum(bytes.size());

    const qint64 size = bytes.size();
    const qint64 headerLength = size >= 12 ? field32(bytes, 4) : 0;
    const uchar* head = headerLength >= 12 && headerLength + 2 <= size ? bytes.at(0, headerLength + 2) : nullptr;
    if (head && CompressedDatabase::isCompressed(QByteArrayView(head, headerLength + 2), headerLength)) {
        const CompressedDatabase::Inflated plain = CompressedDatabase::inflate(bytes, headerLength);
        DatabaseBytes inflated{QByteArrayView(plain.bytes)};
        if (progress)
            progress->setMaximum(inflated.size());
        DatabaseWalk walk(library, uiText, progress, stopRequested, tableAllowance(inflated.size(), true), keepSongs);
        const qint64 end = walk.run(inflated);
        // A stream that ends early has lost what followed, even when the
        // walk ran to the end of what it gave.
        settleDamage(walk, walk.stoppedAtDamage() || (!plain.complete && !walk.stoppedOnRequest()), end, report);
        return;
    }
    // The header's total length is the file's: a file cut between two
    // records is shorter than it says.
    const qint64 declaredSize = size >= 12 ? field32(bytes, 8) : 0;
    DatabaseWalk walk(library, uiText, progress, stopRequested, tableAllowance(size, heldInMemory), keepSongs);
    const qint64 end = walk.run(bytes);
    settleDamage(walk, walk.stoppedAtDamage() || (declaredSize > size && !walk.stoppedOnRequest()), end, report);
}

} // namespace

DatabaseReport LoadDatabase(const QString& path, Library& library, const UiText& uiText, ProgressSink* progress,
                            const StopFn& stopRequested, Tables tables)
{
    reset(library);
    if (progress)
        progress->setMinimum(0);
    DatabaseReport report;
    QFile file;
    if (!RegularFile::openForReading(file, path))
        return report;
    DatabaseBytes bytes(file, file.size());
    load(bytes, false, library, uiText, progress, stopRequested, tables == Tables::SongsAndPlaylists, report);
    report.readable = !bytes.failed();
    if (report.isDatabase && tables == Tables::SongsAndPlaylists)
        report.playCounts = PlayCounts::mergeFileBeside(path, library.SongTable);
    return report;
}

DatabaseReport LoadDatabaseFromBytes(QByteArrayView bytes, Library& library, const UiText& uiText,
                                     ProgressSink* progress, const StopFn& stopRequested)
{
    reset(library);
    if (progress)
        progress->setMinimum(0);
    DatabaseReport report;
    DatabaseBytes source(bytes);
    load(source, true, library, uiText, progress, stopRequested, true, report);
    report.readable = true;
    return report;
}

} // namespace DatabaseLoad
