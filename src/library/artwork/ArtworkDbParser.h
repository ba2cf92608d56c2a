#pragma once

#include "library/artwork/ArtworkIndex.h"
#include "library/artwork/ArtworkReport.h"

#include <QByteArrayView>

// Reads the picture records and the format list of an ArtworkDB held in
// memory. Every record must lie inside its parent and make progress, so any
// bytes at all end the walk at the damage with what was read before it.
namespace ArtworkDbParser {

// The longest file name kept; the database's names are a dozen characters.
constexpr qsizetype kMaxFileNameBytes = 512;

ArtworkIndex parse(QByteArrayView bytes, ArtworkReport& report);

} // namespace ArtworkDbParser
