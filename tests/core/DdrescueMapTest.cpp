#include "device/DdrescueMap.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct MapCase
{
    const char* name;
    const char* text;
    bool parses;
    QList<ByteRange> unreadable;
};

class DdrescueMapParse : public ::testing::TestWithParam<MapCase>
{};

TEST_P(DdrescueMapParse, ListsEveryBlockNotFinishedAndRefusesWhatIsNoMap)
{
    const MapCase& c = GetParam();
    QString error;
    const std::optional<DdrescueMap> map = DdrescueMap::parse(c.text, &error);
    ASSERT_EQ(map.has_value(), c.parses) << error.toStdString();
    if (map)
        EXPECT_EQ(map->unreadable(), c.unreadable);
    else
        EXPECT_TRUE(error.startsWith(QStringLiteral("line ")) || error.contains(QStringLiteral("status line")))
            << error.toStdString();
}

const char* const kDdrescueOwn = "# Mapfile. Created by GNU ddrescue version 1.27\n"
                                 "# Command line: ddrescue /dev/sdb ipod.img ipod.map\n"
                                 "# current_pos  current_status  current_pass\n"
                                 "0x00020000     +               1\n"
                                 "#      pos        size  status\n"
                                 "0x00000000  0x00010000  +\n"
                                 "0x00010000  0x00000200  -\n"
                                 "0x00010200  0x00000400  /\n"
                                 "0x00010600  0x00000200  +\n"
                                 "0x00010800  0x00001000  *\n"
                                 "0x00011800  0x0000E800  ?\n";

INSTANTIATE_TEST_SUITE_P(Cases, DdrescueMapParse,
                         ::testing::Values(MapCase{"ddrescue's own, neighbours joined",
                                                   kDdrescueOwn,
                                                   true,
                                                   {{0x10000, 0x600}, {0x10800, 0xF800}}},
                                           MapCase{"all finished", "0 + 1\n0 1048576 +\n", true, {}},
                                           MapCase{"decimal, octal, no pass, CRLF, blank lines",
                                                   "\r\n1024 ?\r\n0 512 +\r\n512 01000 -\r\n\r\n1024 100 +\r\n",
                                                   true,
                                                   {{512, 512}}},
                                           MapCase{"blocks out of order, overlapping",
                                                   "0 +\n0x300 0x100 -\n0x100 0x280 *\n0x500 0 -\n",
                                                   true,
                                                   {{0x100, 0x300}}},
                                           MapCase{"no status line", "# only a comment\n", false, {}},
                                           MapCase{"a text file", "root:x:0:0:root:/root:/bin/bash\n", false, {}},
                                           MapCase{"unknown block status", "0 +\n0 512 x\n", false, {}},
                                           MapCase{"a block without a size", "0 +\n0 +\n", false, {}},
                                           MapCase{"a number too large", "0 +\n0x7fffffffffffffff 0x10 -\n", false, {}},
                                           MapCase{"not a number", "0 +\n0x1g 512 -\n", false, {}}),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(DdrescueMap, FindsTheFirstUnreadableStretchARangeTouches)
{
    QString error;
    const std::optional<DdrescueMap> map = DdrescueMap::parse(kDdrescueOwn, &error);
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->firstUnreadableIn({0, 0x10000}));
    EXPECT_EQ(map->firstUnreadableIn({0xFFFF, 2}), (ByteRange{0x10000, 0x600}));
    EXPECT_FALSE(map->firstUnreadableIn({0x10600, 0x200}));
    EXPECT_EQ(map->firstUnreadableIn({0x10600, 0x201}), (ByteRange{0x10800, 0xF800}));
    EXPECT_EQ(map->firstUnreadableIn({0, 0x100000}), (ByteRange{0x10000, 0x600}));
    EXPECT_FALSE(map->firstUnreadableIn({0x20000, 0x1000}));
    EXPECT_FALSE(map->firstUnreadableIn({0x10100, 0}));
}

} // namespace
