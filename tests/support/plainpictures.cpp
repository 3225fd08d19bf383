/*
 * Builds complete image files in memory, each filled with a pattern computed from pixel
 * coordinates alone, so the same size gives the same pixels on each call. The table in kinds()
 * ties a display name to a small function that calls one format writer with fixed depth and colour
 * settings. A writer puts down its header and any palette, then asks value8, value16 or
 * paletteIndex for each sample and packs it in the bit and byte order its format wants. The
 * writers share no changing state; the compressors live for one call. Both hand-driven compressors
 * must be ended before their output is used: Deflater by a last row before take(), GifCodes by
 * finish() before the trailer.
 */
#include "plainpictures.h"

#include <QtEndian>

#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace PlainPictures {

namespace {

// The pattern: 8 bits of each channel, different from the neighbours' in x
// and in y; 16 bits add a low byte of their own.
enum Channel { Gray, Red, Green, Blue, Alpha, Cyan, Magenta, Yellow, Black };

// Works from the coordinates alone, so nothing is stored and rows can be made in any order. For
// Gray, (1, 0) gives 3 and (0, 1) gives 5; the masks wrap large coordinates instead of letting
// them leave the byte.
int value8(Channel channel, int x, int y)
{
    switch (channel) {
    case Gray: return (x * 3 + y * 5) & 255;
    case Red: return (x * 5 + y * 3) & 255;
    case Green: return (x * 3 + y * 7) & 255;
    case Blue: return (x * 7 + y * 5) & 255;
    // The remainder is 0 to 159, so alpha stays within 96 to 255 and no pixel is fully
    // transparent. At y = 0, x = 79 gives 254 and x = 80 wraps to 96.
    case Alpha: return 96 + (x * 2 + y * 3) % 160;
    case Cyan: return (x * 5 + y) & 255;
    case Magenta: return (x + y * 5) & 255;
    case Yellow: return (x * 3 + y * 3) & 255;
    // Kept to 0 to 127, unlike the other ink channels, which use the whole byte.
    case Black: return (x + y) & 127;
    }
    return 0;
}

// The high byte is exactly value8, so a reader that keeps only the top byte gets the 8-bit
// picture's value. Gray at (1, 0) is 3 * 256 + 11 = 779.
int value16(Channel channel, int x, int y)
{
    return (value8(channel, x, y) << 8) | ((x * 11 + y * 13) & 255);
}

// A palette entry of index i (of a palette of count): distinct colours.
void paletteColour(int i, int count, uchar rgb[3])
{
    // Spreads the entries over the whole range for small palettes: 16 colours step by 16, so entry
    // 1 is (16, 239, 97). The count must be between 1 and 256, or the step is a division by zero
    // or 0.
    const int step = 256 / count;
    rgb[0] = uchar(i * step);
    rgb[1] = uchar(255 - i * step);
    rgb[2] = uchar((i * 97) & 255);
}

// A palette index of bits bits: differs from both neighbours.
int paletteIndex(int bits, int x, int y)
{
    // The mask keeps the index below the palette's size. With 1 bit this is a checkerboard, as
    // both 1 and 3 are odd.
    return (x + y * 3) & ((1 << bits) - 1);
}

// PNG stores its chunk lengths, sizes and checksums most significant byte first, whatever the
// machine's own order.
void appendBigEndian32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// BMP and GIF store their numbers least significant byte first, so they use this and the 32-bit
// form below.
void appendLittleEndian16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLittleEndian32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// ---------------------------------------------------------------- PNG

void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    // The length counts the data only, while the checksum covers the type and the data. That is
    // why the start is taken after the length has been written; the checksum is then computed in
    // place, without joining the two in a copy.
    appendBigEndian32(out, quint32(data.size()));
    const int start = out.size();
    out.append(type, 4);
    out += data;
    appendBigEndian32(out, quint32(crc32(0L, reinterpret_cast<const Bytef *>(out.constData() + start),
                                         uInt(out.size() - start))));
}

// Deflates the rows it is given into a zlib stream as they come.
class Deflater
{
public:
    Deflater() { deflateInit(&m_stream, Z_BEST_SPEED); }
    ~Deflater() { deflateEnd(&m_stream); }

