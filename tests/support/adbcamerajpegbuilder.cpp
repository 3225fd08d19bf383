/*
 * Builds a photo of the adb-linked camera in memory, with each length and offset under the test's
 * control. sample() fills a recipe with a temperature ramp and JSON, and file() turns a recipe
 * into bytes. The overrides change the written numbers and not the data behind them, so a test can
 * make a length field disagree with its block.
 */
#include "adbcamerajpegbuilder.h"

#include <QtEndian>

#include <cstring>

namespace {

QByteArray be32(qint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian<qint32>(v, b.data());
    return b;
}

} // namespace

AdbCameraJpegBuilder::Recipe AdbCameraJpegBuilder::sample(const QByteArray &toolState)
{
    Recipe r;
    r.temperatures.resize(N);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            r.temperatures[y * W + x] = sampleTemp(x, y);
    r.json = "{\"toolState\":\"" + toolState + "\",\"remark\":\"bench by the door\"}";
    r.shotMs = 1700000000123LL;
    return r;
}

QByteArray AdbCameraJpegBuilder::file(const Recipe &r)
{
    QByteArray out = r.picture;
    // The chain starts right after the picture, so the true offset is the picture's size.
    const qint32 offset = r.useOffsetOverride ? r.offsetOverride : qint32(out.size());
    out += be32(r.block1.size()) + r.block1;
    out += be32(r.useBlock2Length ? r.block2Length : qint32(r.block2.size())) + r.block2;
    // The normal length covers the 40-byte head and 640 * 512 * 4 = 1310720 bytes of values:
    // 1310760 together.
    out += be32(r.tempLengthOverride ? r.tempLengthOverride : TempLength);
    out += QByteArray(40, '\x5A');
    QByteArray temps(N * 4, '\0');
    // A recipe with too few temperatures leaves the rest at zero, and surplus ones are ignored, so
    // the block keeps its size.
    for (int i = 0; i < N && i < r.temperatures.size(); ++i) {
        // The float's bit pattern is copied into an integer so that its bytes can be swapped
        // without converting the value.
        quint32 bits;
        std::memcpy(&bits, &r.temperatures[i], 4);
        qToBigEndian<quint32>(bits, temps.data() + 4 * i);
    }
    out += temps;
    out += be32(r.block4.size()) + r.block4;
    out += be32(r.block5.size()) + r.block5;
    if (!r.omitJsonBlock)
        out += be32(r.jsonLengthOverride >= 0 ? r.jsonLengthOverride : qint32(r.json.size())) + r.json;
    // the camera's trailing fields: 48 bytes whose first 8 are the shot time, then O
    QByteArray tail(48, '\0');
    qToBigEndian<qint64>(r.shotMs, tail.data());
    out += tail;
    out += be32(offset);
    return out;
}
