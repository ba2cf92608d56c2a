#include "ui/CoverImage.h"

namespace CoverImage {

QImage fromPixels(const CoverPixels& picture)
{
    if (picture.isNull() || picture.rgb.size() < qsizetype(picture.width) * picture.height * 3)
        return {};
    const QImage view(reinterpret_cast<const uchar*>(picture.rgb.constData()), picture.width, picture.height,
                      picture.width * 3, QImage::Format_RGB888);
    return view.copy();
}

} // namespace CoverImage
