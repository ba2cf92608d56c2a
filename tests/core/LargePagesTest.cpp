#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include "LargeDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The flags the kernel keeps for the mapping that holds `address`.
QList<QByteArray> mappingFlags(const void* address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    const auto at = reinterpret_cast<quintptr>(address);
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        // A mapping starts with its range; its fields follow as "Name: value".
        const QByteArray first = line.left(line.indexOf(' '));
        if (first.startsWith("VmFlags:")) {
            if (inside)
                return line.mid(8).simplified().split(' ');
        } else if (!first.endsWith(':')) {
            const QList<QByteArray> range = first.split('-');
            bool okStart = false;
            bool okEnd = false;
            const quintptr start = range.value(0).toULongLong(&okStart, 16);
            const quintptr end = range.value(1).toULongLong(&okEnd, 16);
            inside = okStart && okEnd && start <= at && at < end;
        }
    }
    return {};
}

// A large song table is written over thousands of fresh pages; the reader
// asks for large pages for it, which the kernel records as "hg".
TEST(LargePages, TheSongTableOfALargeDatabaseAsksForThem)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "the mapping flags are read from Linux's /proc";
#endif
    if (!QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage")))
        GTEST_SKIP() << "this kernel has no large pages for ordinary memory";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("iTunesDB"));
    ASSERT_TRUE(LargeDatabase::ensure(path, 20'000));
    UiText uiText;
    uiText.SetLanguage(QStringLiteral("english"));
    Library library;
    DatabaseLoad::LoadDatabase(path, library, uiText);
    ASSERT_EQ(library.SongCount, 20'000);

    const QList<QByteArray> flags = mappingFlags(library.SongTable.constData() + library.SongCount / 2);
    ASSERT_FALSE(flags.isEmpty()) << "no mapping holds the song table";
    EXPECT_TRUE(flags.contains("hg")) << flags.join(' ').toStdString();
}

} // namespace
