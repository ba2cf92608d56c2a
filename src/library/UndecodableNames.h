#pragma once

#include <QStringList>

// Names in a folder that are not valid UTF-8: the file system holds them, but
// Qt's listings leave them out, so they are found on the platform's own
// listing to be counted and named.
namespace UndecodableNames {

// The paths of the entries directly in `folder` whose names are not valid
// UTF-8, each name decoded with U+FFFD for what is not UTF-8. Empty where the
// platform's names are always text (Windows).
QStringList in(const QString& folder);

} // namespace UndecodableNames
