#pragma once

#include "library/ITunesDbWriter.h"

#include <QByteArray>
#include <QString>

// Small databases for tests, written by ITunesDbWriter.
namespace SampleDatabase {

// A track with the usual texts; empty texts get no string record.
ITunesDbWriter::Track track(qint32 id, const QString& title, const QString& artist = {}, const QString& album = {},
                            const QString& genre = {}, const QString& location = {});

// Four songs over two artists, the master playlist "Bob's iPod", two more
// playlists (one naming a missing id and one id twice) and a podcast show.
ITunesDbWriter::Database standard();

// Writes bytes to `path`; false when that fails.
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace SampleDatabase
