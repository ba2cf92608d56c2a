#include "ui/DesktopShellOpener.h"

#include "QtPrinters.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Takes the place of the desktop for the schemes a test may see opened.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlRecorder() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << url.toString(); }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "javascript", "ftp"};
};

struct OpenCase
{
    const char* target; // "<dir>" stands for a folder holding the files below
    const char* opened; // empty: nothing is opened
};

// The working folder holds files named like the addresses, so that a name
// taken as a file would be found.
class DesktopShellOpenerTest : public ::testing::TestWithParam<OpenCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"www.zopra.example.org", "song.mp3", "fans.example.net/help"}) {
            const QString path = m_dir.filePath(QString::fromLatin1(name));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        m_oldCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    void TearDown() override { QDir::setCurrent(m_oldCurrent); }

    QString expand(const char* text) const
    {
        return QString::fromUtf8(text).replace(QStringLiteral("<dir>"), m_dir.path());
    }

    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

TEST_P(DesktopShellOpenerTest, OpensOnlyWebAndMailAddressesAndExistingFilesAndFoldersNamedByPath)
{
    UrlRecorder desktop;
    DesktopShellOpener shell;

    shell.ShellOpen(expand(GetParam().target), QStringLiteral("1"));

    const QString expected = expand(GetParam().opened);
    EXPECT_EQ(desktop.opened, expected.isEmpty() ? QStringList() : QStringList{expected});
}

INSTANTIATE_TEST_SUITE_P(
    Table, DesktopShellOpenerTest,
    ::testing::Values(OpenCase{"www.zopra.example.org", "https://www.zopra.example.org"},
                      OpenCase{" fans.example.net/help ", "https://fans.example.net/help"},
                      OpenCase{"song.mp3", "https://song.mp3"},
                      OpenCase{"localhost:8080/version", "https://localhost:8080/version"},
                      OpenCase{"http://update.example.org/x.php", "http://update.example.org/x.php"},
                      OpenCase{"HTTPS://Update.example.org", "https://update.example.org"},
                      OpenCase{"mailto:help@example.org", "mailto:help@example.org"},
                      OpenCase{"<dir>/song.mp3", "file://<dir>/song.mp3"}, OpenCase{"<dir>/missing.mp3", ""},
                      OpenCase{"<dir>", "file://<dir>"}, OpenCase{"<dir>/", "file://<dir>/"},
                      OpenCase{"<dir>/gone/", ""}, OpenCase{"file://<dir>/song.mp3", ""},
                      OpenCase{"javascript:alert(1)", ""}, OpenCase{"ftp://example.org/a", ""}, OpenCase{"  ", ""}));

} // namespace

#include "DesktopShellOpenerTest.moc"
