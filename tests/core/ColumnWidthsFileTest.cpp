#include "settings/ColumnWidthsFile.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr std::nullopt_t _ = std::nullopt;

struct LineCase
{
    const char* name;
    const char* line;
    StoredColumnWidths expected;
};

class ColumnWidthsLine : public ::testing::TestWithParam<LineCase>
{};

TEST_P(ColumnWidthsLine, SetsOnlyTheColumnsItHolds)
{
    EXPECT_EQ(ColumnWidthsFile::parseLine(QString::fromLatin1(GetParam().line)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnWidthsLine,
    ::testing::Values(
        LineCase{"Nine",
                 "2610,2610.5,2000,1999.25,1000,1000,900,800,1500",
                 {2610, 2610.5, 2000, 1999.25, 1000, 1000, 900, 800, 1500}},
        LineCase{"Five", "100,200,300,400,500", {100, 200, 300, 400, 500, _, _, _, _}},
        LineCase{"Ten", "1,2,3,4,5,6,7,8,9,10", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, LineCase{"Empty", "", {}},
        LineCase{"NotANumber", "100,wide,300,,500,6x,700,800,-5", {100, _, 300, _, 500, _, 700, 800, _}},
        // Fractions are kept to single precision, as the list stores them.
        LineCase{"SinglePrecision", "0.1,1234.567891", {double(0.1f), double(1234.567891f), _, _, _, _, _, _, _}}),
    [](const auto& info) { return info.param.name; });

class ColumnWidthsFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("config.cfg")); }
    void writeRaw(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readRaw() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(ColumnWidthsFileTest, MissingFileChangesNothing)
{
    EXPECT_EQ(ColumnWidthsFile(path()).read(), StoredColumnWidths{});
}

TEST_F(ColumnWidthsFileTest, OnlyTheFirstLineIsRead)
{
    writeRaw("10,20,30\r\n1,2,3,4,5,6,7,8,9\r\n");
    EXPECT_EQ(ColumnWidthsFile(path()).read(), (StoredColumnWidths{10, 20, 30, _, _, _, _, _, _}));
}

TEST_F(ColumnWidthsFileTest, WritesExactlyOneLineOfNineNumbersUnderACommaDecimalLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    writeRaw("1,2,3\r\nold second line\r\nand a third\r\n");

    const ColumnWidths widths = {2610.25, 2610.5, 1999.75, 0.5, 1000, 1000, 1000, 1000, 1500.5};
    ASSERT_TRUE(ColumnWidthsFile(path()).write(widths));
    QLocale::setDefault(before);

    const QByteArray bytes = readRaw();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1);
    const QList<QByteArray> fields = bytes.trimmed().split(',');
    ASSERT_EQ(fields.size(), kStoredColumnCount);
    EXPECT_EQ(fields[0], QByteArray("2610.25"));
    EXPECT_EQ(fields[8], QByteArray("1501")); // the last column is rounded
    const StoredColumnWidths back = ColumnWidthsFile(path()).read();
    for (int k = 0; k < kStoredColumnCount - 1; ++k)
        EXPECT_EQ(back[k], std::optional<double>(widths[k])) << k;
}

TEST_F(ColumnWidthsFileTest, WritingLeavesNoTemporaryFileBehind)
{
    ASSERT_TRUE(ColumnWidthsFile(path()).write({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("config.cfg")});
}

TEST_F(ColumnWidthsFileTest, UnwritableFolderReportsFailureAndKeepsNothingHalfWritten)
{
    const ColumnWidthsFile file(m_dir.filePath(QStringLiteral("no-such-folder/config.cfg")));
    EXPECT_FALSE(file.write({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(file.read(), StoredColumnWidths{});
}

TEST(ColumnWidthsFileLocation, IsConfigCfgInTheGivenFolder)
{
    EXPECT_EQ(QDir::fromNativeSeparators(ColumnWidthsFile::inFolder(QStringLiteral("/opt/zopra")).filePath()),
              QStringLiteral("/opt/zopra/config.cfg"));
}

} // namespace
