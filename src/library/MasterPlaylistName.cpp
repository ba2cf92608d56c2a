#include "library/MasterPlaylistName.h"

#include "library/TrimBlanks.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

QString masterPlaylistName(const QString& deviceName, const UiText& uiText)
{
    return trimBlanks(deviceName) + QStringLiteral(" [") + uiText[Text::AllSongs] + QStringLiteral("]");
}
