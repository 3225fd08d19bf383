#pragma once

#include <QByteArray>
#include <QSize>

// PNG files byte by byte (signature, IHDR, one IDAT, IEND; every number
// big-endian, each chunk with its CRC), so that a test can send a picture
// of any announced size without ever holding its pixels.
namespace PngBuilder {

// An 8-bit RGB picture of the given size, every pixel black: the rows
// (filter byte 0, then the pixels) are deflated a band at a time and the
// band repeated, so a 20000 x 20000 picture is about a megabyte and a
// 60000 x 60000 one ten, each made in a moment.
QByteArray blackRgb(const QSize &size);

} // namespace PngBuilder
