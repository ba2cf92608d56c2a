#include "cli/TerminalTransferHost.h"

#include "QtPrinters.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// The terminal's question about a file that is already there: it names the
// whole path and both files, as the window's question does, so that the
// user knows which file would be replaced by what.
TEST(TerminalExistingQuestionTest, NamesTheWholePathAndBothFiles)
{
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    QString answers = QStringLiteral("n\n");
    QString written;
    QTextStream input(&answers);
    QTextStream err(&written);
    TerminalTransferHost host(uiText, input, err, false, [] { return qint64(0); });

    ExistingFile file;
    file.fileName = QStringLiteral("Low Tide.mp3");
    file.path = QStringLiteral("/music/out/The Lanterns/Harbour Lights/Low Tide.mp3");
    file.size = 5'000'000;
    file.modified = QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC);
    file.songSize = 4'000'000;

    EXPECT_EQ(host.askExisting(file), ExistingFileAnswer::No);

    const QStringList lines = written.split(u'\n');
    ASSERT_GE(lines.size(), 4) << written.toStdString();
    EXPECT_EQ(lines[0], uiText[Text::FileExistsQuestion]);
    EXPECT_EQ(lines[1].trimmed(), file.path);
    EXPECT_EQ(lines[2].trimmed(), file.existingFacts(uiText));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("4.77 MB"))) << lines[2].toStdString();
    EXPECT_EQ(lines[3].trimmed(), file.songFacts(uiText));
    // The song's time is not known: the line says so rather than invent one.
    EXPECT_TRUE(lines[3].endsWith(u'?')) << lines[3].toStdString();
}

} // namespace
