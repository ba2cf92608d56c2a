#include "library/LargePages.h"

namespace LargePages {

// Large pages on Windows need a privilege that a desktop program does not
// hold; the table keeps the usual pages.
void prefer(const void*, qint64) {}

// Windows brings in pages in runs of its own; there is no call to ask for it.
void prefault(const void*, qint64) {}

} // namespace LargePages
