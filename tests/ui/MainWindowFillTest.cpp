#include "MainWindowFixture.h"

#include <QFile>

#include <functional>

namespace {

ITunesDbWriter::Database colours()
{
    ITunesDbWriter::Database db;
    const QStringList titles = {QStringLiteral("Red"),  QStringLiteral("Green"), QStringLiteral("Blue"),
                                QStringLiteral("Grey"), QStringLiteral("Black"), QStringLiteral("White")};
    for (int i = 0; i < titles.size(); ++i)
        db.tracks.append(TestIPod::song(i + 1, titles[i], QStringLiteral("Ann"), QStringLiteral("Album"),
                                        QStringLiteral("Pop"),
                                        QStringLiteral(":iPod_Control:Music:F00:S%1.mp3").arg(i + 1)));
    db.playlists = {{QStringLiteral("All"), {1, 2, 3, 4, 5, 6}, {}},
                    {QStringLiteral("One"), {1, 2}, {}},
                    {QStringLiteral("Two"), {3, 4}, {}},
                    {QStringLiteral("Three"), {5}, {}}};
    return db;
}

class MainWindowFillTest;

// What happens while the fill started by the choice in the playlist box
// hands over to the event loop, and what the window shows once it is over.
struct HandOverCase
{
    const char* name;
    std::function<void(MainWindowFillTest&)> act;
    int box;            // the playlist box's choice
    const char* search; // the search box's text
    QStringList titles; // the list
};

void PrintTo(const HandOverCase& handOver, std::ostream* out)
{
    *out << handOver.name;
}

class MainWindowFillTest : public MainWindowFixture, public ::testing::WithParamInterface<HandOverCase>
{
public:
    void SetUp() override
    {
        const QString root = drive(QStringLiteral("ipod"));
        m_database = TestIPod::write(root, colours());
        ASSERT_FALSE(m_database.isEmpty());
        m_drives.roots = {root};
        startLoaded();
        ASSERT_EQ(model()->rowCount(), 6);
    }

    void pickNextPlaylist() { QTest::keyClick(page()->cmbPlaylists(), Qt::Key_Down); }
    void type(const char* text) { QTest::keyClicks(page()->XPSearch(), QString::fromLatin1(text)); }

    // The iPod is gone when the poll looks; the search finds it again at once.
    void unplugAndPoll()
    {
        ASSERT_TRUE(QFile::rename(m_database, m_database + QStringLiteral(".away")));
        m_prompt.onAsk = [this](int) { ASSERT_TRUE(QFile::rename(m_database + QStringLiteral(".away"), m_database)); };
        m_prompt.answers = {NoIPodPrompt::Answer::Retry};
        ASSERT_TRUE(QMetaObject::invokeMethod(timer("Timer1"), "timeout"));
    }

    QString m_database;
};

// The search box holds text, so choosing a playlist first lists the master
// playlist, and that fill hands over: the action runs then.
TEST_P(MainWindowFillTest, TheListShowsTheNewestChoiceOnceEveryFillIsOver)
{
    type("e");
    bool acted = false;
    QTimer::singleShot(0, page(), [this, &acted] {
        acted = true;
        GetParam().act(*this);
    });

    pickNextPlaylist();

    EXPECT_TRUE(QTest::qWaitFor([&] { return acted; }));
    // The poll's check and reload come back from the worker.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedTitles() == GetParam().titles; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page()->cmbPlaylists()->count() == 4; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel(1) == QStringLiteral("Status: Ok"); }));
    EXPECT_EQ(page()->cmbPlaylists()->currentIndex(), GetParam().box);
    EXPECT_EQ(page()->XPSearch()->text(), QString::fromLatin1(GetParam().search));
}

INSTANTIATE_TEST_SUITE_P(Table, MainWindowFillTest,
                         ::testing::Values(HandOverCase{"another playlist",
                                                        &MainWindowFillTest::pickNextPlaylist,
                                                        2,
                                                        "",
                                                        {QStringLiteral("Blue"), QStringLiteral("Grey")}},
                                           HandOverCase{"a search",
                                                        [](MainWindowFillTest& test) { test.type("gr"); },
                                                        1,
                                                        "gr",
                                                        {QStringLiteral("Green"), QStringLiteral("Grey")}},
                                           HandOverCase{
                                               "the presence poll", &MainWindowFillTest::unplugAndPoll, -1, "", {}}),
                         [](const ::testing::TestParamInfo<HandOverCase>& info) {
                             return QString::fromLatin1(info.param.name).replace(u' ', u'_').toStdString();
                         });

} // namespace
