#include "transfer/OutputPath.h"
#include "QtPrinters.h"
#include "transfer/PathPlatform.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct CleanCase
{
    const char16_t* input;
    bool isPath;
    const char16_t* expected;
};

class EnsureValidFileStringTest : public ::testing::TestWithParam<CleanCase>
{};

TEST_P(EnsureValidFileStringTest, CleansAsAName_OrAsAPath)
{
    QString text = QString::fromUtf16(GetParam().input);
    OutputPath::ensureValidFileString(text, GetParam().isPath);
    EXPECT_EQ(text, QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnsureValidFileStringTest,
    ::testing::Values(CleanCase{u"Vol. 2: Live?", false, u"Vol 2 Live"}, CleanCase{u"Up/Down", false, u"UpDown"},
                      CleanCase{u"AC\\DC", false, u"AC\\DC"}, CleanCase{u"a<b>c|d\"e*f", false, u"abcdef"},
                      CleanCase{u"tab\there\x01"
                                u"end\x1f",
                                false, u"tab_here_end_"},
                      CleanCase{u"Bj\u00f6rk \u2013 J\u00f3ga \u65e5\u672c \U0001F3B5", false,
                                u"Bj\u00f6rk \u2013 J\u00f3ga \u65e5\u672c \U0001F3B5"},
                      CleanCase{u"space\u00a0and\u007f", false, u"space\u00a0and_"},
                      CleanCase{u"c1\u0080\u0085\u009f\u00a0", false, u"c1___\u00a0"},
                      CleanCase{u"D:\\My.Music\\", true, u"D:\\My.Music\\"},
                      CleanCase{u"D:\\So*ngs\\", true, u"D:\\Songs\\"},
                      CleanCase{u"/home/u/Mu?sic.d\\", true, u"/home/u/Music.d\\"}, CleanCase{u"", false, u""}));

struct FolderCase
{
    const char* name;
    const char16_t* box;
    const char16_t* anyCharacter; // where "?*<>|" and double quotes are legal in a folder name
    const char16_t* cleaned;      // where they are not
};

class PrepareOutputFolderTest : public ::testing::TestWithParam<FolderCase>
{};

TEST_P(PrepareOutputFolderTest, TrimsClosesAndCleansOnlyWhereTheFolderCannotBeUsedAsChosen)
{
    const QString box = QString::fromUtf16(GetParam().box);
    EXPECT_EQ(OutputPath::prepareOutputFolder(box, PathPlatform{.folderTakesAnyCharacter = true}),
              QString::fromUtf16(GetParam().anyCharacter));
    EXPECT_EQ(OutputPath::prepareOutputFolder(box, PathPlatform{.folderTakesAnyCharacter = false}),
              QString::fromUtf16(GetParam().cleaned));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareOutputFolderTest,
    ::testing::Values(FolderCase{"Trimmed", u"  D:\\My.Music  ", u"D:\\My.Music\\", u"D:\\My.Music\\"},
                      FolderCase{"Star", u"D:\\So*ngs", u"D:\\So*ngs\\", u"D:\\Songs\\"},
                      FolderCase{"Bar", u"/home/u/Rock|Pop", u"/home/u/Rock|Pop\\", u"/home/u/RockPop\\"},
                      FolderCase{"QuotesQuestionAngles", u"/m/\"What?\" <1>", u"/m/\"What?\" <1>\\", u"/m/What 1\\"},
                      FolderCase{"ControlCharacter", u"\t/out", u"\t/out\\", u"_/out\\"},
                      FolderCase{"DriveRoot", u"D:\\", u"D:\\", u"D:\\"},
                      FolderCase{"Plain", u"/home/u/Music", u"/home/u/Music\\", u"/home/u/Music\\"},
                      FolderCase{"ClosedBySlash", u"/media/x/", u"/media/x/", u"/media/x/"},
                      FolderCase{"FileSystemRoot", u"/", u"/", u"/"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExtensionCase
{
    const char16_t* sourcePath;
    const char16_t* expected;
};

class SourceExtensionTest : public ::testing::TestWithParam<ExtensionCase>
{};

TEST_P(SourceExtensionTest, TakesFromTheLastDotAtMostTenCharacters)
{
    EXPECT_EQ(OutputPath::sourceExtension(QString::fromUtf16(GetParam().sourcePath)),
              QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SourceExtensionTest,
                         ::testing::Values(ExtensionCase{u"\\iPod_Control\\Music\\F00\\ABCD.mp3", u".mp3"},
                                           ExtensionCase{u"\\iPod_Control\\Music\\F00\\x.abcdefghijkl", u".abcdefghi"},
                                           ExtensionCase{u"\\a.b\\c.d.M4A", u".M4A"},
                                           ExtensionCase{u"\\iPod_Control\\Music\\F00\\NODOT", u""},
                                           ExtensionCase{u"\\F00\\trailing.", u"."},
                                           ExtensionCase{u"\\iPod_Control\\Music\\F00\\Y.ssh\\rc", u""},
                                           ExtensionCase{u"\\iPod_Control/Music/F00/Y.ssh/rc", u""},
                                           ExtensionCase{u"\\F00\\Y.ssh:rc", u""},
                                           ExtensionCase{u"\\F00/a.b/c.ogg", u".ogg"},
                                           ExtensionCase{u"\\F00\\x.m\x01p\x1f", u".m_p_"}));

struct BuildCase
{
    const char* name;
    SongRow row;
    const char16_t* pattern;
    const char16_t* filePath;
    const char16_t* folderForLog;
};

SongRow row(const char16_t* title, const char16_t* artist, const char16_t* album, const char16_t* track = u"",
            const char16_t* year = u"", const char16_t* genre = u"")
{
    SongRow r;
    r.ticked = true;
    r.Title = QString::fromUtf16(title);
    r.Artist = QString::fromUtf16(artist);
    r.Album = QString::fromUtf16(album);
    r.Track = QString::fromUtf16(track);
    r.Year = QString::fromUtf16(year);
    r.Genre = QString::fromUtf16(genre);
    return r;
}

SongRow withComposer(SongRow r, const char16_t* composer)
{
    r.Composer = QString::fromUtf16(composer);
    return r;
}

// A title of one letter with so many marks that it takes more bytes than a
// name may: cutting it leaves nothing.
SongRow oneOverlongGrapheme()
{
    SongRow r = row(u"", u"A", u"B");
    r.Title = u'e' + QString(200, QChar(0x0301));
    return r;
}

class BuildFilePathTest : public ::testing::TestWithParam<BuildCase>
{};

TEST_P(BuildFilePathTest, ExpandsSqueezesAndCleans)
{
    const BuildCase& c = GetParam();
    const OutputPath::BuiltPath built =
        OutputPath::buildFilePath(c.row, QString::fromUtf16(c.pattern), QStringLiteral("D:\\Music\\"),
                                  QStringLiteral("Unknown"), QStringLiteral(".mp3"));
    EXPECT_EQ(built.filePath, QString::fromUtf16(c.filePath));
    EXPECT_EQ(built.FolderForLog, QString::fromUtf16(c.folderForLog));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildFilePathTest,
    ::testing::Values(
        BuildCase{"TrimmedColumns", row(u"Song One", u" The Band ", u"First Album"), u"%a\\%b\\%t",
                  u"D:\\Music\\The Band\\First Album\\Song One", u"D:\\Music\\The Band\\First Album\\"},
        BuildCase{"NoArtistNoAlbum", row(u" Song ", u"", u""), u"%a\\%b\\%t", u"D:\\Music\\Unknown\\ Song ",
                  u"D:\\Music\\"},
        BuildCase{"NoArtistNoAlbumIgnoresPattern", row(u"Intro", u"", u""), u"%n - %t", u"D:\\Music\\Unknown\\Intro",
                  u"D:\\Music\\"},
        BuildCase{"BlankArtistIsNotEmpty", row(u"Song", u"   ", u""), u"%a\\%b\\%t", u"D:\\Music\\_\\_\\Song",
                  u"D:\\Music\\\\\\"},
        BuildCase{"OnlyAlbumEmpty", row(u"Song", u"Artist", u""), u"%a\\%b\\%t", u"D:\\Music\\Artist\\_\\Song",
                  u"D:\\Music\\Artist\\\\"},
        BuildCase{"DotsColonsQuestion", row(u"Vol. 2: Live?", u"A", u"B"), u"%t", u"D:\\Music\\Vol 2 Live",
                  u"D:\\Music\\"},
        BuildCase{"TrackAndDotInPattern", row(u"Intro", u"A", u"B", u"03"), u"%n. %t", u"D:\\Music\\03 Intro",
                  u"D:\\Music\\03. "},
        BuildCase{"SlashInTagMakesNoFolder", row(u"T", u"Up/Down", u"B"), u"%a\\%t", u"D:\\Music\\UpDown\\T",
                  u"D:\\Music\\Up/Down\\"},
        BuildCase{"BackslashInTagMakesAFolder", row(u"T", u"AC\\DC", u"B"), u"%a\\%t", u"D:\\Music\\AC\\DC\\T",
                  u"D:\\Music\\AC\\DC\\"},
        BuildCase{"BlanksBesideSeparatorsGo", row(u"Title", u"Artist", u"B"), u"%a  \\  %t",
                  u"D:\\Music\\Artist\\Title", u"D:\\Music\\Artist  \\  "},
        BuildCase{"InnerBlanksStay", row(u"Title", u"Artist", u"B"), u"%a - %t", u"D:\\Music\\Artist - Title",
                  u"D:\\Music\\Artist - "},
        BuildCase{"DoubleBlanksSqueezed", row(u"Two  Spaces", u"A", u"B"), u"%t", u"D:\\Music\\Two Spaces",
                  u"D:\\Music\\"},
        BuildCase{"ControlCharacter",
                  row(u"a\x07"
                      u"b",
                      u"A", u"B"),
                  u"%t", u"D:\\Music\\a_b", u"D:\\Music\\"},
        BuildCase{"LaterTokenInsideValueStays", row(u"Best of %y", u"A", u"B", u"", u"1999"), u"%t",
                  u"D:\\Music\\Best of %y", u"D:\\Music\\"},
        BuildCase{"PercentBeforeATokenLetterInAValue", withComposer(row(u"100%cotton", u"A", u"B"), u"Bach"),
                  u"%t - %c", u"D:\\Music\\100%cotton - Bach", u"D:\\Music\\ - Bach"},
        BuildCase{"SlashInPatternSeparatesFolders", row(u"T", u"A", u"B"), u"%a/%b/%t", u"D:\\Music\\A\\B\\T",
                  u"D:\\Music\\A\\B\\"},
        BuildCase{"SlashInTagStaysNoFolderBesideSlashInPattern", row(u"T", u"AC/DC", u"B"), u"%a/%t",
                  u"D:\\Music\\ACDC\\T", u"D:\\Music\\AC/DC\\"},
        BuildCase{"EarlierTokenInsideValueStays", row(u"T", u"A", u"Plus %a"), u"%b", u"D:\\Music\\Plus %a",
                  u"D:\\Music\\Plus %a"},
        BuildCase{"UpperCaseTokensAreLiteral", row(u"T", u"A", u"B"), u"%A\\%t", u"D:\\Music\\%A\\T",
                  u"D:\\Music\\%A\\"},
        BuildCase{"AllTokens", row(u"T", u"A", u"B", u"07", u"2001", u"Rock"), u"%g\\%y\\%a\\%b\\%n %t",
                  u"D:\\Music\\Rock\\2001\\A\\B\\07 T", u"D:\\Music\\Rock\\2001\\A\\B\\07 "},
        BuildCase{
            "UnicodeTitles", row(u"J\u00f3ga \u2013 \u65e5\u672c\u8a9e \U0001F3B5", u"Bj\u00f6rk", u"Homog\u00e9nic"),
            u"%a\\%b\\%t", u"D:\\Music\\Bj\u00f6rk\\Homog\u00e9nic\\J\u00f3ga \u2013 \u65e5\u672c\u8a9e \U0001F3B5",
            u"D:\\Music\\Bj\u00f6rk\\Homog\u00e9nic\\"},
        BuildCase{"DotsCannotClimb", row(u"..\\..\\etc", u"..", u".."), u"%a\\%b\\%t", u"D:\\Music\\_\\_\\_\\_\\etc",
                  u"D:\\Music\\..\\..\\"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HiddenCase
{
    const char* name;
    SongRow row;
    const char16_t* pattern;
    const char16_t* dotHides;   // file path where a leading "." hides a name
    const char16_t* dotIsPlain; // file path where it does not
};

class HiddenNameTest : public ::testing::TestWithParam<HiddenCase>
{};

// The extension follows the file path, so an empty file name would leave a
// name made only of the extension.
TEST_P(HiddenNameTest, AnEmptyFileNameGetsAnUnderscoreWhereALeadingDotHides)
{
    const HiddenCase& c = GetParam();
    auto build = [&c](bool dotHides) {
        return OutputPath::buildFilePath(c.row, QString::fromUtf16(c.pattern), QStringLiteral("D:\\Music\\"),
                                         QStringLiteral("Unknown"), QStringLiteral(".mp3"),
                                         PathPlatform{.leadingDotHides = dotHides})
            .filePath;
    };
    EXPECT_EQ(build(true), QString::fromUtf16(c.dotHides));
    EXPECT_EQ(build(false), QString::fromUtf16(c.dotIsPlain));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenNameTest,
    ::testing::Values(
        HiddenCase{"TitleOfDots", row(u"...", u"A", u"B"), u"%a\\%b\\%t", u"D:\\Music\\A\\B\\_", u"D:\\Music\\A\\B\\"},
        HiddenCase{"TitleOfRemovedCharacters", row(u" ?:* ", u"A", u"B"), u"%t", u"D:\\Music\\_", u"D:\\Music\\"},
        HiddenCase{"UnknownWithTitleOfDots", row(u"..", u"", u""), u"%t", u"D:\\Music\\Unknown\\_",
                   u"D:\\Music\\Unknown\\"},
        HiddenCase{"EmptyPattern", row(u"T", u"A", u"B"), u"", u"D:\\Music\\_", u"D:\\Music\\"},
        HiddenCase{"PatternEndingInASeparator", row(u"T", u"A", u"B"), u"%a\\", u"D:\\Music\\A\\_", u"D:\\Music\\A\\"},
        HiddenCase{"TitleStartingWithADotLosesTheDot", row(u".hidden", u"A", u"B"), u"%t", u"D:\\Music\\hidden",
                   u"D:\\Music\\hidden"},
        HiddenCase{"TitleOfOneGraphemeOverTheLimit", oneOverlongGrapheme(), u"%a\\%t", u"D:\\Music\\A\\_",
                   u"D:\\Music\\A\\_"},
        HiddenCase{"EmptyFolderLevelBecomesAnUnderscore", row(u"Song", u"Artist", u""), u"%a\\%b\\%t",
                   u"D:\\Music\\Artist\\_\\Song", u"D:\\Music\\Artist\\_\\Song"},
        HiddenCase{"LeadingSeparatorInAValue", row(u"Mix", u"\\", u"\\"), u"%a\\%b\\%t", u"D:\\Music\\_\\_\\_\\_\\Mix",
                   u"D:\\Music\\_\\_\\_\\_\\Mix"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VisibleName, AnEmptyNameOrOneStartingWithADotGetsAnUnderscoreWhereALeadingDotHides)
{
    const PathPlatform hides{.leadingDotHides = true};
    const PathPlatform plain{.leadingDotHides = false};
    EXPECT_EQ(OutputPath::visibleName(QString(), QStringLiteral(".m3u"), hides), QStringLiteral("_"));
    EXPECT_EQ(OutputPath::visibleName(QStringLiteral(".x"), QString(), hides), QStringLiteral("_.x"));
    EXPECT_EQ(OutputPath::visibleName(QString(), QString(), hides), QStringLiteral("_"));
    EXPECT_EQ(OutputPath::visibleName(QStringLiteral("Mix"), QStringLiteral(".m3u"), hides), QStringLiteral("Mix"));
    EXPECT_EQ(OutputPath::visibleName(QString(), QStringLiteral(".m3u"), plain), QString());
}

// The album artist, composer and disc tokens come after the six column
// tokens, trimmed and cleaned as they are.
SongRow creditedRow(const char16_t* albumArtist, const char16_t* composer, qint32 disc)
{
    SongRow r = row(u"Title", u" Artist ", u"Album", u"03", u"2001", u"Rock");
    r.AlbumArtist = QString::fromUtf16(albumArtist);
    r.Composer = QString::fromUtf16(composer);
    r.disc = disc;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    CreditTokens, BuildFilePathTest,
    ::testing::Values(
        BuildCase{"AlbumArtist", creditedRow(u" Various Artists ", u"", 0), u"%r\\%b\\%t",
                  u"D:\\Music\\Various Artists\\Album\\Title", u"D:\\Music\\Various Artists\\Album\\"},
        BuildCase{"AlbumArtistFallsBackToArtist", creditedRow(u"", u"", 0), u"%r\\%t", u"D:\\Music\\Artist\\Title",
                  u"D:\\Music\\Artist\\"},
        BuildCase{"BlankAlbumArtistIsNotEmpty", creditedRow(u"  ", u"", 0), u"%r-%t", u"D:\\Music\\-Title",
                  u"D:\\Music\\-"},
        BuildCase{"Composer", creditedRow(u"", u" J. S. Bach? ", 0), u"%c\\%t", u"D:\\Music\\J S Bach\\Title",
                  u"D:\\Music\\J. S. Bach?\\"},
        BuildCase{"Disc", creditedRow(u"", u"", 2), u"%d-%n %t", u"D:\\Music\\2-03 Title", u"D:\\Music\\2-03 "},
        BuildCase{"NoDiscLeavesAnUnderscoreFolder", creditedRow(u"", u"", 0), u"%a\\%d\\%t",
                  u"D:\\Music\\Artist\\_\\Title", u"D:\\Music\\Artist\\\\"},
        BuildCase{"ATokenInAValueStays", row(u"Side %d", u"A", u"B"), u"%t", u"D:\\Music\\Side %d", u"D:\\Music\\"},
        BuildCase{"EveryToken", creditedRow(u"VA", u"Bach", 1), u"%r\\%c\\%d\\%a\\%b\\%g\\%y\\%n %t",
                  u"D:\\Music\\VA\\Bach\\1\\Artist\\Album\\Rock\\2001\\03 Title",
                  u"D:\\Music\\VA\\Bach\\1\\Artist\\Album\\Rock\\2001\\03 "}),
    [](const auto& info) { return std::string(info.param.name); });

// Names Windows keeps for devices, and folder names ending in blanks, are
// made safe on every output, as NTFS refuses them wherever it is mounted.
INSTANTIATE_TEST_SUITE_P(
    WindowsNames, BuildFilePathTest,
    ::testing::Values(BuildCase{"DeviceTitle", row(u"CON", u"A", u"B"), u"%t", u"D:\\Music\\CON_", u"D:\\Music\\"},
                      BuildCase{"DeviceInAnyCase", row(u"nul", u"A", u"B"), u"%t", u"D:\\Music\\nul_", u"D:\\Music\\"},
                      BuildCase{"DeviceFolders", row(u"com9", u" aux ", u"LPT1"), u"%a\\%b\\%t",
                                u"D:\\Music\\aux_\\LPT1_\\com9_", u"D:\\Music\\aux\\LPT1\\"},
                      BuildCase{"DeviceWithAnExtensionLeftByCleaning", row(u"Prn.", u"A", u"B"), u"%t",
                                u"D:\\Music\\Prn_", u"D:\\Music\\"},
                      BuildCase{"DeviceBesideBlanks", row(u"x", u"A", u"B"), u"AUX \\ %t", u"D:\\Music\\AUX_\\x",
                                u"D:\\Music\\AUX \\ "},
                      BuildCase{"PortZeroAndSuperscript", row(u"LPT\u00b2", u"COM0", u"B"), u"%a\\%t",
                                u"D:\\Music\\COM0_\\LPT\u00b2_", u"D:\\Music\\COM0\\"},
                      BuildCase{"UnknownFolderWithADeviceTitle", row(u"PRN", u"", u""), u"%t",
                                u"D:\\Music\\Unknown\\PRN_", u"D:\\Music\\"},
                      BuildCase{"LongerNamesAreNoDevices", row(u"CONSOLE", u"COM10", u"LPT"), u"%a\\%b\\%t",
                                u"D:\\Music\\COM10\\LPT\\CONSOLE", u"D:\\Music\\COM10\\LPT\\"},
                      BuildCase{"FolderLosesTrailingBlanks", row(u" Song \\x", u"", u""), u"%t",
                                u"D:\\Music\\Unknown\\ Song\\x", u"D:\\Music\\"},
                      BuildCase{"FolderOfBlanksBecomesAnUnderscore", row(u"  \\x", u"", u""), u"%t",
                                u"D:\\Music\\Unknown\\_\\x", u"D:\\Music\\"},
                      BuildCase{"DeviceFolderWithTrailingBlanks", row(u"nul  \\x", u"", u""), u"%t",
                                u"D:\\Music\\Unknown\\nul_\\x", u"D:\\Music\\"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotDeviceName, MarksTheNameBeforeItsFirstDot)
{
    const struct
    {
        const char16_t* name;
        const char16_t* safe;
    } cases[] = {{u"con.mp3", u"con_.mp3"},
                 {u"nul .txt", u"nul_ .txt"},
                 {u"Aux.tar.gz", u"Aux_.tar.gz"},
                 {u"CONIN$", u"CONIN$_"},
                 {u"conout$.m3u", u"conout$_.m3u"},
                 {u"COM\u00b9", u"COM\u00b9_"},
                 {u"com1.", u"com1_."},
                 {u"CON_", u"CON_"},
                 {u"icon", u"icon"},
                 {u".con", u".con"},
                 {u"", u""},
                 {u"COM\u2074", u"COM\u2074"}};
    for (const auto& c : cases)
        EXPECT_EQ(OutputPath::notDeviceName(QString::fromUtf16(c.name)), QString::fromUtf16(c.safe))
            << QString::fromUtf16(c.name).toStdString();
}

TEST(BuildFilePathLimits, AFolderNameCutBeforeABlankLosesTheBlank)
{
    SongRow r = row(u"T", u"", u"B");
    r.Artist = QString(254, u'a') + QStringLiteral(" b");
    const QString filePath = OutputPath::buildFilePath(r, QStringLiteral("%a\\%t"), QStringLiteral("/o\\"),
                                                       QStringLiteral("U"), QStringLiteral(".mp3"))
                                 .filePath;
    EXPECT_EQ(filePath, QStringLiteral("/o\\") + QString(254, u'a') + QStringLiteral("\\T"));
}

TEST(BuildFilePathLimits, TraversalInEveryColumnStaysInsideTheOutputFolder)
{
    const QStringList hostile = {QStringLiteral(".."),     QStringLiteral("..\\..\\.."), QStringLiteral("../../x"),
                                 QStringLiteral("\\..\\"), QStringLiteral(". ."),        QStringLiteral("..:..")};
    for (const QString& value : hostile) {
        SongRow r;
        r.Title = r.Artist = r.Album = r.Genre = r.Track = r.Year = value;
        const QString built =
            OutputPath::buildFilePath(r, QStringLiteral("%a\\%b\\%g\\%y\\%n\\%t"), QStringLiteral("/out\\"),
                                      QStringLiteral("Unknown"), QStringLiteral(".mp3"))
                .filePath
            + QStringLiteral(".mp3");
        EXPECT_TRUE(OutputPath::isInsideFolder(built, QStringLiteral("/out\\"))) << built.toStdString();
        EXPECT_FALSE(built.contains(QStringLiteral(".."))) << built.toStdString();
    }
}

TEST(BuildFilePathLimits, LongComponentsAreCutToTheFileSystemLimitAtCharacterBoundaries)
{
    SongRow r;
    r.Artist = QString(300, u'a');
    r.Album = QString(200, QChar(0x00e9)); // two bytes each
    for (int i = 0; i < 100; ++i)
        r.Title += QStringLiteral("\U0001F3B5"); // four bytes, a surrogate pair
    const QString extension = QStringLiteral(".mp3");
    const QString filePath = OutputPath::buildFilePath(r, QStringLiteral("%a\\%b\\%t"), QStringLiteral("/o\\"),
                                                       QStringLiteral("U"), extension)
                                 .filePath;
    const QStringList parts = filePath.mid(3).split(u'\\');
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], QString(255, u'a'));
    EXPECT_EQ(parts[1], QString(127, QChar(0x00e9)));
    EXPECT_EQ(QFile::encodeName(parts[2] + extension).size(), 4 * 62 + 4);
    EXPECT_TRUE(r.Title.startsWith(parts[2]));
    EXPECT_FALSE(parts[2].back().isHighSurrogate());
}

struct FitCase
{
    const char* name;
    QString text;
    int maxBytes;
    qsizetype expectedLength;
};

class FitNameTest : public ::testing::TestWithParam<FitCase>
{};

TEST_P(FitNameTest, KeepsWholeCharacters)
{
    const QString fitted = OutputPath::fitName(GetParam().text, GetParam().maxBytes);
    EXPECT_EQ(fitted.size(), GetParam().expectedLength);
    EXPECT_TRUE(GetParam().text.startsWith(fitted));
    EXPECT_LE(QFile::encodeName(fitted).size(), GetParam().maxBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitNameTest,
                         ::testing::Values(FitCase{"ShortStays", QStringLiteral("short"), 255, 5},
                                           FitCase{"ExactlyAtLimit", QString(255, u'x'), 255, 255},
                                           FitCase{"OneOver", QString(256, u'x'), 255, 255},
                                           FitCase{"CombiningMarkStaysWithItsLetter",
                                                   QStringLiteral("e\u0301").repeated(100), 255, 170},
                                           FitCase{"ThreeByteCharacters", QString(100, QChar(0x65e5)), 255, 85}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name is never cut to nothing: it would be written as a hidden file
// made only of its extension.
TEST(FitName, ANameWhoseFirstCharacterIsTooLongBecomesAnUnderscore)
{
    const QString overlong = u'e' + QString(200, QChar(0x0301));
    for (const auto& [text, maxBytes] :
         {std::pair{QStringLiteral("\u65e5"), 2}, std::pair{QStringLiteral("\U0001F3B5 x"), 3},
          std::pair{overlong, 255}, std::pair{overlong + QStringLiteral("tail"), 255}})
        EXPECT_EQ(OutputPath::fitName(text, maxBytes), QStringLiteral("_")) << maxBytes;
}

struct InsideCase
{
    const char* name;
    const char16_t* path;
    const char16_t* folder;
    bool inside;
};

class IsInsideFolderTest : public ::testing::TestWithParam<InsideCase>
{};

TEST_P(IsInsideFolderTest, ResolvesBothBeforeComparing)
{
    EXPECT_EQ(OutputPath::isInsideFolder(QString::fromUtf16(GetParam().path), QString::fromUtf16(GetParam().folder)),
              GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsInsideFolderTest,
                         ::testing::Values(InsideCase{"Below", u"/out\\a\\b.mp3", u"/out\\", true},
                                           InsideCase{"DoubledSeparators", u"/out\\\\\\b.mp3", u"/out\\", true},
                                           InsideCase{"ClimbsOut", u"/out\\a\\..\\..\\etc\\x", u"/out\\", false},
                                           InsideCase{"TheFolderItself", u"/out\\", u"/out\\", false},
                                           InsideCase{"SiblingWithSamePrefix", u"/outside\\x", u"/out\\", false},
                                           InsideCase{"RootFolder", u"/x.mp3", u"/", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
