#include "device/DdrescueMap.h"

#include <QList>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// A position or size: "0x" hex, a leading "0" octal, else decimal, as
// ddrescue writes and reads them; nullopt when not a number or too large.
std::optional<qint64> numberOf(QByteArrayView word)
{
    int base = 10;
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        base = 16;
        word = word.sliced(2);
    } else if (word.size() > 1 && word[0] == '0') {
        base = 8;
        word = word.sliced(1);
    }
    if (word.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const char c : word) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base || value > (std::numeric_limits<qint64>::max() - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

bool isStatus(QByteArrayView word, const char* allowed)
{
    return word.size() == 1 && std::strchr(allowed, word[0]) != nullptr;
}

QList<QByteArrayView> wordsOf(QByteArrayView line)
{
    QList<QByteArrayView> words;
    qsizetype at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
        const qsizetype start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r')
            ++at;
        if (at > start)
            words.append(line.sliced(start, at - start));
    }
    return words;
}

} // namespace

std::optional<DdrescueMap> DdrescueMap::parse(QByteArrayView text, QString* error)
{
    DdrescueMap map;
    bool statusSeen = false;
    qsizetype lineNumber = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(at, end - at);
        at = end + 1;
        ++lineNumber;
        const QList<QByteArrayView> words = wordsOf(line);
        if (words.isEmpty() || words[0].startsWith('#'))
            continue;
        const auto fail = [&](const char* what) {
            *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(QLatin1String(what));
            return std::nullopt;
        };
        if (!statusSeen) {
            // current_pos current_status [current_pass]
            if (words.size() < 2 || words.size() > 3 || !numberOf(words[0]) || !isStatus(words[1], "?*/-FG+"))
                return fail("not a ddrescue status line");
            statusSeen = true;
            continue;
        }
        if (words.size() != 3)
            return fail("not a block line (position, size, status)");
        const std::optional<qint64> pos = numberOf(words[0]);
        const std::optional<qint64> size = numberOf(words[1]);
        if (!pos || !size || *size > std::numeric_limits<qint64>::max() - *pos)
            return fail("position or size is not a number that fits");
        if (!isStatus(words[2], "+-/*?"))
            return fail("block status is not one of + - / * ?");
        if (words[2][0] != '+' && *size > 0)
            map.m_unreadable.append({*pos, *size});
    }
    if (!statusSeen) {
        *error = QStringLiteral("no ddrescue status line");
        return std::nullopt;
    }
    std::sort(map.m_unreadable.begin(), map.m_unreadable.end(),
              [](const ByteRange& a, const ByteRange& b) { return a.offset < b.offset; });
    QList<ByteRange> joined;
    for (const ByteRange& range : std::as_const(map.m_unreadable)) {
        if (!joined.isEmpty() && range.offset <= joined.last().end())
            joined.last().length = std::max(joined.last().end(), range.end()) - joined.last().offset;
        else
            joined.append(range);
    }
    map.m_unreadable = joined;
    return map;
}

std::optional<ByteRange> DdrescueMap::firstUnreadableIn(ByteRange range) const
{
    // The first stretch that ends after the range starts.
    const auto it = std::upper_bound(m_unreadable.cbegin(), m_unreadable.cend(), range.offset,
                                     [](qint64 offset, const ByteRange& r) { return offset < r.end(); });
    if (it == m_unreadable.cend() || it->offset >= range.end() || range.length <= 0)
        return std::nullopt;
    return *it;
}
