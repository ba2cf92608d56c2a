#include "application/CopyRefusals.h"

#include "library/TrimBlanks.h"
#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/OutputFolderCheck.h"
#include "transfer/PatternTokens.h"

QString CopyRefusal::message(const UiText& uiText) const
{
    const QString text = uiText[this->text];
    return unknownTokens.isEmpty() ? text : text.arg(unknownTokens.join(QStringLiteral(", ")));
}

namespace CopyRefusals {

std::optional<CopyRefusal> check(const CopyChoices& choices)
{
    const QString folder = trimBlanks(choices.outputFolder);
    if (!folder.isEmpty() && OutputFolderCheck::isInsideIPod(folder, choices.iPodRoot))
        return CopyRefusal{Text::OutputInsideIPod, {}};
    if (trimBlanks(choices.pattern).isEmpty())
        return CopyRefusal{Text::PatternEmpty, {}};
    if (const QStringList unknown = PatternTokens::unknownTokens(choices.pattern); !unknown.isEmpty())
        return CopyRefusal{Text::PatternUnknownToken, unknown};
    if (choices.listedSongs == 0)
        return CopyRefusal{Text::NoSongMatches, {}};
    return std::nullopt;
}

} // namespace CopyRefusals
