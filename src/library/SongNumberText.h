#pragma once

#include <QString>
#include <QtGlobal>

// The texts the list shows for a song's numbers, the same whether the song
// came from the database or from its file's tags.
namespace SongNumberText {

QString track(qint64 number); // "07", "12"; empty for 0
QString year(qint64 year);    // empty for 0
QString bitRate(qint64 kbps); // "128 Kbps"

} // namespace SongNumberText
