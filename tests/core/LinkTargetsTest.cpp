#include "web/LinkTargets.h"

#include "QtPrinters.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(LinkTargets, BuiltInUpdateServerIsHttpsAndServesBothPages)
{
    const LinkTargets links;
    EXPECT_TRUE(links.updateServer().startsWith(QStringLiteral("https://")));
    EXPECT_EQ(links.versionPage(), links.updateServer() + QStringLiteral("/zopraversion.php"));
    EXPECT_EQ(links.donationPage(), links.updateServer() + QStringLiteral("/donation.php"));
    EXPECT_EQ(links.downloadPage(), links.webSite());
    for (const QString& address : {links.webSite(), links.partnerSite(), links.helpPage()})
        EXPECT_FALSE(address.isEmpty());
}

struct ServerCase
{
    const char* given;
    const char* server;
};

class UpdateServerOverride : public ::testing::TestWithParam<ServerCase>
{};

TEST_P(UpdateServerOverride, FromTheEnvironment)
{
    const ScopedVariable variable(LinkTargets::kUpdateServerVariable, GetParam().given);
    const LinkTargets links = LinkTargets::fromEnvironment();
    EXPECT_EQ(links.updateServer(), QString::fromLatin1(GetParam().server));
    EXPECT_EQ(links.versionPage(), QString::fromLatin1(GetParam().server) + QStringLiteral("/zopraversion.php"));
}

TEST_P(UpdateServerOverride, FromTheCommandLine)
{
    const ScopedVariable variable(LinkTargets::kUpdateServerVariable, "http://from-environment:1");
    QCommandLineParser parser;
    parser.addOption(LinkTargets::updateServerOption());
    ASSERT_TRUE(parser.parse(
        {QStringLiteral("zopra"), QStringLiteral("--update-server"), QString::fromLatin1(GetParam().given)}));
    LinkTargets links = LinkTargets::fromEnvironment();
    links.applyCommandLine(parser);
    EXPECT_EQ(links.updateServer(), QString::fromLatin1(GetParam().server));
}

INSTANTIATE_TEST_SUITE_P(Table, UpdateServerOverride,
                         ::testing::Values(ServerCase{"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
                                           ServerCase{"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
                                           ServerCase{"updates.example.net", "https://updates.example.net"},
                                           ServerCase{" https://a.example/sub// ", "https://a.example/sub"}));

TEST(LinkTargets, EmptyOverrideKeepsTheBuiltInServer)
{
    const ScopedVariable variable(LinkTargets::kUpdateServerVariable, "  ");
    EXPECT_EQ(LinkTargets::fromEnvironment().updateServer(), LinkTargets().updateServer());

    QCommandLineParser parser;
    parser.addOption(LinkTargets::updateServerOption());
    ASSERT_TRUE(parser.parse({QStringLiteral("zopra")}));
    LinkTargets links;
    links.applyCommandLine(parser);
    EXPECT_EQ(links.updateServer(), LinkTargets().updateServer());
}

} // namespace
