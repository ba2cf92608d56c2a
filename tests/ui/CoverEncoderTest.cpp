#include "library/artwork/CoverEncoder.h"
#include "ui/CoverImage.h"

#include "TestCovers.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

struct EncoderCase
{
    const char* name;
    std::function<QByteArray(const CoverPixels&)> encode;
    const char* format;
    int tolerance; // JPEG is lossy; PNG must give the pixels back exactly
};

struct SizeCase
{
    int width;
    int height;
};

class CoverEncoding : public ::testing::TestWithParam<std::tuple<EncoderCase, SizeCase>>
{};

TEST_P(CoverEncoding, DecodesBackToThePicture)
{
    const auto& [encoder, size] = GetParam();
    const CoverPixels picture = TestCovers::quarters(size.width, size.height);
    const QByteArray bytes = encoder.encode(picture);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(bytes, encoder.format)) << bytes.size() << " bytes";
    ASSERT_EQ(decoded.width(), size.width);
    ASSERT_EQ(decoded.height(), size.height);
    const QImage original = CoverImage::fromPixels(picture);
    // Away from the edges between the quarters, where JPEG blurs.
    for (const auto& [fx, fy] : {std::pair{1, 1}, {3, 1}, {1, 3}, {3, 3}}) {
        const int x = size.width * fx / 4;
        const int y = size.height * fy / 4;
        const QColor want = original.pixelColor(x, y);
        const QColor got = decoded.pixelColor(x, y);
        EXPECT_LE(std::abs(want.red() - got.red()), encoder.tolerance) << x << "," << y;
        EXPECT_LE(std::abs(want.green() - got.green()), encoder.tolerance) << x << "," << y;
        EXPECT_LE(std::abs(want.blue() - got.blue()), encoder.tolerance) << x << "," << y;
    }
    if (encoder.tolerance == 0)
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB888), original);
}

TEST(CoverEncoder, GivesNothingForANullOrShortPicture)
{
    for (const CoverPixels& picture : {CoverPixels{}, CoverPixels{4, 4, QByteArray(5, '\0')}}) {
        EXPECT_TRUE(CoverEncoder::jpeg(picture).isEmpty());
        EXPECT_TRUE(CoverEncoder::png(picture).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Artwork, CoverEncoding,
    ::testing::Combine(::testing::Values(EncoderCase{"jpeg", [](const CoverPixels& p) { return CoverEncoder::jpeg(p); },
                                                     "JPG", 12},
                                         EncoderCase{"png", CoverEncoder::png, "PNG", 0}),
                       ::testing::Values(SizeCase{200, 100}, SizeCase{320, 320}, SizeCase{33, 17})),
    [](const auto& info) {
        const SizeCase size = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width) + "x"
               + std::to_string(size.height);
    });

} // namespace
