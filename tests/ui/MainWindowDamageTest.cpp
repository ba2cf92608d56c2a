#include "MainWindowFixture.h"

namespace {

// Three songs in one playlist; the database is cut inside the playlist's
// last item (the playlist dataset follows the podcast one).
class MainWindowDamageTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        const QString root = drive(QStringLiteral("ipod"));
        m_damagedAt = TestIPod::writeCutInRecord(root, "mhip", -1);
        ASSERT_GT(m_damagedAt, 0);
        m_drives.roots = {root};
    }

    qint64 m_damagedAt = -1;
};

TEST_F(MainWindowDamageTest, SaysOnceAfterTheLoadWhereTheDatabaseIsDamagedAndListsWhatWasRead)
{
    m_hooks.settleLanguage = [this] { m_state.uiText.SetLanguage(QStringLiteral("german")); };
    startLoaded();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_messages.shown.size() == 1; }));
    EXPECT_EQ(m_messages.shown[0].title, QStringLiteral("Zopra"));
    EXPECT_EQ(m_messages.shown[0].text,
              QStringLiteral("Datenbank ab Byte %1 beschädigt: die Lieder danach fehlen.").arg(m_damagedAt));
    // The list shows every song read before the damage, the one whose
    // playlist entry was lost too, and the window is ready as after any load.
    ASSERT_TRUE(QTest::qWaitFor([this] { return model()->rowCount() == 3; }));
    EXPECT_TRUE(m_window->windowTitle().contains(QStringLiteral(" ~ ")));
    EXPECT_EQ(m_messages.shown.size(), 1);
}

// Cut inside the second track: no playlist was reached, yet the first song
// was read, and it is listed under a master playlist made for it.
TEST_F(MainWindowDamageTest, ACutAmongTheTracksListsTheSongsReadBeforeIt)
{
    const QString root = drive(QStringLiteral("cut-tracks"));
    const qint64 damagedAt = TestIPod::writeCutInRecord(root, "mhit", 1);
    ASSERT_GT(damagedAt, 0);
    m_drives.roots = {root};
    startLoaded();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_messages.shown.size() == 1; }));
    EXPECT_TRUE(m_messages.shown[0].text.contains(QString::number(damagedAt)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return model()->rowCount() == 1; }));
    EXPECT_EQ(listedTitles(), QStringList{QStringLiteral("Rockaway")});
    EXPECT_EQ(page()->cmbPlaylists()->itemText(0), QStringLiteral("iPod [All Songs]"));
}

TEST_F(MainWindowDamageTest, AWholeDatabaseShowsNoMessage)
{
    const QString root = drive(QStringLiteral("whole"));
    ASSERT_FALSE(TestIPod::write(root, TestIPod::threeSongs()).isEmpty());
    m_drives.roots = {root};
    startLoaded();
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

} // namespace
