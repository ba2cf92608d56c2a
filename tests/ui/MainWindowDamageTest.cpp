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
        m_damagedAt = TestIPod::writeCutInLastPlaylistItem(root);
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
              QStringLiteral("Datenbank ab Byte %1 beschädigt: die Songs danach fehlen.").arg(m_damagedAt));
    // The list shows the songs read before the damage, and the window is
    // ready as after any load.
    ASSERT_TRUE(QTest::qWaitFor([this] { return model()->rowCount() == 2; }));
    EXPECT_TRUE(m_window->windowTitle().contains(QStringLiteral(" ~ ")));
    EXPECT_EQ(m_messages.shown.size(), 1);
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
