#include "library/SearchFold.h"

namespace {

bool isAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString searchFold(const QString& text)
{
    // Most titles are plain ASCII; they skip the costly decomposition.
    if (isAscii(text))
        return text.toLower();
    // Decomposed, an accented letter is its base letter and combining marks.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

void appendSearchFold(QString& out, const QString& text)
{
    if (!isAscii(text)) {
        out.append(searchFold(text));
        return;
    }
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char16_t* to = reinterpret_cast<char16_t*>(out.data()) + start;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        *to++ = unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
    }
}
