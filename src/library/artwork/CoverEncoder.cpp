#include "library/artwork/CoverEncoder.h"

#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <zlib.h>

namespace CoverEncoder {

namespace {

// libjpeg ends the program on an error unless its handler jumps back.
struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1);
}

// Only plain values live in this function, so that the jump back from an
// error skips no destructor. The output buffer is libjpeg's to allocate; the
// caller frees it.
bool compress(const CoverPixels& picture, int quality, unsigned char** out, unsigned long* size)
{
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    if (setjmp(error.back)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = JDIMENSION(picture.width);
    info.image_height = JDIMENSION(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const auto* rows = reinterpret_cast<const unsigned char*>(picture.rgb.constData());
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(rows + qsizetype(info.next_scanline) * picture.width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool fits(const CoverPixels& picture)
{
    return !picture.isNull() && picture.rgb.size() == qsizetype(picture.width) * picture.height * 3;
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    char length[4];
    qToBigEndian(quint32(data.size()), length);
    png.append(length, 4);
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data);
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + start), uInt(png.size() - start))),
                 crc);
    png.append(crc, 4);
}

} // namespace

QByteArray jpeg(const CoverPixels& picture, int quality)
{
    if (!fits(picture))
        return {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool done = compress(picture, quality, &buffer, &size);
    QByteArray bytes = done ? QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size)) : QByteArray();
    std::free(buffer);
    return bytes;
}

QByteArray png(const CoverPixels& picture)
{
    if (!fits(picture))
        return {};
    // Every row gets filter type 0 (none): the pixels as they are.
    const qsizetype rowBytes = qsizetype(picture.width) * 3;
    QByteArray raw;
    raw.reserve((rowBytes + 1) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        raw.append('\0');
        raw.append(picture.rgb.constData() + y * rowBytes, rowBytes);
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.constData()),
                  uLong(raw.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return {};
    packed.truncate(qsizetype(packedSize));

    QByteArray header(13, '\0');
    qToBigEndian(quint32(picture.width), header.data());
    qToBigEndian(quint32(picture.height), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // colour type: RGB
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace CoverEncoder
