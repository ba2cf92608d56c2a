#pragma once

#include <QString>

namespace ExistingFolder {

// The nearest existing folder of `path`: the path itself when it is a folder,
// else its closest parent that is. "\" and "/" both separate levels. Empty
// when the path is blank, relative, or nothing of it exists.
QString nearest(const QString& path);

} // namespace ExistingFolder
