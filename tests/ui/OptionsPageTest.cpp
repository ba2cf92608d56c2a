#include "ui/OptionsPage.h"
#include "ui/MnemonicLetters.h"
#include "settings/AppState.h"
#include "ui/CaptionedFrame.h"
#include "ui/Twips.h"

#include "QtPrinters.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedFolderChooser.h"
#include "settings/TextId.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class OptionsPageTest : public ::testing::Test
{
protected:
    OptionsPageTest()
    {
        m_state.uiText.SetLanguage(QStringLiteral("english"));
        m_page = std::make_unique<OptionsPage>(m_state, m_folders, m_messages);
        m_page->show();
    }

    template <typename T> T* child(const QString& name) const
    {
        T* found = m_page->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* patternBox() const { return child<QLineEdit>(QStringLiteral("txtOutPutFormat")); }
    QString example() const { return child<QLabel>(QStringLiteral("lblOutputPreView"))->text(); }

    AppState m_state;
    ScriptedFolderChooser m_folders;
    RecordingMessageBoxes m_messages;
    std::unique_ptr<OptionsPage> m_page;
};

struct PreviewCase
{
    const char* typed;
    const char* example;
};

class OptionsPagePreview : public OptionsPageTest, public ::testing::WithParamInterface<PreviewCase>
{};

TEST_P(OptionsPagePreview, ShowsEachTokenAsItsColumnNameInAnyCase)
{
    patternBox()->clear();
    QTest::keyClicks(patternBox(), QString::fromUtf8(GetParam().typed));
    // The example separates the folders as this platform does.
    EXPECT_EQ(example(), QDir::toNativeSeparators(QString::fromUtf8(GetParam().example)));
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsPagePreview,
                         ::testing::Values(PreviewCase{"%a\\%b\\%t", "Example:<OutputDir>/Artist/Album/Title"},
                                           PreviewCase{"%A\\%B\\%T", "Example:<OutputDir>/Artist/Album/Title"},
                                           PreviewCase{"%a/%b/%t", "Example:<OutputDir>/Artist/Album/Title"},
                                           PreviewCase{"%T - %A", "Example:<OutputDir>/Title - Artist"},
                                           PreviewCase{"%n. %y %g", "Example:<OutputDir>/Track Nr. Year Genre"},
                                           PreviewCase{"no tokens: ?*.", "Example:<OutputDir>/no tokens: ?*."},
                                           PreviewCase{"%R\\%c\\%d-%n %t",
                                                       "Example:<OutputDir>/Album Artist/Composer/Disc-Track Nr "
                                                       "Title"}));

TEST_F(OptionsPageTest, DefaultRestoresThePatternAndItsExample)
{
    patternBox()->setText(QStringLiteral("%t only"));
    QTest::mouseClick(child<QPushButton>(QStringLiteral("XPBDefault")), Qt::LeftButton);
    EXPECT_EQ(patternBox()->text(), QStringLiteral("%a\\%b\\%t"));
    EXPECT_EQ(example(), QDir::toNativeSeparators(QStringLiteral("Example:<OutputDir>/Artist/Album/Title")));
}

TEST_F(OptionsPageTest, BrowseSetsTheFolderAndACancelKeepsTheBox)
{
    QSignalSpy browsed(m_page.get(), &OptionsPage::outputFolderBrowsed);
    auto* box = child<QLineEdit>(QStringLiteral("txtBrowsePath"));
    EXPECT_TRUE(box->isReadOnly());
    m_state.FreeSpaceText = QStringLiteral("1.00 GB Free");

    m_folders.result = QStringLiteral("/media/music");
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdBrowse")), Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("/media/music"));
    EXPECT_EQ(m_state.OutputFolder, QStringLiteral("/media/music"));
    EXPECT_TRUE(m_state.FreeSpaceText.isEmpty());
    EXPECT_EQ(m_folders.titles, QStringList({QStringLiteral("Select folder")}));

    m_folders.result.clear();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdBrowse")), Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("/media/music"));
    EXPECT_TRUE(m_state.OutputFolder.isEmpty());
    EXPECT_EQ(browsed.count(), 2);
}

TEST_F(OptionsPageTest, BrowseOpensAtTheBoxFolderOrItsNearestExistingParent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Music")));
    auto* box = child<QLineEdit>(QStringLiteral("txtBrowsePath"));
    const auto browse = [this] { QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdBrowse")), Qt::LeftButton); };

    box->setText(QDir::toNativeSeparators(dir.path() + QStringLiteral("/Music")));
    browse();
    box->setText(QDir::toNativeSeparators(dir.path() + QStringLiteral("/Music/Not Yet/Made")));
    browse();
    box->clear();
    browse();

    EXPECT_EQ(m_folders.startFolders, QStringList({dir.path() + QStringLiteral("/Music"),
                                                   dir.path() + QStringLiteral("/Music"), QDir::homePath()}));
}

TEST_F(OptionsPageTest, TitleCheckWarnsOnceAfterFocusLeavesAPatternWithoutTitle)
{
    QSignalSpy titleMissing(m_page.get(), &OptionsPage::titleMissing);
    auto* timer = m_page->findChild<QTimer*>(QStringLiteral("tmrTextFormat"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());

    // The test gives the timer's ticks instead of waiting for them.
    const auto tick = [timer] { ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout")); };
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(patternBox(), &leave);
    EXPECT_TRUE(timer->isActive());
    tick();
    EXPECT_TRUE(m_messages.shown.isEmpty());
    EXPECT_TRUE(timer->isActive());

    patternBox()->setText(QStringLiteral("%a - %b"));
    tick();
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].title, QStringLiteral("Missing Song Title"));
    EXPECT_EQ(m_messages.shown[0].text, QStringLiteral("You must have a Title (%t) in your output format"));
    EXPECT_EQ(m_messages.shown[0].icon, MessageBoxes::Icon::Information);
    EXPECT_EQ(titleMissing.count(), 1);
    EXPECT_FALSE(timer->isActive());

    QFocusEvent windowChange(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(patternBox(), &windowChange);
    EXPECT_FALSE(timer->isActive());
}

TEST_F(OptionsPageTest, UnattendedEnablesTheTwoChoicesAndTheChoiceSurvives)
{
    auto* unattended = child<QCheckBox>(QStringLiteral("optUnattended"));
    auto* overwrite = child<QRadioButton>(QStringLiteral("unOpt1"));
    auto* skip = child<QRadioButton>(QStringLiteral("unOpt2"));
    EXPECT_FALSE(overwrite->isEnabled());
    EXPECT_FALSE(skip->isEnabled());
    EXPECT_TRUE(overwrite->isChecked());

    QTest::mouseClick(unattended, Qt::LeftButton, {}, QPoint(5, unattended->height() / 2));
    EXPECT_TRUE(overwrite->isEnabled());
    EXPECT_TRUE(skip->isEnabled());
    QTest::mouseClick(skip, Qt::LeftButton, {}, QPoint(5, skip->height() / 2));
    EXPECT_EQ(m_page->unattendedOptions().choice, ConflictPolicy::Skip);
    EXPECT_TRUE(m_page->unattendedOptions().unattended);

    QTest::mouseClick(unattended, Qt::LeftButton, {}, QPoint(5, unattended->height() / 2));
    EXPECT_FALSE(skip->isEnabled());
    EXPECT_TRUE(skip->isChecked());
    EXPECT_FALSE(m_page->unattendedOptions().unattended);
    EXPECT_EQ(m_page->unattendChoice(), UnattendChoice::Skip);
}

TEST_F(OptionsPageTest, EveryPlaylistOptionIsItsOwnTickOffAtFirst)
{
    auto* all = child<QCheckBox>(QStringLiteral("chkExportAllPlaylists"));
    EXPECT_FALSE(m_page->switchOn(CopySwitches::ExportAllPlaylists));

    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(5, all->height() / 2));
    EXPECT_TRUE(m_page->switchOn(CopySwitches::ExportAllPlaylists));
    EXPECT_FALSE(m_page->switchOn(CopySwitches::ExportPlaylist));

    m_page->setSwitch(CopySwitches::ExportAllPlaylists, false);
    EXPECT_FALSE(all->isChecked());
}

TEST_F(OptionsPageTest, SongDetailsKeepTheBytesAndWriteBothFilesAtFirst)
{
    EXPECT_EQ(m_page->songTags(), SongTags::Keep);
    EXPECT_TRUE(m_page->switchOn(CopySwitches::LibraryCsv));
    EXPECT_TRUE(m_page->switchOn(CopySwitches::CoverJpg));

    auto* ipod = child<QRadioButton>(QStringLiteral("optTagsIPod"));
    QTest::mouseClick(ipod, Qt::LeftButton, {}, QPoint(5, ipod->height() / 2));
    EXPECT_EQ(m_page->songTags(), SongTags::IPod);
    EXPECT_FALSE(child<QRadioButton>(QStringLiteral("optTagsKeep"))->isChecked());
    auto* csv = child<QCheckBox>(QStringLiteral("chkLibraryCsv"));
    QTest::mouseClick(csv, Qt::LeftButton, {}, QPoint(5, csv->height() / 2));
    EXPECT_FALSE(m_page->switchOn(CopySwitches::LibraryCsv));
    EXPECT_TRUE(m_page->switchOn(CopySwitches::CoverJpg));

    m_page->setTagsAsIPod(false);
    m_page->setSwitch(CopySwitches::CoverJpg, false);
    m_page->setSwitch(CopySwitches::LibraryCsv, true);
    EXPECT_EQ(m_page->songTags(), SongTags::Keep);
    EXPECT_FALSE(m_page->switchOn(CopySwitches::CoverJpg));
    EXPECT_TRUE(m_page->switchOn(CopySwitches::LibraryCsv));
}

QString withoutMnemonic(QString caption)
{
    return caption.remove(u'&');
}

TEST_F(OptionsPageTest, ApplyLanguageWritesEveryText)
{
    for (const char* language : {"german", "spanish", "english"}) {
        m_state.uiText.SetLanguage(QLatin1String(language));
        m_page->applyLanguage(m_state.uiText);
        const UiText& t = m_state.uiText;
        EXPECT_EQ(child<CaptionedFrame>(QStringLiteral("Frame1"))->caption(), t[Text::FolderTrackOptions]) << language;
        EXPECT_EQ(withoutMnemonic(child<QLabel>(QStringLiteral("Label4"))->text()), t[Text::OutputDirectory]) << language;
        EXPECT_EQ(withoutMnemonic(child<QPushButton>(QStringLiteral("cmdBrowse"))->text()), t[Text::Browse]) << language;
        EXPECT_EQ(withoutMnemonic(child<QLabel>(QStringLiteral("Label7"))->text()), t[Text::FileOutputFormat]) << language;
        EXPECT_EQ(withoutMnemonic(child<QPushButton>(QStringLiteral("XPBDefault"))->text()), t[Text::Default]) << language;
        EXPECT_EQ(withoutMnemonic(child<QCheckBox>(QStringLiteral("chkExportPlaylists"))->text()), t[Text::CreatePlaylistOption])
            << language;
        EXPECT_EQ(withoutMnemonic(child<QCheckBox>(QStringLiteral("chkExportAllPlaylists"))->text()), t[Text::WriteEveryPlaylist])
            << language;
        const int names[] = {88, 89, 69, 90, 97, 85, 110, 111, 112};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(child<QLabel>(QStringLiteral("txtFormat(%1)").arg(i))->text(),
                      QStringLiteral("- ") + t[names[i]]);
        EXPECT_EQ(child<CaptionedFrame>(QStringLiteral("Xpgroupbox1"))->caption(), t[Text::UnattendedOptions]) << language;
        EXPECT_EQ(withoutMnemonic(child<QCheckBox>(QStringLiteral("optUnattended"))->text()), t[Text::UnattendedTransfer]) << language;
        EXPECT_EQ(withoutMnemonic(child<QRadioButton>(QStringLiteral("unOpt1"))->text()), t[Text::OverwriteOption]) << language;
        EXPECT_EQ(withoutMnemonic(child<QRadioButton>(QStringLiteral("unOpt2"))->text()), t[Text::SkipOption]) << language;
        EXPECT_EQ(child<QLabel>(QStringLiteral("lblLabel1"))->text(), t[Text::UnattendedHelp]) << language;
        EXPECT_EQ(child<CaptionedFrame>(QStringLiteral("FrameDetails"))->caption(), t[Text::SongDetailsInCopies])
            << language;
        EXPECT_EQ(withoutMnemonic(child<QRadioButton>(QStringLiteral("optTagsKeep"))->text()), t[Text::TagsKeepOption]) << language;
        EXPECT_EQ(child<QLabel>(QStringLiteral("lblTagsKeep"))->text(), t[Text::TagsKeepHelp]) << language;
        EXPECT_EQ(withoutMnemonic(child<QRadioButton>(QStringLiteral("optTagsIPod"))->text()), t[Text::TagsIPodOption]) << language;
        EXPECT_EQ(child<QLabel>(QStringLiteral("lblTagsIPod"))->text(), t[Text::TagsIPodHelp]) << language;
        EXPECT_EQ(withoutMnemonic(child<QCheckBox>(QStringLiteral("chkLibraryCsv"))->text()), t[Text::WriteLibraryCsv]) << language;
        EXPECT_EQ(withoutMnemonic(child<QCheckBox>(QStringLiteral("chkCoverJpg"))->text()), t[Text::WriteCoverJpg]) << language;
        EXPECT_EQ(example(),
                  QDir::toNativeSeparators(QString(t[Text::ExampleOutputDir]).replace(u'\\', u'/') + t[Text::Artist]
                                           + u'/' + t[Text::Album] + u'/' + t[Text::Title]))
            << language;
        EXPECT_EQ(child<CaptionedFrame>(QStringLiteral("FramePlaylist"))->caption(), t[Text::PlaylistOptions])
            << language;
        for (const char* box : {"Frame1", "FramePlaylist", "Xpgroupbox1"}) {
            const CaptionedFrame* group = child<CaptionedFrame>(QString::fromLatin1(box));
            EXPECT_EQ(group->accessibleName(), group->caption().trimmed()) << language << box;
        }
    }
}

// Each ready pattern shows its example in the page's language; choosing one
// puts it in the box, and the drop-down follows what the box holds.
TEST_F(OptionsPageTest, ReadyPatternsShowTheirExampleAndFillTheBox)
{
    auto* ready = child<QComboBox>(QStringLiteral("cmbReadyPatterns"));
    QSignalSpy edited(m_page.get(), &OptionsPage::optionsEdited);
    const struct
    {
        const char* pattern;
        QStringList names;
    } cases[] = {
        {"%a\\%b\\%t", {"Artist", "Album", "Title"}},
        {"%r\\%b\\%d-%n %t", {"Album Artist", "Album", "Disc-Track Nr Title"}},
        {"%a\\%b\\%n %t", {"Artist", "Album", "Track Nr Title"}},
        {"%g\\%a\\%t", {"Genre", "Artist", "Title"}},
    };
    ASSERT_EQ(ready->count(), int(std::size(cases)));
    EXPECT_EQ(ready->currentIndex(), 0); // the default pattern is in the box
    for (int i = 0; i < ready->count(); ++i) {
        SCOPED_TRACE(cases[i].pattern);
        EXPECT_TRUE(ready->itemText(i).startsWith(QDir::toNativeSeparators(cases[i].names.join(u'/'))))
            << ready->itemText(i).toStdString();
        EXPECT_TRUE(ready->itemText(i).endsWith(QLatin1String(cases[i].pattern)));
        // A choice in the list: the box shows it, then says it was chosen.
        ready->setCurrentIndex(i);
        emit ready->activated(i);
        EXPECT_EQ(patternBox()->text(), QLatin1String(cases[i].pattern));
        EXPECT_EQ(ready->currentIndex(), i);
        EXPECT_TRUE(example().endsWith(QDir::toNativeSeparators(cases[i].names.join(u'/'))));
    }
    EXPECT_EQ(edited.count(), ready->count());
    EXPECT_TRUE(ready->itemText(1).contains(QStringLiteral("(for compilations)")));

    patternBox()->clear();
    QTest::keyClicks(patternBox(), QStringLiteral("%y %t"));
    EXPECT_EQ(ready->currentIndex(), -1);
    EXPECT_EQ(ready->placeholderText(), QStringLiteral("Ready patterns"));

    m_state.uiText.SetLanguage(QStringLiteral("german"));
    m_page->applyLanguage(m_state.uiText);
    EXPECT_TRUE(ready->itemText(1).startsWith(QDir::toNativeSeparators(QStringLiteral("Album-Interpret/"))))
        << ready->itemText(1).toStdString();
    EXPECT_TRUE(ready->itemText(1).contains(QStringLiteral("(für Sampler)")));
    EXPECT_EQ(ready->currentIndex(), -1);
}

TEST_F(OptionsPageTest, DefaultButtonWidthFollowsTheLanguageAndResizeWidensBothFrames)
{
    const std::pair<const char*, int> widths[] = {{"german", 1600}, {"spanish", 2000}, {"english", 975}};
    for (const auto& [language, twips] : widths) {
        m_state.uiText.SetLanguage(QLatin1String(language));
        m_page->applyLanguage(m_state.uiText);
        // The layout's width, unless the caption and its margins need more in
        // the font at hand; the style's minimum button width does not count.
        const QPushButton* button = child<QPushButton>(QStringLiteral("XPBDefault"));
        const int captionRoom =
            button->fontMetrics().horizontalAdvance(button->text()) + 2 * Twips::toPixels(120, m_page.get());
        EXPECT_EQ(button->width(), std::max(Twips::toPixels(twips, m_page.get()), captionRoom)) << language;
    }
    m_page->resizeTo(14000);
    EXPECT_EQ(child<CaptionedFrame>(QStringLiteral("Frame1"))->width(), Twips::toPixels(13170, m_page.get()));
    EXPECT_EQ(child<CaptionedFrame>(QStringLiteral("Xpgroupbox1"))->width(), Twips::toPixels(13170, m_page.get()));
}

TEST_F(OptionsPageTest, EveryControlIsInItsGroupBox)
{
    const std::pair<const char*, const char*> placed[] = {{"Label4", "Frame1"},
                                                          {"txtBrowsePath", "Frame1"},
                                                          {"cmdBrowse", "Frame1"},
                                                          {"Label7", "Frame1"},
                                                          {"txtOutPutFormat", "Frame1"},
                                                          {"XPBDefault", "Frame1"},
                                                          {"cmbReadyPatterns", "Frame1"},
                                                          {"lblOutputPreView", "Frame1"},
                                                          {"lblOPformat(0)", "Frame1"},
                                                          {"lblOPformat(5)", "Frame1"},
                                                          {"lblOPformat(8)", "Frame1"},
                                                          {"txtFormat(8)", "Frame1"},
                                                          {"FramePlaylist", "Frame1"},
                                                          {"chkExportPlaylists", "FramePlaylist"},
                                                          {"chkExportAllPlaylists", "FramePlaylist"},
                                                          {"optUnattended", "Xpgroupbox1"},
                                                          {"unOpt1", "Xpgroupbox1"},
                                                          {"unOpt2", "Xpgroupbox1"},
                                                          {"optTagsKeep", "FrameDetails"},
                                                          {"lblTagsIPod", "FrameDetails"},
                                                          {"chkLibraryCsv", "FrameDetails"},
                                                          {"chkCoverJpg", "FrameDetails"},
                                                          {"lblLabel1", "Xpgroupbox1"}};
    for (const auto& [control, box] : placed) {
        QWidget* widget = child<QWidget>(QLatin1String(control));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(box)) << control;
    }
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblOPformat(4)"))->text(), QStringLiteral("%n"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblOPformat(6)"))->text(), QStringLiteral("%r"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblOPformat(7)"))->text(), QStringLiteral("%c"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblOPformat(8)"))->text(), QStringLiteral("%d"));
}