    // Feeds one piece of input and collects whatever zlib gives out, which may be nothing until
    // more rows have come. Exactly one call, the final one, passes last; without it the stream has
    // no end and take() returns a cut-off one.
    void add(const std::vector<uchar> &bytes, bool last = false)
    {
        // zlib keeps no pointer to the input once it is used up, and the loop below only ends
        // then, so the caller may overwrite the same row buffer for the next call. The cast only
        // satisfies zlib's field type; deflate reads the input.
        m_stream.next_in = const_cast<Bytef *>(bytes.data());
        m_stream.avail_in = uInt(bytes.size());
        uchar buffer[1 << 16];
        int result = Z_OK;
        do {
            m_stream.next_out = buffer;
            m_stream.avail_out = sizeof buffer;
            result = deflate(&m_stream, last ? Z_FINISH : Z_NO_FLUSH);
            // A full buffer means more output may be waiting, so the loop goes round again. On the
            // last call it also goes on until zlib reports the stream's end, since the closing
            // checksum must come out too.
            m_out.append(reinterpret_cast<const char *>(buffer), int(sizeof buffer - m_stream.avail_out));
        } while (m_stream.avail_out == 0 || (last && result != Z_STREAM_END));
    }
    // Hands the bytes over by moving them, so it is meant to be called once, after the last add().
    QByteArray take() { return std::move(m_out); }

private:
    z_stream m_stream{};
    QByteArray m_out;
};

// The values are PNG's own colour type numbers: png() writes them straight into the header, so
// they can't be renumbered.
enum PngType { PngGray = 0, PngRgb = 2, PngPalette = 3, PngGrayAlpha = 4, PngRgba = 6 };

// The order is the order of the samples within a pixel, and the length is the number of samples
// per pixel.
std::vector<Channel> pngChannels(PngType type)
{
    switch (type) {
    case PngRgb: return {Red, Green, Blue};
    case PngGrayAlpha: return {Gray, Alpha};
    case PngRgba: return {Red, Green, Blue, Alpha};
    default: return {Gray}; // a palette's index stands in this one channel
    }
}

QByteArray png(const QSize &size, PngType type, int depth)
{
    const std::vector<Channel> channels = pngChannels(type);
    QByteArray header;
    appendBigEndian32(header, quint32(size.width()));
    appendBigEndian32(header, quint32(size.height()));
    // After depth and colour type come the compression method, the filter method and no
    // interlacing, all zero.
    header.append(char(depth)).append(char(type)).append('\0').append('\0').append('\0');

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header);
    if (type == PngPalette) {
        QByteArray palette;
        // Writes the full palette the depth can address, so each index paletteIndex returns has an
        // entry.
        for (int i = 0; i < (1 << depth); ++i) {
            uchar rgb[3];
            paletteColour(i, 1 << depth, rgb);
            palette.append(reinterpret_cast<const char *>(rgb), 3);
        }
        appendChunk(out, "PLTE", palette);
    }

    const int samples = size.width() * int(channels.size());
    // One filter byte, then the samples' bits rounded up to whole bytes: 10 gray pixels of 1 bit
    // take 1 + 17 / 8 = 3 bytes.
    std::vector<uchar> row(size_t(1 + (qint64(samples) * depth + 7) / 8));
    Deflater deflater;
    for (int y = 0; y < size.height(); ++y) {
        // Cleared for each row because samples below 8 bits are or-ed in; bits left from the row
        // before would mix with the new ones.
        std::fill(row.begin(), row.end(), uchar(0)); // filter 0: the row as it is
        uchar *bytes = row.data() + 1;
        for (int x = 0; x < size.width(); ++x) {
            for (size_t c = 0; c < channels.size(); ++c) {
                const qint64 sample = qint64(x) * qint64(channels.size()) + qint64(c);
                if (depth == 16) {
                    qToBigEndian(quint16(value16(channels[c], x, y)), bytes + sample * 2);
                } else if (depth == 8) {
                    bytes[sample] = uchar(type == PngPalette ? paletteIndex(8, x, y) : value8(channels[c], x, y));
                } else {
                    // Gray keeps the top bits of the 8-bit value: 200 at depth 2 becomes 3. A
                    // palette index already fits the depth and isn't shifted.
                    const int v = type == PngPalette ? paletteIndex(depth, x, y) : value8(channels[c], x, y) >> (8 - depth);
                    const qint64 bit = sample * depth;
                    // Leftmost pixels go into the highest bits. At depth 2, sample 1 starts at bit
                    // 2 and is shifted left by 8 - 2 - 2 = 4.
                    bytes[bit / 8] |= uchar(v << (8 - depth - bit % 8));
                }
            }
        }
        deflater.add(row, y == size.height() - 1);
    }
    appendChunk(out, "IDAT", deflater.take());
    appendChunk(out, "IEND", QByteArray());
    return out;
}

