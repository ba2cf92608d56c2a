#pragma once

#include "library/Library.h"
#include "library/YieldFn.h"

#include <QByteArrayView>
#include <QString>

class ProgressSink;
class UiText;

// The iTunesDB reader: one forward walk over the database's records that
// fills the song and playlist tables.
namespace mdliTunesDBLoad {

// Reads the database file at `path` (iTunesDB, or iTunesCDB with its zlib
// body) into `library`, replacing what it held. Returns false when the file
// could not be opened or read; the tables then hold what was read before.
// A file that does not begin with "mhbd" is not an error: it lists nothing.
// The walk over the records ends early when `stopRequested` turns true, and
// the tables keep what was read until then.
bool LoadDatabase(const QString& path, Library& library, const UiText& uiText, ProgressSink* progress = nullptr,
                  const YieldFn& yield = {}, const StopFn& stopRequested = {});

// The same walk over bytes already in memory.
void LoadDatabaseFromBytes(QByteArrayView bytes, Library& library, const UiText& uiText,
                           ProgressSink* progress = nullptr, const YieldFn& yield = {},
                           const StopFn& stopRequested = {});

} // namespace mdliTunesDBLoad