// The legend holds every token of the table, each pair apart and clear of
// the playlist group beside it.
TEST_F(OptionsPageTest, TheLegendShowsEveryTokenWithoutOverlaps)
{
    const QRect playlists = child<QWidget>(QStringLiteral("FramePlaylist"))->geometry();
    QList<QRect> taken;
    for (int i = 0; i < int(PatternTokens::kTokens.size()); ++i) {
        SCOPED_TRACE(i);
        const auto* token = child<QLabel>(QStringLiteral("lblOPformat(%1)").arg(i));
        const auto* name = child<QLabel>(QStringLiteral("txtFormat(%1)").arg(i));
        ASSERT_TRUE(token && name);
        EXPECT_EQ(token->text(), u'%' + QChar(PatternTokens::kTokens[i].letter));
        for (const QRect& place : {token->geometry(), name->geometry()}) {
            EXPECT_FALSE(place.intersects(playlists));
            for (const QRect& other : taken)
                EXPECT_FALSE(place.intersects(other));
            taken.append(place);
        }
    }
}

// The frames stack without covering one another, and every control is
// whole inside its frame: a control under the next frame cannot be seen.
TEST_F(OptionsPageTest, NoFrameCoversAnotherOrCutsAControl)
{
    const QStringList frames{QStringLiteral("Frame1"), QStringLiteral("Xpgroupbox1"), QStringLiteral("FrameDetails")};
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const QWidget* frame = child<QWidget>(frames[i]);
        ASSERT_NE(frame, nullptr);
        for (qsizetype j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(frame->geometry().intersects(child<QWidget>(frames[j])->geometry()))
                << frames[i].toStdString() << " and " << frames[j].toStdString();
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(frame->rect().contains(control->geometry()))
                << control->objectName().toStdString() << " in " << frames[i].toStdString();
    }
}

