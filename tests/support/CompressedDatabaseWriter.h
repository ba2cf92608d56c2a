#pragma once

#include "library/ITunesDbWriter.h"

#include <QByteArray>
#include <QByteArrayView>

// The compressed database form of newer iPods (iTunesCDB), written for tests:
// the database header stored plain, then one zlib stream of the records that
// follow it. Zopra only reads this form.
namespace CompressedDatabaseWriter {

// The compressed form of a plain database whose first record has a header
// of `headerLength` bytes; the header's total length becomes the file size.
QByteArray compress(QByteArrayView plainDatabase, qint64 headerLength);

// The compressed form of the database the writer lays out.
QByteArray write(const ITunesDbWriter::Database& database);

} // namespace CompressedDatabaseWriter
