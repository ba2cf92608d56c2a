#include "device/SizeText.h"
#include "device/FreeSpaceService.h"
#include "device/QtFreeSpaceService.h"
#include "settings/UiText.h"

#include "QtPrinters.h"

#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FixedFreeSpace : public FreeSpaceService
{
public:
    explicit FixedFreeSpace(std::optional<qint64> bytes) : m_bytes(bytes) {}
    std::optional<qint64> bytesFree(const QString&) const override { return m_bytes; }

private:
    std::optional<qint64> m_bytes;
};

struct FreeSpaceCase
{
    qint64 bytes;
    const char* language;
    NumberSigns signs;
    const char16_t* expected;
};

class DriveFreeSpaceTextCases : public ::testing::TestWithParam<FreeSpaceCase>
{};

TEST_P(DriveFreeSpaceTextCases, FormatsByThreshold)
{
    UiText text;
    text.SetLanguage(QString::fromLatin1(GetParam().language));
    const FixedFreeSpace service(GetParam().bytes);
    EXPECT_EQ(DriveFreeSpaceText(QStringLiteral("/music"), service, text, GetParam().signs),
              QString::fromUtf16(GetParam().expected));
}

const NumberSigns kUs{u',', u'.'};
const NumberSigns kGerman{u'.', u','};

INSTANTIATE_TEST_SUITE_P(
    Table, DriveFreeSpaceTextCases,
    ::testing::Values(FreeSpaceCase{1073741824, "english", kUs, u"1.00 GB Free"},
                      FreeSpaceCase{1073741823, "english", kUs, u"1,024 MB Free"},
                      FreeSpaceCase{13421772800, "english", kUs, u"12.50 GB Free"},
                      FreeSpaceCase{qint64(1234.567 * 1073741824.0), "english", kUs, u"1,234.57 GB Free"},
                      FreeSpaceCase{536870912, "english", kUs, u"512 MB Free"},
                      FreeSpaceCase{400000, "english", kUs, u" MB Free"}, FreeSpaceCase{0, "english", kUs, u" MB Free"},
                      FreeSpaceCase{qint64(1234.567 * 1073741824.0), "german", kGerman, u"1.234,57 GB Frei"},
                      FreeSpaceCase{536870912, "spanish", kUs, u"512 MB Libre"},
                      FreeSpaceCase{qint64(1234567) * 1073741824, "english", kUs, u"1,234,567.00 GB Free"}));

TEST(DriveFreeSpaceText, EmptyWhenTheSpaceCannotBeHad)
{
    UiText text;
    text.SetLanguage(QStringLiteral("english"));
    EXPECT_EQ(DriveFreeSpaceText(QStringLiteral("x"), FixedFreeSpace(std::nullopt), text), QString());
}

// The volume of a folder is looked up in the system's mount table, which a
// chroot or a bare container may lack.
TEST(QtFreeSpaceService, AsksTheNearestExistingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStorageInfo volume(dir.path());
    if (!volume.isValid() || !volume.isReady())
        GTEST_SKIP() << "the mount table names no volume for the temporary folder here (a chroot or a bare container)";

    const QtFreeSpaceService service;
    EXPECT_TRUE(service.bytesFree(dir.path()).has_value());
    EXPECT_TRUE(service.bytesFree(dir.path() + QStringLiteral("/not/yet/made")).has_value());
}

TEST(QtFreeSpaceService, GivesNothingForAnEmptyOrRelativePath)
{
    const QtFreeSpaceService service;
    EXPECT_FALSE(service.bytesFree(QString()).has_value());
    EXPECT_FALSE(service.bytesFree(QStringLiteral("relative/folder")).has_value());
}

} // namespace
