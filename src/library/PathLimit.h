#pragma once

#include <QString>

// The longest path the platform's file calls take. A file whose path is
// longer can be listed in its folder but neither opened nor looked at, and a
// folder whose path is longer cannot be listed.
namespace PathLimit {

bool exceeded(const QString& path);

} // namespace PathLimit
