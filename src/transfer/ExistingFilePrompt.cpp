#include "transfer/ExistingFilePrompt.h"

#include "core/ByteSizeText.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QLocale>

namespace {

// Dates in the window's language: the user's own conventions where the
// window speaks the user's language, that language's otherwise.
QLocale localeOf(const QString& languageKey)
{
    const QLocale::Language language = languageKey == u"german"    ? QLocale::German
                                       : languageKey == u"spanish" ? QLocale::Spanish
                                                                   : QLocale::English;
    return QLocale().language() == language ? QLocale() : QLocale(language);
}

QString factsLine(const UiText& uiText, int textId, qint64 size, const QDateTime& modified)
{
    const QString sizeText =
        size >= 0 ? FormatByteSize(double(size), NumberSigns::ofUserLocale().decimal) : QStringLiteral("?");
    const QString timeText =
        modified.isValid() ? localeOf(uiText.language()).toString(modified, QLocale::ShortFormat) : QStringLiteral("?");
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
