#include "device/TskImage.h"

#include <tsk/libtsk.h>

// The library expects its image record first, followed by what the
// callbacks need.
struct TskImage::External
{
    TSK_IMG_INFO info;
    TskImage* owner;
};

namespace {

ssize_t readImage(TSK_IMG_INFO* info, TSK_OFF_T offset, char* data, size_t length)
{
    auto* external = reinterpret_cast<TskImage::External*>(info);
    ImageReader& reader = external->owner->reader();
    if (reader.read(offset, data, qint64(length)))
        return ssize_t(length);
    tsk_error_reset();
    tsk_error_set_errno(TSK_ERR_IMG_READ);
    tsk_error_set_errstr("%s", reader.lastError().toUtf8().constData());
    return -1;
}

// The record is the owner's, freed with it.
void closeImage(TSK_IMG_INFO*) {}

void describeImage(TSK_IMG_INFO*, FILE*) {}

} // namespace

TskImage::TskImage(std::unique_ptr<ImageReader> reader, unsigned sectorSize)
    : m_reader(std::move(reader))
    , m_external(std::make_unique<External>())
{
    m_external->info.tag = TSK_IMG_INFO_TAG;
    m_external->owner = this;
    m_info =
        tsk_img_open_external(&m_external->info, m_reader->size(), sectorSize, readImage, closeImage, describeImage);
}

TskImage::~TskImage()
{
    if (m_info)
        tsk_img_close(m_info);
}

QString TskImage::lastLibraryError()
{
    const char* text = tsk_error_get();
    const QString error = text ? QString::fromUtf8(text).trimmed() : QString();
    tsk_error_reset();
    return error;
}
