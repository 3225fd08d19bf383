// Fuzz target for what the analysis worker does with frames once they are
// read: the rotated frame of any view transform, the tool statistics, the
// emissivity rescale, the frame statistics and the histogram equalisation,
// on frames small enough for thousands of inputs a second.
//   byte 0  width 1..32     byte 1  height 1..24     byte 2  flags
//   then    6 LE float32: the view transform m11, m12, m21, m22, dx, dy
//   then    width x height records of LE float32 temperature + LE uint16 raw
//           (missing bytes are zero), then tool points as LE int16 pairs.

#include "imageanalysisthreadtavelo.h"
#include "rawframerenderer.h"
#include "temptoolrecords.h"

#include <QCoreApplication>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

struct Input
{
    const uint8_t *data;
    size_t size;
    size_t pos = 0;

    template <typename T>
    T take()
    {
        T value{};
        if (pos + sizeof(T) <= size)
            std::memcpy(&value, data + pos, sizeof(T));
        pos += sizeof(T);
        return value;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3 || size > 64 * 1024)
        return 0;
    Input in{data, size};
    const int w = 1 + in.take<uint8_t>() % 32;
    const int h = 1 + in.take<uint8_t>() % 24;
    const uint8_t flags = in.take<uint8_t>();
    float m[6];
    for (float &v : m)
        v = in.take<float>();
    const int n = w * h;
    QVector<float> temps(n);
    QVector<quint16> raw(n);
    for (int i = 0; i < n; ++i) {
        temps[i] = in.take<float>();
        raw[i] = in.take<quint16>();
    }

    ImageAnalysisThreadTavelo worker;
    if (!worker.setFrames(w, h, temps, raw))
        __builtin_trap();
    worker.setDevType((flags & 1) ? 3 : 4);
    worker.updateRotateMode(QTransform(m[0], m[1], m[2], m[3], m[4], m[5]));

    QVector<SendTempToolInfo> tools;
    for (int t = 0; t < 4 && in.pos + 8 <= size; ++t) {
        SendTempToolInfo tool;
        tool.toolType = (flags >> (2 * t)) & 3;
        tool.toolIndex = t;
        const qint16 x1 = in.take<qint16>(), y1 = in.take<qint16>();
        const qint16 x2 = in.take<qint16>(), y2 = in.take<qint16>();
        tool.polygon << QPointF(x1, y1) << QPointF(x2, y2);
        worker.temperatureCalculate(tool.toolType, t, tool.polygon);
        tools << tool;
    }
    worker.allTemperatureCalculate(tools);
    worker.updateEmissivity(std::fabs(m[4]));

    const FrameStats stats = RawFrameRenderer::scanFrameStatistics(temps.constData(), raw.constData(), w, h);
    (void)stats;
    QVector<float> equalised(n);
    RawFrameRenderer::equalize(temps.constData(), equalised.data(), n, double(flags) / 25.5);
    (void)worker.renderImage();
    (void)worker.snapshot();
    return 0;
}
