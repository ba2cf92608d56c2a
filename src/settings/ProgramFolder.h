#pragma once

#include <QString>

// The folder of the program's own files (config.cfg, debug.txt): the
// executable's folder when files can be written there (portable use, for
// example run from the iPod), else the per-user configuration folder.
namespace ProgramFolder {

// The rule applied to a given executable folder; the per-user folder is
// created when it is chosen.
QString locate(const QString& executableFolder);
// The rule applied to the running program's folder.
QString current();

} // namespace ProgramFolder
