#include "transfer/ExistingFilePrompt.h"

#include "core/ByteSizeText.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QLocale>

namespace {

QString factsLine(const UiText& uiText, int textId, qint64 size, const QDateTime& modified)
{
    const QString sizeText =
        size >= 0 ? FormatByteSize(double(size), NumberSigns::ofUserLocale().decimal) : QStringLiteral("?");
    const QString timeText =
        modified.isValid() ? QLocale().toString(modified, QLocale::ShortFormat) : QStringLiteral("?");
    return uiText[textId].arg(sizeText, timeText);
}

} // namespace

QString ExistingFile::existingFacts(const UiText& uiText) const
{
    return factsLine(uiText, Text::ExistingFileFacts, size, modified);
}

QString ExistingFile::songFacts(const UiText& uiText) const
{
    return factsLine(uiText, Text::IPodFileFacts, songSize, songModified);
}
