/*
 * Decodes a JPEG held in memory row by row into an RGB image. libjpeg reports fatal errors through
 * a callback that must not return, so onError jumps back into decodeInto, which frees the decoder
 * and fails. decode owns the structures and the image, and hands the image over only after every
 * row has arrived.
 */
#include "jpegrgbdecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager
{
    // Must stay the first member: onError casts the pointer libjpeg holds to this part back to the
    // whole ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void onMessage(j_common_ptr, int) {}
void onOutput(j_common_ptr) {}

// Everything libjpeg touches lives in plain C structures or behind pointers,
// so that a longjmp out of libjpeg skips no destructor and leaves no local
// value undefined.
bool decodeInto(jpeg_decompress_struct *info, ErrorManager *err, const QByteArray &jpeg, int maxSide,
                QImage *image)
{
    info->err = jpeg_std_error(&err->pub);
    err->pub.error_exit = onError;
    err->pub.emit_message = onMessage;
    err->pub.output_message = onOutput;
    // Set before the first libjpeg call that can fail, as onError needs a valid place to jump to.
    if (setjmp(err->jump)) {
        jpeg_destroy_decompress(info);
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK || info->image_width == 0
        || info->image_height == 0 || info->image_width > JDIMENSION(maxSide)
        || info->image_height > JDIMENSION(maxSide)
        || (info->jpeg_color_space != JCS_YCbCr && info->jpeg_color_space != JCS_RGB
            && info->jpeg_color_space != JCS_GRAYSCALE)) {
        jpeg_destroy_decompress(info);
        return false;
    }
    // Red, green, blue byte order, as Format_RGB888 expects; gray pictures are expanded to it as
    // well.
    info->out_color_space = JCS_EXT_RGB;
    jpeg_start_decompress(info);
    *image = QImage(int(info->output_width), int(info->output_height), QImage::Format_RGB888);
    if (image->isNull() || info->output_components != 3) {
        jpeg_destroy_decompress(info);
        return false;
    }
    uchar *bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    while (info->output_scanline < info->output_height) {
        // QImage pads rows to four bytes: 5 pixels take 15 bytes but a stride of 16.
        JSAMPROW row = bits + stride * qsizetype(info->output_scanline);
        if (jpeg_read_scanlines(info, &row, 1) != 1)
            break;
    }
    const bool whole = info->output_scanline == info->output_height;
    // Finishing before all rows are read is an error in libjpeg, so a partial picture is only
    // destroyed.
    if (whole)
        jpeg_finish_decompress(info);
    jpeg_destroy_decompress(info);
    return whole;
}

} // namespace

bool JpegRgbDecoder::decode(const QByteArray &jpeg, int maxSide, QImage *out)
{
    if (jpeg.isEmpty() || maxSide <= 0 || !out)
        return false;
    jpeg_decompress_struct info;
    ErrorManager err;
    QImage image;
    if (!decodeInto(&info, &err, jpeg, maxSide, &image))
        return false;
    *out = image;
    return true;
}
