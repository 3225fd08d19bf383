#include "pngbuilder.h"

#include <QtEndian>

#include <vector>

#include <zlib.h>

namespace PngBuilder {

namespace {

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    appendBigEndian(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    appendBigEndian(out, quint32(crc32(0L, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
}

} // namespace

QByteArray blackRgb(const QSize &size)
{
    QByteArray header;
    appendBigEndian(header, quint32(size.width()));
    appendBigEndian(header, quint32(size.height()));
    header.append(char(8));  // bit depth
    header.append(char(2));  // colour type: RGB
    header.append(char(0));  // compression
    header.append(char(0));  // filter method
    header.append(char(0));  // no interlace

    // The rows are all zero bytes (filter 0, black pixels). A band of rows
    // is deflated once, ending in a full flush (byte-aligned, nothing after
    // it looking back into it), and repeated; the rows left over end the
    // stream. So a 60000 x 60000 picture costs a band's deflating, not ten
    // gigabytes'.
    const qint64 rowBytes = qint64(size.width()) * 3 + 1;
    const qint64 bandRows = qMax<qint64>(1, (qint64(16) << 20) / rowBytes);
    const qint64 bands = size.height() / bandRows;
    const qint64 leftRows = size.height() - bands * bandRows;
    const auto deflated = [rowBytes](qint64 rows, int flush) {
        const std::vector<unsigned char> zeros(size_t(rowBytes * rows), 0);
        z_stream stream{};
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        stream.next_in = const_cast<Bytef *>(zeros.data());
        stream.avail_in = uInt(zeros.size());
        QByteArray out;
        std::vector<unsigned char> buffer(1 << 16);
        do {
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<const char *>(buffer.data()), int(buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
        deflateEnd(&stream);
        return out;
    };
    QByteArray compressed("\x78\xDA", 2); // zlib header: deflate, 32 KiB window, best compression
    if (bands > 0) {
        const QByteArray band = deflated(bandRows, Z_FULL_FLUSH);
        compressed.reserve(int(band.size() * bands + 4096));
        for (qint64 i = 0; i < bands; ++i)
            compressed += band;
    }
    compressed += deflated(leftRows, Z_FINISH);
    // Adler-32 of n zero bytes: the first sum stays 1, the second is n.
    const qint64 total = rowBytes * size.height();
    appendBigEndian(compressed, (quint32(total % 65521) << 16) | 1u);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace PngBuilder
