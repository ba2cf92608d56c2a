#include "ui/CopyErrorDialog.h"

#include "QtPrinters.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kPath = QStringLiteral("/home/ann/Music/A very long artist name/A very long album name/Rockaway.mp3");

ExistingFile rockaway()
{
    ExistingFile file;
    file.fileName = QStringLiteral("Rockaway.mp3");
    file.path = kPath;
    file.size = 5 * 1024 * 1024;
    file.modified = QDateTime(QDate(2024, 3, 1), QTime(9, 30));
    file.songSize = 2560;
    file.songModified = QDateTime(QDate(2019, 7, 14), QTime(18, 5));
    return file;
}

class ExistingFileQuestion : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override { m_text.SetLanguage(QString::fromLatin1(GetParam())); }
    QString label(const CopyErrorDialog& window, const char* name) const
    {
        const QLabel* found = window.findChild<QLabel*>(QString::fromLatin1(name));
        return found ? found->text() : QStringLiteral("<none>");
    }

    UiText m_text;
};

// The whole path and both files' sizes and times are there to be read, the
// question keeps its text, and nothing can be edited.
TEST_P(ExistingFileQuestion, ShowsThePathAndBothFiles)
{
    CopyErrorDialog window(m_text, rockaway());
    window.show();

    EXPECT_EQ(label(window, "Label1"), m_text[Text::FileExistsQuestion]);
    EXPECT_EQ(label(window, "lblPath"), kPath);
    const QString existing = label(window, "lblExisting");
    const QString song = label(window, "lblSong");
    EXPECT_TRUE(existing.startsWith(m_text[Text::ExistingFileFacts].section(u'%', 0, 0))) << existing.toStdString();
    EXPECT_TRUE(existing.contains(QStringLiteral("5.00 MB"))) << existing.toStdString();
    EXPECT_TRUE(existing.contains(QStringLiteral("2024")) || existing.contains(QStringLiteral("/24"))
                || existing.contains(QStringLiteral(".24")))
        << existing.toStdString();
    EXPECT_TRUE(song.contains(QStringLiteral("2.50 KB"))) << song.toStdString();
    EXPECT_TRUE(song.contains(QStringLiteral("2019")) || song.contains(QStringLiteral("/19"))
                || song.contains(QStringLiteral(".19"))) << song.toStdString();
    EXPECT_TRUE(window.findChildren<QLineEdit*>().isEmpty());

    // Every text and button lies inside the window, the buttons below the texts.
    int textBottom = 0;
    for (const QLabel* text : window.findChildren<QLabel*>()) {
        EXPECT_TRUE(window.rect().contains(text->geometry())) << text->objectName().toStdString();
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->objectName().toStdString();
        textBottom = std::max(textBottom, text->geometry().bottom());
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_TRUE(window.rect().contains(button->geometry())) << button->objectName().toStdString();
        EXPECT_GT(button->y(), textBottom);
    }
}

// The window asks, and its dates are written as the window's language writes them.
TEST_P(ExistingFileQuestion, IsTitledAsAQuestionWithDatesInTheWindowsLanguage)
{
    CopyErrorDialog window(m_text, rockaway());
    EXPECT_EQ(window.windowTitle(), m_text[Text::ExistingFileQuestionCaption]);
    EXPECT_TRUE(window.windowTitle().endsWith(u'?'));
    // 1 March 2024, as the tests' own locale (English, United States), German and Spanish write it.
    const QString language = QString::fromLatin1(GetParam());
    const QString day = language == u"german"    ? QStringLiteral("01.03.24")
                        : language == u"spanish" ? QStringLiteral("1/3/24")
                                                 : QStringLiteral("3/1/24");
    EXPECT_TRUE(label(window, "lblExisting").contains(day)) << label(window, "lblExisting").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ExistingFileQuestion, ::testing::Values("english", "german", "spanish"));

TEST(ExistingFileQuestionFacts, UnknownSizesAndTimesShowAsQuestionMarks)
{
    UiText text;
    text.SetLanguage(QStringLiteral("english"));
    ExistingFile file;
    file.fileName = QStringLiteral("a.mp3");
    file.path = QStringLiteral("/out/a.mp3");
    CopyErrorDialog window(text, file);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblExisting"))->text(),
              QStringLiteral("Existing file: ?, changed ?"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblSong"))->text(),
              QStringLiteral("Song on the iPod: ?, changed ?"));
}

struct KeyCase
{
    const char* name;
    Qt::Key key;
};

class ExistingFileQuestionKey : public ::testing::TestWithParam<KeyCase>
{};

// Enter and Escape both keep the file: No is the default, and Escape means No.
TEST_P(ExistingFileQuestionKey, KeepsTheFile)
{
    UiText text;
    text.SetLanguage(QStringLiteral("english"));
    CopyErrorDialog window(text, rockaway());
    window.show();
    QWidget* focus = window.focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QStringLiteral("XPNo"));

    QTest::keyClick(focus, GetParam().key);

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Action(), QStringLiteral("no"));
    EXPECT_EQ(window.answer(), ExistingFileAnswer::No);
}

INSTANTIATE_TEST_SUITE_P(Keys, ExistingFileQuestionKey,
                         ::testing::Values(KeyCase{"Enter", Qt::Key_Return}, KeyCase{"Escape", Qt::Key_Escape}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