// Every control of the page has an Alt+letter of its own, none of them a
// menu's, and the two text boxes are named for screen readers by their labels.
TEST_F(OptionsPageTest, EveryControlHasItsOwnKeyAndEveryBoxANameInEveryLanguage)
{
    for (const char* language : {"english", "german", "spanish"}) {
        m_state.uiText.SetLanguage(QLatin1String(language));
        m_page->applyLanguage(m_state.uiText);
        const UiText& t = m_state.uiText;
        QString taken;
        for (const QString& title : MnemonicLetters::menuTitles(t))
            taken += title.at(title.indexOf(u'&') + 1).toLower();
        QStringList captions;
        for (const QAbstractButton* button : m_page->findChildren<QAbstractButton*>())
            captions << button->text();
        for (const char* label : {"Label4", "Label7"})
            captions << child<QLabel>(QString::fromLatin1(label))->text();
        for (const QString& caption : captions) {
            const qsizetype mark = caption.indexOf(u'&');
            ASSERT_GE(mark, 0) << language << ": " << caption.toStdString();
            const QChar key = caption.at(mark + 1).toLower();
            EXPECT_FALSE(taken.contains(key)) << language << ": " << caption.toStdString();
            taken += key;
        }
        EXPECT_EQ(child<QLabel>(QStringLiteral("Label4"))->buddy(), child<QLineEdit>(QStringLiteral("txtBrowsePath")));
        EXPECT_EQ(child<QLabel>(QStringLiteral("Label7"))->buddy(), patternBox());
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("txtBrowsePath"))->accessibleName(), t[Text::OutputDirectory]);
        EXPECT_EQ(patternBox()->accessibleName(), t[Text::FileOutputFormat]);
    }
}

} // namespace
