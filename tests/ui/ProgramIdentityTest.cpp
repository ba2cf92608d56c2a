#include "ui/ProgramIdentity.h"
#include "MainWindowFixture.h"
#include "settings/UiText.h"
#include "ui/LinkOpener.h"
#include "ui/AboutDialog.h"
#include "ui/CopyErrorDialog.h"
#include "ui/LanguageDialog.h"
#include "ui/NoIPodDialog.h"
#include "ui/UpdateQuestionDialog.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <memory>
#include <vector>

namespace {

class ProgramIdentityTest : public MainWindowFixture
{};

TEST_F(ProgramIdentityTest, TheIconComesInTheSizesTheDesktopShows)
{
    const QIcon icon = ProgramIdentity::icon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
    for (const QSize& size : icon.availableSizes())
        EXPECT_EQ(icon.pixmap(size).size(), size);
}

TEST_F(ProgramIdentityTest, TheMainWindowAndEveryDialogCarryTheIcon)
{
    ProgramIdentity::apply();
    const qint64 icon = QApplication::windowIcon().cacheKey();
    ASSERT_FALSE(QApplication::windowIcon().isNull());

    start();
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("german"));
    const LinkOpener links(m_shell, m_messages, uiText);
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<AboutDialog>(m_state.uiText, links, m_links.webSite(), m_state.BuildCaption));
    dialogs.push_back(std::make_unique<CopyErrorDialog>(uiText, ExistingFile{QStringLiteral("song.mp3")}));
    dialogs.push_back(std::make_unique<LanguageDialog>(m_state.BuildCaption));
    dialogs.push_back(std::make_unique<NoIPodDialog>(uiText, links, m_folders, m_links.helpPage()));
    dialogs.push_back(std::make_unique<UpdateQuestionDialog>(uiText, m_state.BuildCaption));

    EXPECT_EQ(m_window->windowIcon().cacheKey(), icon);
    for (const auto& dialog : dialogs)
        EXPECT_EQ(dialog->windowIcon().cacheKey(), icon) << dialog->metaObject()->className();
}

// The desktop matches a window to its menu entry by the desktop file name.
TEST_F(ProgramIdentityTest, TheWindowsDesktopFileNameIsTheDesktopEntrysName)
{
    ProgramIdentity::apply();
    const QString id = QGuiApplication::desktopFileName();
    QFile entry(QStringLiteral(ZOPRA_PACKAGING_DIR "/") + id + QStringLiteral(".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=") + id));
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(ZOPRA_PACKAGING_DIR "/") + id + QStringLiteral(".metainfo.xml.in")));
}

} // namespace
