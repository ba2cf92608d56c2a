#pragma once

#include <QStringList>

#include <optional>

// A folder whose path is longer than the platform's file calls take cannot
// be listed by its path; here it is reached one name at a time from the top,
// each folder opened relative to the one above, so that its files can still
// be named.
namespace LongPathFolder {

// The full paths of the files (every entry but folders and links, which are
// not followed) below `folder`, at any depth, in no set order. Nothing when
// the platform has no such walk (Windows) or `folder` cannot be reached.
std::optional<QStringList> filesUnder(const QString& folder);

} // namespace LongPathFolder