// ---------------------------------------------------------------- JPEG

std::vector<Channel> jpegChannels(J_COLOR_SPACE space)
{
    // The order is the order in which samples are interleaved for libjpeg, and the count becomes
    // input_components, so both must suit the colour space.
    switch (space) {
    case JCS_GRAYSCALE: return {Gray};
    case JCS_CMYK: return {Cyan, Magenta, Yellow, Black};
    default: return {Red, Green, Blue};
    }
}

// Runs libjpeg's fixed sequence: error handler, create, destination, input description, defaults,
// quality, start, rows, finish. The standard error handler ends the process on a fatal error, so
// there is no failure path here.
QByteArray jpeg(const QSize &size, J_COLOR_SPACE space)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long length = 0;
    // With a null buffer and zero length libjpeg allocates the memory itself and may replace it as
    // it grows. The caller owns the final buffer and frees it.
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    const std::vector<Channel> channels = jpegChannels(space);
    info.input_components = int(channels.size());
    info.in_color_space = space;
    // Reads in_color_space to choose the file's colour space and components, so it must come after
    // that field is set and before the quality, which would otherwise be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()) * channels.size());
    // jpeg_write_scanlines moves next_scanline on, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < size.width(); ++x)
            for (size_t c = 0; c < channels.size(); ++c)
                row[size_t(x) * channels.size() + c] = JSAMPLE(value8(channels[c], x, y));
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Buffer and length are final only after jpeg_finish_compress. The bytes are copied here
    // because the buffer is freed below.
    const QByteArray out(reinterpret_cast<const char *>(buffer), int(length));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// ---------------------------------------------------------------- BMP

