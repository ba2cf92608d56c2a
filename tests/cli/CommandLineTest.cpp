#include "ProgramRun.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An environment in which no window system can be reached.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

const QStringList kCopyOptions{QStringLiteral("--out <DIR>"),
                               QStringLiteral("--pattern <P>"),
                               QStringLiteral("--playlist <N>"),
                               QStringLiteral("--search <TEXT>"),
                               QStringLiteral("--only <ID,ID...>"),
                               QStringLiteral("--existing <ask|overwrite|skip>"),
                               QStringLiteral("--m3u"),
                               QStringLiteral("--lang <LANGUAGE>")};

struct AnswerCase
{
    const char* name;
    QStringList args;
    QStringList shown;    // texts standard output must hold
    QStringList notShown; // texts it must not hold
};

class CliAnswers : public ::testing::TestWithParam<AnswerCase>
{};

TEST_P(CliAnswers, GoToStandardOutputWithExitCode0)
{
    const ProgramRun run = runProgram(QStringLiteral(ZOPRA_CLI_PATH), GetParam().args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    for (const QString& text : GetParam().shown)
        EXPECT_TRUE(run.out.contains(text)) << text.toStdString() << " missing from\n" << run.out.toStdString();
    for (const QString& text : GetParam().notShown)
        EXPECT_FALSE(run.out.contains(text)) << text.toStdString() << " in\n" << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliAnswers,
    ::testing::Values(
        AnswerCase{
            "Help",
            {"--help"},
            {"Usage: zopra-cli", "songs", "playlists", "playlist", "make-demo", "copy", "--version", "help COMMAND"},
            {}},
        AnswerCase{"ShortHelp", {"-h"}, {"Usage: zopra-cli", "make-demo"}, {}},
        AnswerCase{"HelpCommandAlone", {"help"}, {"Usage: zopra-cli", "make-demo"}, {}},
        AnswerCase{
            "HelpCopy", {"help", "copy"}, QStringList{"Usage: zopra-cli copy ROOT --out DIR"} + kCopyOptions, {}},
        AnswerCase{"CopyHelp", {"copy", "--help"}, QStringList{"Usage: zopra-cli copy ROOT"} + kCopyOptions, {}},
        AnswerCase{"HelpPlaylist",
                   {"help", "playlist"},
                   {"Usage: zopra-cli playlist ROOT N", "--lang <LANGUAGE>", "--help"},
                   {"--out", "--m3u", "make-demo"}},
        AnswerCase{"HelpMakeDemo", {"help", "make-demo"}, {"Usage: zopra-cli make-demo DIR", "--lang"}, {"--out"}},
        // Help wins over the missing ROOT.
        AnswerCase{"SongsHelpWithoutRoot", {"songs", "-h"}, {"Usage: zopra-cli songs ROOT"}, {"--out"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliVersion, NamesTheVersionAndTheBuild)
{
    for (const char* option : {"--version", "-v"}) {
        const ProgramRun run = runProgram(QStringLiteral(ZOPRA_CLI_PATH), {QString::fromLatin1(option)});
        EXPECT_EQ(run.exitCode, 0);
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^zopra-cli \\d+\\.\\d+\\.\\d+ \\(build (\\d+)\\)\\n$")).match(run.out);
        ASSERT_TRUE(match.hasMatch()) << run.out.toStdString();
        EXPECT_EQ(match.captured(1).toInt(), ZOPRA_BUILD_NUMBER);
    }
}

TEST(CliHelp, HelpCommandAndCommandHelpAgree)
{
    for (const char* command : {"songs", "playlists", "playlist", "make-demo", "copy"}) {
        const ProgramRun viaHelp =
            runProgram(QStringLiteral(ZOPRA_CLI_PATH), {QStringLiteral("help"), QString::fromLatin1(command)});
        const ProgramRun viaOption =
            runProgram(QStringLiteral(ZOPRA_CLI_PATH), {QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(viaHelp.exitCode, 0) << command;
        EXPECT_EQ(viaHelp.out, viaOption.out) << command;
    }
}

// Every option a command's help lists is described in the manual page.
TEST(CliHelp, TheManualPageDescribesEveryOption)
{
    QFile page(QStringLiteral(ZOPRA_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString text = QString::fromUtf8(page.readAll());
    const QRegularExpression optionName(QStringLiteral("^  (?:-\\w, )?--([a-z0-9-]+)"),
                                        QRegularExpression::MultilineOption);
    for (const char* command : {"songs", "playlists", "playlist", "make-demo", "copy"}) {
        const ProgramRun run =
            runProgram(QStringLiteral(ZOPRA_CLI_PATH), {QStringLiteral("help"), QString::fromLatin1(command)});
        ASSERT_EQ(run.exitCode, 0) << command;
        qsizetype found = 0;
        for (const QRegularExpressionMatch& match : optionName.globalMatch(run.out)) {
            ++found;
            EXPECT_TRUE(text.contains(QStringLiteral("\\-\\-") + match.captured(1)))
                << command << " --" << match.captured(1).toStdString();
        }
        EXPECT_GE(found, 2) << command; // --lang and --help at least
    }
}

// The window program has its own page, which describes each of its options.
TEST(WindowProgramHelp, TheManualPageDescribesEveryOption)
{
    QFile page(QStringLiteral(ZOPRA_WINDOW_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral(".TH ZOPRA 1 ")));
    const ProgramRun run = runProgram(QStringLiteral(ZOPRA_GUI_PATH), {QStringLiteral("--help")});
    ASSERT_EQ(run.exitCode, 0);
    const QRegularExpression optionName(QStringLiteral("^  (?:-\\w, )?--([a-z0-9-]+)"),
                                        QRegularExpression::MultilineOption);
    qsizetype found = 0;
    for (const QRegularExpressionMatch& match : optionName.globalMatch(run.out)) {
        ++found;
        QString escaped = match.captured(1);
        escaped.replace(u'-', QStringLiteral("\\-"));
        EXPECT_TRUE(text.contains(QStringLiteral("\\-\\-") + escaped)) << "--" << match.captured(1).toStdString();
    }
    EXPECT_GE(found, 5) << run.out.toStdString(); // help, version, ipod, demo, update-server
}

struct RefusalCase
{
    const char* name;
    QStringList args;   // "@DIR" is an empty temporary folder
    const char* prefix; // how the one error line starts
    const char* named;  // what it must mention
};

class CliRefusals : public ::testing::TestWithParam<RefusalCase>
{};

TEST_P(CliRefusals, GiveOneLineOnStandardErrorAndExitCode2)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList args = GetParam().args;
    args.replaceInStrings(QStringLiteral("@DIR"), dir.path());
    const ProgramRun run = runProgram(QStringLiteral(ZOPRA_CLI_PATH), args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.startsWith(QString::fromLatin1(GetParam().prefix))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromLatin1(GetParam().named))) << run.errors.toStdString();
    // Nothing was written for a refused command.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliRefusals,
    ::testing::Values(
        RefusalCase{"UnknownProgramOption", {"--bogus"}, "zopra-cli: ", "--bogus"},
        RefusalCase{"UnknownShortOption", {"-x", "songs"}, "zopra-cli: ", "-x"},
        RefusalCase{"UnknownCommandOption", {"songs", "@DIR", "--bogus"}, "zopra-cli songs: ", "--bogus"},
        RefusalCase{"UnknownMakeDemoOption", {"make-demo", "@DIR/demo", "--fast"}, "zopra-cli make-demo: ", "--fast"},
        RefusalCase{"FlagWithAValue", {"copy", "@DIR", "--out", "@DIR/out", "--m3u=yes"}, "zopra-cli copy: ", "--m3u"},
        RefusalCase{"ValueMissing", {"copy", "@DIR", "--pattern"}, "zopra-cli copy: ", "--pattern"},
        RefusalCase{"HelpForAnUnknownCommand", {"help", "dance"}, "zopra-cli help: ", "dance"},
        RefusalCase{"HelpForTwoCommands", {"help", "songs", "copy"}, "zopra-cli help: ", "copy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuiCommandLine, HelpAndVersionNeedNoDisplay)
{
    ProgramRun run = runProgram(QStringLiteral(ZOPRA_GUI_PATH), {QStringLiteral("--help")}, {}, withoutDisplay());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    for (const char* option : {"--help", "--version", "--ipod <DIR>", "--demo", "--update-server <url>"})
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option << " missing from\n"
                                                                   << run.out.toStdString();

    run = runProgram(QStringLiteral(ZOPRA_GUI_PATH), {QStringLiteral("--version")}, {}, withoutDisplay());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^zopra \\d+\\.\\d+\\.\\d+ \\(build (\\d+)\\)\\n$")).match(run.out);
    ASSERT_TRUE(match.hasMatch()) << run.out.toStdString();
    EXPECT_EQ(match.captured(1).toInt(), ZOPRA_BUILD_NUMBER);
}

TEST(GuiCommandLine, AnUnknownOptionGivesOneLineAndExitCode2)
{
    QTemporaryDir runtime; // private to the user, as Qt wants it
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Qt's own options are left to Qt.
    const ProgramRun run =
        runProgram(QStringLiteral(ZOPRA_GUI_PATH),
                   {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--bogus")}, {}, environment);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(run.errors, QStringLiteral("zopra: unknown option --bogus\n"));
}

} // namespace
