#include "application/CopyRefusals.h"

#include "library/TrimBlanks.h"
#include "settings/TextId.h"
#include "transfer/OutputFolderCheck.h"

namespace CopyRefusals {

std::optional<int> check(const CopyChoices& choices)
{
    const QString folder = trimBlanks(choices.outputFolder);
    if (!folder.isEmpty() && OutputFolderCheck::isInsideIPod(folder, choices.iPodRoot))
        return Text::OutputInsideIPod;
    if (trimBlanks(choices.pattern).isEmpty())
        return Text::PatternEmpty;
    if (choices.listedSongs == 0)
        return Text::NoSongMatches;
    return std::nullopt;
}

} // namespace CopyRefusals
