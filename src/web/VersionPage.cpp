#include "web/VersionPage.h"

#include <QLocale>

namespace VersionPage {

double latestBuild(const QString& body)
{
    QString text = body.toLower();
    text.remove(QStringLiteral("<pre>"));
    text.remove(QStringLiteral("</pre>"));

    qsizetype i = 0;
    // A server may end lines with CR LF where a browser would show LF only.
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
        ++i;

    const qsizetype start = i;
    bool seenPoint = false;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    while (i < text.size() && (isDigit(text[i]) || (text[i] == u'.' && !seenPoint))) {
        seenPoint = seenPoint || text[i] == u'.';
        ++i;
    }

    bool ok = false;
    const double number = QLocale::c().toDouble(QStringView(text).mid(start, i - start), &ok);
    return ok ? number : 0.0;
}

QString bodyOf(const QString& page)
{
    const qsizetype open = page.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    if (open < 0)
        return page;
    const qsizetype contentStart = page.indexOf(u'>', open);
    if (contentStart < 0)
        return QString();
    const qsizetype close = page.indexOf(QStringLiteral("</body"), contentStart, Qt::CaseInsensitive);
    return page.mid(contentStart + 1, close < 0 ? -1 : close - contentStart - 1);
}

} // namespace VersionPage