// Bottom-up rows with a BITMAPINFOHEADER (or, with an alpha channel, a
// BITMAPV4HEADER whose masks name it).
QByteArray bmp(const QSize &size, int depth, bool alpha = false)
{
    const int w = size.width(), h = size.height();
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes.
    const qint64 stride = (qint64(w) * depth + 31) / 32 * 4;
    const int colours = depth <= 8 ? 1 << depth : 0;
    const int infoSize = alpha ? 108 : 40;
    // The pixels start after the 14-byte file header, the info header and 4 bytes per palette
    // entry: 1078 for 8 bits, 122 with alpha.
    const quint32 offset = quint32(14 + infoSize + colours * 4);
    QByteArray out;
    out.reserve(int(offset + stride * h));
    out.append("BM", 2);
    appendLittleEndian32(out, quint32(offset + stride * h));
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, offset);
    appendLittleEndian32(out, quint32(infoSize));
    appendLittleEndian32(out, quint32(w));
    appendLittleEndian32(out, quint32(h));
    appendLittleEndian16(out, 1);
    appendLittleEndian16(out, quint16(depth));
    appendLittleEndian32(out, alpha ? 3 : 0); // BI_BITFIELDS : BI_RGB
    appendLittleEndian32(out, quint32(stride * h));
    appendLittleEndian32(out, 2835);
    appendLittleEndian32(out, 2835);
    appendLittleEndian32(out, quint32(colours));
    appendLittleEndian32(out, 0);
    // These fields extend the 40-byte header to 108: four masks (16), the colour space (4) and 48
    // zero bytes. The masks, in the order red, green, blue, alpha, match the B, G, R, A bytes
    // written for 32-bit pixels.
    if (alpha) {
        appendLittleEndian32(out, 0x00FF0000);
        appendLittleEndian32(out, 0x0000FF00);
        appendLittleEndian32(out, 0x000000FF);
        appendLittleEndian32(out, 0xFF000000);
        appendLittleEndian32(out, 0x73524742); // 'sRGB'
        out.append(QByteArray(36 + 12, '\0'));  // end points, gamma
    }
    for (int i = 0; i < colours; ++i) {
        uchar rgb[3];
        paletteColour(i, colours, rgb);
        // BMP palette entries are blue, green, red and a reserved zero.
        out.append(char(rgb[2])).append(char(rgb[1])).append(char(rgb[0])).append('\0');
    }
    const int start = out.size();
    out.append(QByteArray(int(stride * h), '\0'));
    for (int y = 0; y < h; ++y) {
        // A positive height means the bottom row is stored first, so with h = 3 the top row goes
        // to stored row 2. The zero fill above supplies the padding and the clear bits that the
        // or-ing below needs.
        uchar *row = reinterpret_cast<uchar *>(out.data()) + start + stride * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const int r = value8(Red, x, y), g = value8(Green, x, y), b = value8(Blue, x, y);
            switch (depth) {
            case 1:
            case 4:
            case 8: {
                const qint64 bit = qint64(x) * depth;
                row[bit / 8] |= uchar(paletteIndex(depth, x, y) << (8 - depth - bit % 8));
                break;
            }
            case 16:
                // Five bits a channel with the top bit unused, the layout BI_RGB gives 16-bit
                // pixels. Red 255, green 0 and blue 8 make (31 << 10) | 1 = 31745.
                qToLittleEndian(quint16(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)), row + x * 2);
                break;
            case 24:
                row[x * 3] = uchar(b);
                row[x * 3 + 1] = uchar(g);
                row[x * 3 + 2] = uchar(r);
                break;
            case 32:
                row[x * 4] = uchar(b);
                row[x * 4 + 1] = uchar(g);
                row[x * 4 + 2] = uchar(r);
                row[x * 4 + 3] = uchar(alpha ? value8(Alpha, x, y) : 0);
                break;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------- GIF

// Codes of 9 bits, least significant bit first, in sub-blocks of 255.
class GifCodes
{
public:
    // Keeps a reference to the output, which must outlive this object and must not be appended to
    // by others until finish().
    explicit GifCodes(QByteArray &out) : m_out(out) {}

    // At most 7 bits wait from earlier calls, so with 9 more the 32-bit store can't overflow.
    // Putting 256 and then 5 writes 0x00, keeps a single 1 bit, then writes 0x0B and keeps two
    // zero bits.
    void put(int code)
    {
        m_bits |= quint32(code) << m_count;
        m_count += 9;
        while (m_count >= 8) {
            byte(uchar(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    void finish()
    {
        if (m_count > 0)
            byte(uchar(m_bits & 0xFF));
        // An empty block must not be written, as a length of zero is what ends the image data; the
        // zero byte below does that once.
        if (!m_block.isEmpty())
            flush();
        m_out.append('\0');
    }

private:
    void byte(uchar b)
    {
        m_block.append(char(b));
        if (m_block.size() == 255)
            flush();
    }
    // Writes the length byte before the data. It is one byte, which is why byte() flushes at 255.
    void flush()
    {
        m_out.append(char(m_block.size())).append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

// 256 colours, every pixel a code of its own (a clear code before the
// table would grow to 10-bit codes): what an encoder that never looks back
// writes.
QByteArray gif(const QSize &size, bool transparent)
{
    QByteArray out("GIF89a", 6);
    appendLittleEndian16(out, quint16(size.width()));
    appendLittleEndian16(out, quint16(size.height()));
    out.append(char(0xF7)).append('\0').append('\0'); // a global table of 256, 8 bits a colour
    for (int i = 0; i < 256; ++i) {
        uchar rgb[3];
        paletteColour(i, 256, rgb);
        out.append(reinterpret_cast<const char *>(rgb), 3);
    }
    // The length is given because the block contains zero bytes, at which a plain C string would
    // stop. It has to stand before the image descriptor it applies to.
    if (transparent)
        out.append("\x21\xF9\x04\x01\x00\x00\x07\x00", 8); // colour 7 is transparent
    out.append('\x2C');
    appendLittleEndian16(out, 0);
    appendLittleEndian16(out, 0);
    appendLittleEndian16(out, quint16(size.width()));
    appendLittleEndian16(out, quint16(size.height()));
    out.append('\0');
    out.append('\x08'); // the smallest code size
    GifCodes codes(out);
    // After a clear, each code but the first adds a table entry from 258 on, so 250 codes reach
    // 506 at most and the decoder stays at 9 bits. Raising the number too far would make it expect
    // 10-bit codes, which GifCodes never writes.
    constexpr int Clear = 256, End = 257, CodesPerClear = 250;
    // Starts at the limit so that the very first code is a clear.
    int sinceClear = CodesPerClear;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (sinceClear == CodesPerClear) {
                codes.put(Clear);
                sinceClear = 0;
            }
            codes.put(paletteIndex(8, x, y));
            ++sinceClear;
        }
    }
    codes.put(End);
    codes.finish();
    out.append('\x3B');
    return out;
}

// ---------------------------------------------------------------- PBM/PGM/PPM

QByteArray netpbm(const QSize &size, char type, int depth)
{
    const int w = size.width(), h = size.height();
    QByteArray out = QByteArray("P") + type + '\n' + QByteArray::number(w) + ' ' + QByteArray::number(h) + '\n';
    // Only bitmaps lack the line with the largest sample value.
    if (type != '4')
        out += QByteArray::number(depth == 16 ? 65535 : 255) + '\n';
    const std::vector<Channel> channels = type == '6' ? std::vector<Channel>{Red, Green, Blue}
                                                      : std::vector<Channel>{Gray};
    // Bitmap rows are padded to whole bytes: 10 pixels take 2. A 16-bit P6 row of 10 pixels takes
    // 10 * 3 * 2 = 60.
    const qint64 rowBytes = type == '4' ? (w + 7) / 8 : qint64(w) * qint64(channels.size()) * (depth / 8);
    const int start = out.size();
    out.append(QByteArray(int(rowBytes * h), '\0'));
    for (int y = 0; y < h; ++y) {
        uchar *row = reinterpret_cast<uchar *>(out.data()) + start + rowBytes * y;
        for (int x = 0; x < w; ++x) {
            if (type == '4') {
                row[x / 8] |= uchar(paletteIndex(1, x, y) << (7 - x % 8));
                continue;
            }
            for (size_t c = 0; c < channels.size(); ++c) {
                const qint64 sample = qint64(x) * qint64(channels.size()) + qint64(c);
                if (depth == 16)
                    qToBigEndian(quint16(value16(channels[c], x, y)), row + sample * 2);
                else
                    row[sample] = uchar(value8(channels[c], x, y));
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------- XBM/XPM

QByteArray xbm(const QSize &size)
{
    const int w = size.width(), h = size.height();
    QByteArray out = "#define picture_width " + QByteArray::number(w) + "\n#define picture_height "
                     + QByteArray::number(h) + "\nstatic char picture_bits[] = {\n";
    const int rowBytes = (w + 7) / 8;
    // Each byte of the bitmap takes 6 characters: four for the hex number, a comma and a space or
    // line end.
    out.reserve(int(out.size() + qint64(rowBytes) * h * 6 + 16));
    qint64 written = 0;
    const qint64 total = qint64(rowBytes) * h;
    char text[16];
    for (int y = 0; y < h; ++y) {
        for (int b = 0; b < rowBytes; ++b) {
            int bits = 0;
            // The leftmost pixel goes into the lowest bit, the reverse of PBM. The bound on w
            // leaves the padding bits of a row's last byte zero.
            for (int i = 0; i < 8 && b * 8 + i < w; ++i)
                bits |= paletteIndex(1, b * 8 + i, y) << i;
            bits &= 0xFF;
            ++written;
            // a dozen a line, as the format's own writers do
            std::snprintf(text, sizeof text, "0x%02x%s", bits, written == total ? "" : ",");
            out.append(text);
            out.append(written % 12 == 0 || written == total ? '\n' : ' ');
        }
    }
    out.append("};\n");
    return out;
}

// colours of 1 or 2 characters each (a palette Qt keeps as is, or one it
// turns into 32-bit pixels).
QByteArray xpm(const QSize &size, int bits)
{
    // 64 symbols, none of them a quote or backslash, so they can stand in a C string unescaped.
    static const char symbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
    const int colours = 1 << bits;
    const int perPixel = bits <= 6 ? 1 : 2;
    const int w = size.width(), h = size.height();
    const auto symbol = [&](int i) {
        // Two characters act as digits in base 64, enough for 4096 colours: index 100 is 1 and 36,
        // so "bK".
        return perPixel == 1 ? QByteArray(1, symbols[i]) : QByteArray(1, symbols[i / 64]) + symbols[i % 64];
    };
    QByteArray out = "/* XPM */\nstatic char *picture[] = {\n\"" + QByteArray::number(w) + ' ' + QByteArray::number(h)
                     + ' ' + QByteArray::number(colours) + ' ' + QByteArray::number(perPixel) + "\",\n";
    for (int i = 0; i < colours; ++i) {
        char rgb[16];
        // Red alone repeats every 256 entries; adding i / 256 to blue keeps the repeats apart, so
        // entry 0 is #000000 and entry 256 is #000001.
        const int r = (i * 41) & 255, g = (i * 7) & 255, b = (i * 13 + i / 256) & 255;
        std::snprintf(rgb, sizeof rgb, "#%02X%02X%02X", r, g, b);
        out += '"' + symbol(i) + " c " + QByteArray(rgb) + "\",\n";
    }
    // Symbols are made once per colour here, so the pixel loop only appends ready ones.
    QVector<QByteArray> table(colours);
    for (int i = 0; i < colours; ++i)
        table[i] = symbol(i);
    // The 4 is for a row's two quotes, comma and line end.
    out.reserve(int(out.size() + (qint64(w) * perPixel + 4) * h + 8));
    for (int y = 0; y < h; ++y) {
        out.append('"');
        for (int x = 0; x < w; ++x)
            out.append(table[(x + y * 3 + (x / 64) * 5) % colours]);
        out.append(y == h - 1 ? "\"\n" : "\",\n");
    }
    out.append("};\n");
    return out;
}

} // namespace

const QVector<Kind> &kinds()
{
    // Built on the first call and kept until the program ends, so the pointers kind() returns stay
    // valid. The lambdas capture nothing, which lets them convert to the plain function pointer in
    // Kind.
    static const QVector<Kind> all{
        {"PNG 1-bit gray", [](const QSize &s) { return png(s, PngGray, 1); }},
        {"PNG 2-bit gray", [](const QSize &s) { return png(s, PngGray, 2); }},
        {"PNG 4-bit gray", [](const QSize &s) { return png(s, PngGray, 4); }},
        {"PNG 8-bit gray", [](const QSize &s) { return png(s, PngGray, 8); }},
        {"PNG 16-bit gray", [](const QSize &s) { return png(s, PngGray, 16); }},
        {"PNG 8-bit gray-alpha", [](const QSize &s) { return png(s, PngGrayAlpha, 8); }},
        {"PNG 16-bit gray-alpha", [](const QSize &s) { return png(s, PngGrayAlpha, 16); }},
        {"PNG 1-bit palette", [](const QSize &s) { return png(s, PngPalette, 1); }},
        {"PNG 2-bit palette", [](const QSize &s) { return png(s, PngPalette, 2); }},
        {"PNG 4-bit palette", [](const QSize &s) { return png(s, PngPalette, 4); }},
        {"PNG 8-bit palette", [](const QSize &s) { return png(s, PngPalette, 8); }},
        {"PNG 8-bit RGB", [](const QSize &s) { return png(s, PngRgb, 8); }},
        {"PNG 16-bit RGB", [](const QSize &s) { return png(s, PngRgb, 16); }},
        {"PNG 8-bit RGBA", [](const QSize &s) { return png(s, PngRgba, 8); }},
        {"PNG 16-bit RGBA", [](const QSize &s) { return png(s, PngRgba, 16); }},
        {"JPEG gray", [](const QSize &s) { return jpeg(s, JCS_GRAYSCALE); }},
        {"JPEG RGB", [](const QSize &s) { return jpeg(s, JCS_RGB); }},
        {"JPEG CMYK", [](const QSize &s) { return jpeg(s, JCS_CMYK); }},
        {"BMP 1-bit", [](const QSize &s) { return bmp(s, 1); }},
        {"BMP 4-bit", [](const QSize &s) { return bmp(s, 4); }},
        {"BMP 8-bit", [](const QSize &s) { return bmp(s, 8); }},
        {"BMP 16-bit", [](const QSize &s) { return bmp(s, 16); }},
        {"BMP 24-bit", [](const QSize &s) { return bmp(s, 24); }},
        {"BMP 32-bit", [](const QSize &s) { return bmp(s, 32); }},
        {"BMP 32-bit with alpha", [](const QSize &s) { return bmp(s, 32, true); }},
        {"GIF", [](const QSize &s) { return gif(s, false); }},
        {"GIF with a transparent colour", [](const QSize &s) { return gif(s, true); }},
        {"PBM", [](const QSize &s) { return netpbm(s, '4', 1); }},
        {"PGM 8-bit", [](const QSize &s) { return netpbm(s, '5', 8); }},
        {"PGM 16-bit", [](const QSize &s) { return netpbm(s, '5', 16); }},
        {"PPM 8-bit", [](const QSize &s) { return netpbm(s, '6', 8); }},
        {"PPM 16-bit", [](const QSize &s) { return netpbm(s, '6', 16); }},
        {"XBM", [](const QSize &s) { return xbm(s); }},
        {"XPM 16 colours", [](const QSize &s) { return xpm(s, 4); }},
        {"XPM 4096 colours", [](const QSize &s) { return xpm(s, 12); }},
    };
    return all;
}

const Kind *kind(const QString &name)
{
    // Compares the whole name, case included, so callers must spell it as in the table.
    for (const Kind &k : kinds()) {
        if (name == QLatin1String(k.name))
            return &k;
    }
    return nullptr;
}

} // namespace PlainPictures
