#include "library/ValidText.h"

namespace ValidText {

void mendSurrogates(QString& text)
{
    const qsizetype size = text.size();
    const QChar* units = text.constData();
    qsizetype at = 0;
    while (at < size && !units[at].isSurrogate())
        ++at;
    if (at == size)
        return; // no surrogate at all: the text is not touched (nor detached)
    QChar* out = text.data();
    while (at < size) {
        if (out[at].isHighSurrogate() && at + 1 < size && out[at + 1].isLowSurrogate())
            at += 2;
        else if (out[at].isSurrogate())
            out[at++] = QChar::ReplacementCharacter;
        else
            ++at;
    }
}

} // namespace ValidText
