#include "library/mdliTunesDBLoad.h"

#include "library/CompressedDatabase.h"
#include "library/DatabaseBytes.h"
#include "library/DatabaseWalk.h"
#include "library/ProgressSink.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace mdliTunesDBLoad {

namespace {

void reset(Library& library)
{
    library.SongTable.clear();
    library.PlaylistTable.clear();
    library.SongCount = 0;
}

// Checks the database tag, inflates a compressed body and walks the records.
void load(DatabaseBytes& bytes, Library& library, const UiText& uiText, ProgressSink* progress, const YieldFn& yield,
          const StopFn& stopRequested)
{
    const uchar* tag = bytes.at(0, 4);
    if (!tag || std::memcmp(tag, "mhbd", 4) != 0)
        return;
    if (progress)
        progress->setMaximum(bytes.size());

    const qint64 size = bytes.size();
    const uchar* header = bytes.at(0, std::min<qint64>(size, 8));
    const qint64 headerLength = header && size >= 8 ? qFromLittleEndian<qint32>(header + 4) : 0;
    const uchar* head = headerLength >= 12 && headerLength + 2 <= size ? bytes.at(0, headerLength + 2) : nullptr;
    if (head && CompressedDatabase::isCompressed(QByteArrayView(head, headerLength + 2), headerLength)) {
        const uchar* whole = bytes.at(0, size);
        if (!whole)
            return;
        const QByteArray plain = CompressedDatabase::inflate(QByteArrayView(whole, size), headerLength, yield);
        DatabaseBytes inflated{QByteArrayView(plain)};
        if (progress)
            progress->setMaximum(inflated.size());
        DatabaseWalk(library, uiText, progress, yield, stopRequested).run(inflated);
        return;
    }
    DatabaseWalk(library, uiText, progress, yield, stopRequested).run(bytes);
}

} // namespace

bool LoadDatabase(const QString& path, Library& library, const UiText& uiText, ProgressSink* progress,
                  const YieldFn& yield, const StopFn& stopRequested)
{
    reset(library);
    if (progress)
        progress->setMinimum(0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    DatabaseBytes bytes(file, file.size());
    load(bytes, library, uiText, progress, yield, stopRequested);
    return !bytes.failed();
}

void LoadDatabaseFromBytes(QByteArrayView bytes, Library& library, const UiText& uiText, ProgressSink* progress,
                           const YieldFn& yield, const StopFn& stopRequested)
{
    reset(library);
    if (progress)
        progress->setMinimum(0);
    DatabaseBytes source(bytes);
    load(source, library, uiText, progress, yield, stopRequested);
}

} // namespace mdliTunesDBLoad
