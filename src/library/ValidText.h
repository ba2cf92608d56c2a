#pragma once

#include <QString>

// Texts are made valid where they enter Zopra (the database, a file's tags),
// so that every later step, the file system's above all, can encode them.
namespace ValidText {

// Every UTF-16 surrogate that is not half of a pair becomes U+FFFD.
void mendSurrogates(QString& text);

} // namespace ValidText
