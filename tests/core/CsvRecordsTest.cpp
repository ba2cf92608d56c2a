#include "transfer/CsvRecords.h"
#include "transfer/LibraryCsv.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// What LibraryCsv writes reads back cell for cell (a guarded cell with its
// "'"), whatever the cells hold.
TEST(CsvRecords, ReadBackWhatARowWrites)
{
    const QList<QStringList> records = {
        {QStringLiteral("plain"), QString(), QStringLiteral("Hello, World")},
        {QStringLiteral("say \"hi\""), QStringLiteral("two\r\nlines"), QStringLiteral("lone\rcr\nlf")},
        {QStringLiteral("'=1+1"), QStringLiteral("Caf\u00e9 \u266a"), QStringLiteral("\"")},
    };
    QByteArray text;
    for (const QStringList& record : records)
        text += LibraryCsv::row(record);
    EXPECT_EQ(CsvRecords::parse(QString::fromUtf8(text)), records);
}

TEST(CsvRecords, TakesLineFeedEndsAndSkipsBlankLines)
{
    const QList<QStringList> expected = {{QStringLiteral("a"), QStringLiteral("b")},
                                         {QStringLiteral("c"), QString()},
                                         {QStringLiteral("x\"y"), QStringLiteral("z")}};
    EXPECT_EQ(CsvRecords::parse(QStringLiteral("a,b\n\nc,\r\n\r\nx\"y,z")), expected);
    EXPECT_EQ(CsvRecords::parse(QString()), QList<QStringList>());
    // A quote that is never closed keeps the rest as its field.
    EXPECT_EQ(CsvRecords::parse(QStringLiteral("a,\"b,c\nd")),
              (QList<QStringList>{{QStringLiteral("a"), QStringLiteral("b,c\nd")}}));
}

} // namespace
