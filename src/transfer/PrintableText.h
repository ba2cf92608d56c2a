#pragma once

#include <QString>

// Text written to the log, the playlist or the terminal, with every control
// character (line breaks, escape, the C1 range) turned into "_", so that a
// name from the database cannot add lines or send terminal commands.
namespace PrintableText {

QString of(const QString& text);

} // namespace PrintableText
