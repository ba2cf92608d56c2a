#include "library/artwork/ArtworkDecoder.h"

#include <gtest/gtest.h>

namespace {

using Pixels = ArtworkFormat::Pixels;

struct PixelCase
{
    const char* name;
    Pixels pixels;
    uchar bytes[2];
    uchar rgb[3];
};

class PixelWords : public ::testing::TestWithParam<PixelCase>
{};

TEST_P(PixelWords, WidenEveryChannelToFullRange)
{
    const PixelCase& c = GetParam();
    const ArtworkFormat format{1, 1, c.pixels, false};
    const QByteArray bytes(reinterpret_cast<const char*>(c.bytes), 2);
    const CoverPixels picture = ArtworkDecoder::decode(bytes, format, ArtworkSlot{});
    ASSERT_EQ(picture.rgb.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(uchar(picture.rgb[i]), c.rgb[i]) << "channel " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Artwork, PixelWords,
    ::testing::Values(PixelCase{"rgb565_little_red", Pixels::Rgb565Little, {0x00, 0xf8}, {255, 0, 0}},
                      PixelCase{"rgb565_little_green", Pixels::Rgb565Little, {0xe0, 0x07}, {0, 255, 0}},
                      PixelCase{"rgb565_little_mixed", Pixels::Rgb565Little, {0x10, 0x84}, {132, 130, 132}},
                      PixelCase{"rgb565_big_red", Pixels::Rgb565Big, {0xf8, 0x00}, {255, 0, 0}},
                      PixelCase{"rgb565_big_blue", Pixels::Rgb565Big, {0x00, 0x1f}, {0, 0, 255}},
                      PixelCase{"rgb555_red", Pixels::Rgb555Little, {0x00, 0xfc}, {255, 0, 0}},
                      PixelCase{"rgb555_blue_without_alpha", Pixels::Rgb555Little, {0x1f, 0x00}, {0, 0, 255}},
                      PixelCase{"rgb555_green", Pixels::Rgb555Little, {0xe0, 0x83}, {0, 255, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Quadrant order: the top-left quarter, then the bottom-left, the top-right
// and the bottom-right, each quarter ordered the same way.
TEST(ArtworkDecoder, QuadrantOrderPlacesEachStoredPixel)
{
    const ArtworkFormat format{4, 4, Pixels::Rgb555Little, true};
    QByteArray bytes;
    for (int i = 0; i < 16; ++i) {
        bytes.append(char(i)); // blue carries the stored position
        bytes.append('\0');
    }
    const CoverPixels picture = ArtworkDecoder::decode(bytes, format, ArtworkSlot{});
    ASSERT_EQ(picture.width, 4);
    const int expected[4][4] = {{0, 2, 8, 10}, {1, 3, 9, 11}, {4, 6, 12, 14}, {5, 7, 13, 15}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int blue = uchar(picture.rgb[(y * 4 + x) * 3 + 2]);
            EXPECT_EQ(blue >> 3, expected[y][x]) << x << "," << y;
        }
    }
}

struct AreaCase
{
    const char* name;
    quint16 width;
    quint16 height;
    qint16 horizontalPadding;
    qint16 verticalPadding;
    ArtworkDecoder::Visible expected;
};

class VisibleAreas : public ::testing::TestWithParam<AreaCase>
{};

TEST_P(VisibleAreas, AreTheStoredPictureInsideTheSlot)
{
    const AreaCase& c = GetParam();
    ArtworkSlot slot;
    slot.width = c.width;
    slot.height = c.height;
    slot.horizontalPadding = c.horizontalPadding;
    slot.verticalPadding = c.verticalPadding;
    const auto area = ArtworkDecoder::visibleArea(ArtworkFormat{200, 200, Pixels::Rgb565Little, false}, slot);
    EXPECT_EQ(area.left, c.expected.left);
    EXPECT_EQ(area.top, c.expected.top);
    EXPECT_EQ(area.width, c.expected.width);
    EXPECT_EQ(area.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Artwork, VisibleAreas,
                         ::testing::Values(AreaCase{"square", 200, 200, 0, 0, {0, 0, 200, 200}},
                                           AreaCase{"wide_cover", 200, 150, 0, 50, {0, 50, 200, 100}},
                                           AreaCase{"tall_cover", 150, 200, 50, 0, {50, 0, 100, 200}},
                                           AreaCase{"odd_padding", 200, 150, 0, 49, {0, 49, 200, 101}},
                                           AreaCase{"cropped", 200, 200, -20, 0, {0, 0, 180, 200}},
                                           AreaCase{"no_size_stored", 0, 0, 0, 0, {0, 0, 200, 200}},
                                           AreaCase{"wider_than_the_slot", 900, 200, 10, 0, {10, 0, 190, 200}},
                                           AreaCase{"padding_past_the_slot", 200, 200, 0, 300, {0, 200, 200, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
