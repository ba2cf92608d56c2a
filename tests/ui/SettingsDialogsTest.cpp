#include "ui/LinkOpener.h"
#include "ui/AboutDialog.h"
#include "ui/LanguageDialog.h"
#include "ui/UpdateQuestionDialog.h"

#include "PinnedLocale.h"
#include "QtPrinters.h"
#include "RecordingMessageBoxes.h"
#include "RecordingShellOpener.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kBuildCaption = QStringLiteral("Zopra - Build:42");

// A control lies wholly inside its window, so none of its text is cut off
// by the window's edge.
void expectInside(const QWidget* control, const QWidget* window)
{
    EXPECT_TRUE(window->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " outside " << window->objectName().toStdString();
}

void expectWindowLook(const QWidget* window)
{
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(240, 240, 224));
    EXPECT_EQ(window->font().family(), QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(window->font().pointSizeF(), 8.25);
}

struct LanguageButton
{
    const char* objectName;
    const char* caption;
    const char* action;
};

class LanguageChooser : public ::testing::TestWithParam<LanguageButton>
{};

TEST_P(LanguageChooser, ButtonSetsActionAndHidesTheChooser)
{
    LanguageDialog chooser(kBuildCaption);
    chooser.show();
    auto* button = chooser.findChild<QPushButton*>(QString::fromLatin1(GetParam().objectName));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(GetParam().caption));
    expectInside(button, &chooser);

    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.Action, QString::fromLatin1(GetParam().action));
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LanguageChooser,
                         ::testing::Values(LanguageButton{"XPBEng", "English", "english"},
                                           LanguageButton{"XPBGER", "Deutsch", "german"},
                                           LanguageButton{"XPBSPA", "Español", "spanish"}),
                         [](const auto& info) { return std::string(info.param.objectName); });

TEST(LanguageChooserWindow, ClosingLeavesActionEmpty)
{
    LanguageDialog chooser(kBuildCaption);
    chooser.show();
    expectWindowLook(&chooser);

    chooser.close();

    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.Action, QString());
}

// Before any language is chosen the chooser asks in all three, on one line,
// and stands in the middle of the screen without a maximise button.
TEST(LanguageChooserWindow, AsksInEveryLanguageInTheMiddleOfTheScreen)
{
    QWidget hiddenOwner;
    LanguageDialog chooser(kBuildCaption, &hiddenOwner);
    chooser.show();

    EXPECT_EQ(chooser.windowTitle(), kBuildCaption + QStringLiteral(" - Language / Sprache / Idioma"));
    const QLabel* question = chooser.findChild<QLabel*>(QStringLiteral("lblQuestion"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), QStringLiteral("Choose a language / Sprache wählen / Elija un idioma"));
    EXPECT_FALSE(question->wordWrap());
    EXPECT_GE(question->width(), question->sizeHint().width());
    expectInside(question, &chooser);
    for (const QPushButton* button : chooser.findChildren<QPushButton*>()) {
        expectInside(button, &chooser);
        EXPECT_GT(button->y(), question->geometry().bottom());
    }
    EXPECT_FALSE(chooser.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(chooser.minimumSize(), chooser.maximumSize());
    const QPoint screenCentre = chooser.screen()->availableGeometry().center();
    EXPECT_LE((chooser.frameGeometry().center() - screenCentre).manhattanLength(), 2);
}

struct TabCase
{
    int tabs;
    const char* focused;
    const char* action;
};

// Enter presses the button that has the focus, wherever Tab has taken it;
// the own language's button is the default only while it has the focus.
TEST(LanguageChooserWindow, EnterPressesTheButtonTabReached)
{
    const TabCase cases[] = {{1, "XPBGER", "german"}, {2, "XPBSPA", "spanish"}, {3, "XPBEng", "english"}};
    for (const TabCase& c : cases) {
        LanguageDialog chooser(kBuildCaption);
        chooser.show();
        for (int i = 0; i < c.tabs; ++i)
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab);
        QWidget* focus = chooser.focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QString::fromLatin1(c.focused));

        QTest::keyClick(focus, Qt::Key_Return);

        EXPECT_FALSE(chooser.isVisible()) << c.focused;
        EXPECT_EQ(chooser.Action, QString::fromLatin1(c.action));
    }
}

struct OwnLanguageCase
{
    const char* name;
    QLocale::Language language;
    const char* defaultButton;
    const char* action;
};

class LanguageChooserDefault : public ::testing::TestWithParam<OwnLanguageCase>
{
protected:
    void TearDown() override { pinTestLocale(); }
};

