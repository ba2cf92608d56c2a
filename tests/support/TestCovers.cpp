#include "TestCovers.h"

#include <cstdlib>

namespace TestCovers {

CoverPixels quarters(int width, int height)
{
    static const uchar colours[4][3] = {{200, 30, 90}, {20, 180, 60}, {50, 70, 230}, {250, 250, 245}};
    CoverPixels picture{width, height, QByteArray(qsizetype(width) * height * 3, '\0')};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uchar* colour = colours[(y * 2 / height) * 2 + x * 2 / width];
            for (int c = 0; c < 3; ++c)
                picture.rgb[(qsizetype(y) * width + x) * 3 + c] = char(colour[c]);
        }
    }
    return picture;
}

int maxDifference(const CoverPixels& a, const CoverPixels& b)
{
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size())
        return -1;
    int most = 0;
    for (qsizetype i = 0; i < a.rgb.size(); ++i)
        most = qMax(most, std::abs(int(uchar(a.rgb[i])) - int(uchar(b.rgb[i]))));
    return most;
}

QString colourAt(const CoverPixels& picture, int x, int y)
{
    const qsizetype at = (qsizetype(y) * picture.width + x) * 3;
    return QStringLiteral("%1,%2,%3")
        .arg(uchar(picture.rgb[at]))
        .arg(uchar(picture.rgb[at + 1]))
        .arg(uchar(picture.rgb[at + 2]));
}

} // namespace TestCovers
