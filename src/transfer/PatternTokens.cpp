#include "transfer/PatternTokens.h"

#include "settings/TextId.h"
#include <QStringList>

namespace PatternTokens {

namespace {

const Token* tokenOf(QChar letter, Qt::CaseSensitivity letterCase)
{
    const char16_t wanted = (letterCase == Qt::CaseInsensitive ? letter.toLower() : letter).unicode();
    for (const Token& token : kTokens) {
        if (token.letter == wanted)
            return &token;
    }
    return nullptr;
}

} // namespace

QString expand(const QString& pattern, const std::function<QString(const Token&)>& valueOf,
               Qt::CaseSensitivity letterCase)
{
    QString text;
    text.reserve(pattern.size() * 4);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const Token* token = c == u'%' && i + 1 < pattern.size() ? tokenOf(pattern.at(i + 1), letterCase) : nullptr;
        if (token) {
            text += valueOf(*token);
            ++i;
        } else {
            text += c == u'/' ? QChar(u'\\') : c;
        }
    }
    return text;
}

QStringList unknownTokens(const QString& pattern)
{
    QStringList unknown;
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        const QChar next = pattern.at(i + 1);
        if (pattern.at(i) != u'%' || !next.isLetterOrNumber())
            continue;
        if (!tokenOf(next, Qt::CaseInsensitive)) {
            const QString token = u'%' + next;
            if (!unknown.contains(token, Qt::CaseInsensitive))
                unknown.append(token);
        }
        ++i;
    }
    return unknown;
}

QString helpList()
{
    QStringList parts;
    for (const Token& token : kTokens) {
        QString part = u'%' + QChar(token.letter) + u' ' + QLatin1String(token.name);
        if (*token.note)
            part += QStringLiteral(" (") + QLatin1String(token.note) + u')';
        parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace PatternTokens