// Enter takes the user's own language, so the first start needs no mouse.
TEST_P(LanguageChooserDefault, EnterTakesTheOwnLanguage)
{
    QLocale::setDefault(QLocale(GetParam().language));
    LanguageDialog chooser(kBuildCaption);
    chooser.show();
    QWidget* focus = chooser.focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QString::fromLatin1(GetParam().defaultButton));
    EXPECT_TRUE(chooser.findChild<QPushButton*>(QString::fromLatin1(GetParam().defaultButton))->isDefault());

    QTest::keyClick(focus, Qt::Key_Return);

    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.Action, QString::fromLatin1(GetParam().action));
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageChooserDefault,
                         ::testing::Values(OwnLanguageCase{"English", QLocale::English, "XPBEng", "english"},
                                           OwnLanguageCase{"German", QLocale::German, "XPBGER", "german"},
                                           OwnLanguageCase{"Spanish", QLocale::Spanish, "XPBSPA", "spanish"},
                                           OwnLanguageCase{"French", QLocale::French, "XPBEng", "english"}),
                         [](const auto& info) { return std::string(info.param.name); });

class UpdateQuestion : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override { m_text.SetLanguage(QString::fromLatin1(GetParam())); }
    QPushButton* button(UpdateQuestionDialog& window, const char* name)
    {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    UiText m_text;
};

TEST_P(UpdateQuestion, TakesItsTextsFromTheTable)
{
    UpdateQuestionDialog window(m_text, kBuildCaption);
    window.show();

    EXPECT_EQ(window.windowTitle(), kBuildCaption + QStringLiteral(" - ") + m_text[Text::UpdateCheckerCaption]);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), m_text[Text::UpdateEveryStartQuestion]);
    EXPECT_EQ(button(window, "cmdYes")->text(), m_text[Text::Yes]);
    EXPECT_EQ(button(window, "cmdNo")->text(), m_text[Text::No]);
    expectWindowLook(&window);

    window.prepare(UpdateQuestionDialog::Question::NewBuild);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), m_text[Text::NewVersionQuestion]);
}

TEST_P(UpdateQuestion, QuestionIsNeverCutOff)
{
    UpdateQuestionDialog window(m_text, kBuildCaption);
    window.show();
    for (const auto question : {UpdateQuestionDialog::Question::CheckAtStart, UpdateQuestionDialog::Question::NewBuild}) {
        window.prepare(question);
        const QLabel* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        expectInside(label, &window);
        for (const char* name : {"cmdYes", "cmdNo"}) {
            expectInside(button(window, name), &window);
            EXPECT_GE(button(window, name)->y(), label->geometry().bottom());
        }
    }
}

TEST_P(UpdateQuestion, ButtonsSetActionAndClosingKeepsTheLastAnswer)
{
    UpdateQuestionDialog window(m_text, kBuildCaption);
    const struct
    {
        const char* click; // nullptr: the close box
        const char* action;
    } steps[] = {{nullptr, ""}, {"cmdYes", "yes"}, {nullptr, "yes"}, {"cmdNo", "no"}, {nullptr, "no"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.click ? step.click : "close");
        window.show();
        ASSERT_TRUE(window.isVisible());
        if (step.click)
            QTest::mouseClick(button(window, step.click), Qt::LeftButton);
        else
            window.close();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.Action, QString::fromLatin1(step.action));
    }
}

TEST_P(UpdateQuestion, ClosingTheOfferAnswersNothingAfterAnEarlierYes)
{
    UpdateQuestionDialog window(m_text, kBuildCaption);
    window.show();
    QTest::mouseClick(button(window, "cmdYes"), Qt::LeftButton);
    ASSERT_EQ(window.Action, QStringLiteral("yes"));

    QTimer::singleShot(0, &window, [&window] { window.close(); });
    EXPECT_EQ(window.offerNewBuild(43, 42), QString());
    EXPECT_EQ(window.Action, QStringLiteral("yes"));

    QTimer::singleShot(0, &window, [&] { QTest::mouseClick(button(window, "cmdNo"), Qt::LeftButton); });
    EXPECT_EQ(window.offerNewBuild(43, 42), QStringLiteral("no"));
}

TEST_P(UpdateQuestion, TheOfferNamesTheNewBuildAndThisOne)
{
    UpdateQuestionDialog window(m_text, kBuildCaption);
    QString shown;
    QTimer::singleShot(0, &window, [&] {
        shown = window.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        window.close();
    });
    window.offerNewBuild(57, 42);

    EXPECT_EQ(shown, m_text[Text::NewBuildAvailable].arg(57).arg(42) + u'\n' + m_text[Text::NewVersionQuestion]);
    EXPECT_TRUE(shown.contains(QStringLiteral("57")));
    EXPECT_TRUE(shown.contains(QStringLiteral("42")));
}

// Asked at the first start, when its owner, the main window, is not on
// screen yet.
TEST_P(UpdateQuestion, StandsInTheMiddleOfTheScreen)
{
    QWidget hiddenOwner;
    UpdateQuestionDialog window(m_text, kBuildCaption, &hiddenOwner);
    window.show();
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - screenCentre).manhattanLength(), 2);
}

