#include "transfer/PrintableText.h"

namespace PrintableText {

QString of(const QString& text)
{
    QString printable = text;
    for (QChar& c : printable) {
        if (c.category() == QChar::Other_Control)
            c = u'_';
    }
    return printable;
}

} // namespace PrintableText
