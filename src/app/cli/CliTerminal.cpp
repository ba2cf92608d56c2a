#include "CliTerminal.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#define ZOPRA_ISATTY _isatty
#define ZOPRA_FILENO _fileno
#else
#include <unistd.h>
#define ZOPRA_ISATTY isatty
#define ZOPRA_FILENO fileno
#endif

namespace CliTerminal {

bool isTerminal(std::FILE* stream)
{
    return ZOPRA_ISATTY(ZOPRA_FILENO(stream)) != 0;
}

} // namespace CliTerminal