TEST_P(UpdateQuestion, EnterAnswersYes)
{
    UpdateQuestionDialog window(m_text, kBuildCaption);
    for (const auto question : {UpdateQuestionDialog::Question::CheckAtStart, UpdateQuestionDialog::Question::NewBuild}) {
        window.Action.clear();
        window.prepare(question);
        window.show();
        QWidget* focus = window.focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus, button(window, "cmdYes"));

        QTest::keyClick(focus, Qt::Key_Return);

        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.Action, QStringLiteral("yes"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, UpdateQuestion, ::testing::Values("english", "german", "spanish"));

class AboutWindow : public ::testing::Test
{
protected:
    static UiText english()
    {
        UiText text;
        text.SetLanguage(QStringLiteral("english"));
        return text;
    }

    QPushButton* button(const char* name) { return m_about.findChild<QPushButton*>(QString::fromLatin1(name)); }

    UiText m_text = english();
    RecordingShellOpener m_shell;
    RecordingMessageBoxes m_messages;
    LinkOpener m_links{m_shell, m_messages, m_text};
    AboutDialog m_about{m_text, m_links, QStringLiteral("www.zopra.test"), kBuildCaption};
};

class AboutWindowLanguage : public ::testing::TestWithParam<const char*>
{};

TEST_P(AboutWindowLanguage, TextsAreLabelsInTheLanguage)
{
    UiText text;
    text.SetLanguage(QString::fromLatin1(GetParam()));
    RecordingShellOpener shell;
    RecordingMessageBoxes messages;
    const LinkOpener links(shell, messages, text);
    AboutDialog about(text, links, QStringLiteral("www.zopra.test"), kBuildCaption);
    about.show();
    EXPECT_EQ(about.windowTitle(), text[Text::About]);
    QStringList labels;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        labels << label->text();
        expectInside(label, &about);
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("Zopra")));
    EXPECT_TRUE(labels.contains(kBuildCaption));
    EXPECT_TRUE(labels.contains(text[Text::ProgramSummary]));
    // The version, the licence and where to report a problem, each on a line of its own.
    const auto shown = [&about](const char* name) {
        return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    // The text with its %1 as `value`, a regular expression; the rest as written.
    const auto pattern = [](const QString& text, const QString& value) {
        QStringList parts = text.split(QStringLiteral("%1"));
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(value)));
    };
    EXPECT_TRUE(pattern(text[Text::AboutVersion].arg(QStringLiteral("%1"), QString::number(ZOPRA_BUILD_NUMBER)),
                        QStringLiteral("\\d+\\.\\d+\\.\\d+"))
                    .match(shown("lblVersion"))
                    .hasMatch())
        << shown("lblVersion").toStdString();
    EXPECT_TRUE(pattern(text[Text::AboutLicence], QStringLiteral("\\S.*")).match(shown("lblLicence")).hasMatch());
    EXPECT_TRUE(pattern(text[Text::AboutReportProblem], QStringLiteral("\\S+@\\S+")).match(shown("lblReport")).hasMatch())
        << shown("lblReport").toStdString();
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("XPBWebsite"))->text(), text[Text::VisitWebSite]);
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("XPBDone"))->text(), text[Text::Done]);
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutWindowLanguage, ::testing::Values("english", "german", "spanish"));

TEST_F(AboutWindow, WebSiteButtonOpensTheSiteAndStaysOpen)
{
    m_about.show();
    EXPECT_EQ(m_about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(button("XPBWebsite")->text(), QStringLiteral("Visit the Zopra Web Site"));
    expectWindowLook(&m_about);

    QTest::mouseClick(button("XPBWebsite"), Qt::LeftButton);

    EXPECT_EQ(m_shell.targets, QStringList{QStringLiteral("www.zopra.test")});
    EXPECT_EQ(m_shell.parameters, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(m_about.isVisible());
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(AboutWindow, SaysSoWhenNoBrowserOpensTheSite)
{
    m_shell.opens = false;
    m_about.show();

    QTest::mouseClick(button("XPBWebsite"), Qt::LeftButton);

    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].text, m_text[Text::BrowserNotOpened].arg(QStringLiteral("www.zopra.test")));
    EXPECT_TRUE(m_about.isVisible());
}

TEST_F(AboutWindow, DoneCloses)
{
    m_about.show();
    EXPECT_EQ(button("XPBDone")->text(), QStringLiteral("Done"));
    for (const char* name : {"XPBWebsite", "XPBDone"})
        expectInside(button(name), &m_about);

    QTest::mouseClick(button("XPBDone"), Qt::LeftButton);

    EXPECT_FALSE(m_about.isVisible());
    EXPECT_TRUE(m_shell.targets.isEmpty());
}

TEST_F(AboutWindow, EnterClosesWithoutVisitingTheSite)
{
    m_about.show();
    QWidget* focus = m_about.focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus, button("XPBDone"));

    QTest::keyClick(focus, Qt::Key_Return);

    EXPECT_FALSE(m_about.isVisible());
    EXPECT_TRUE(m_shell.targets.isEmpty());
}

TEST_F(AboutWindow, PaintsItsOwnPicture)
{
    m_about.show();
    const QImage shot = m_about.grab().toImage();
    // The picture's band at the top differs from the plain window colour.
    EXPECT_NE(shot.pixelColor(2, 2), QColor(240, 240, 224));
}

} // namespace
