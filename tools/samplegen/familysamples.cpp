#include "familysamples.h"

#include "atomicfilewriter.h"
#include "cameraheader.h"
#include "displaypicture.h"
#include "fiskelfile.h"
#include "kivcatalogue.h"
#include "lorvanfile.h"
#include "obranofile.h"
#include "radiometricjpeg.h"
#include "ressikfile.h"
#include "samplescene.h"
#include "temptoolcountutil.h"
#include "trailercodec.h"
#include "trailerprobe.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>

namespace {

// An iron-like colouring of the frame, enough for a display picture.
QImage thermalPicture(const SampleScene &scene)
{
    const float lo = scene.minTemperature(), hi = scene.maxTemperature();
    const float span = hi > lo ? hi - lo : 1.0f;
    QImage image(scene.irSize, QImage::Format_RGB888);
    for (int y = 0; y < scene.irSize.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < scene.irSize.width(); ++x) {
            const float v = (scene.temperatures[y * scene.irSize.width() + x] - lo) / span;
            line[3 * x] = uchar(qBound(0.0f, 255.0f * std::sqrt(v), 255.0f));
            line[3 * x + 1] = uchar(qBound(0.0f, 255.0f * v * v, 255.0f));
            line[3 * x + 2] = uchar(qBound(0.0f, 255.0f * std::sin(3.14159f * v), 255.0f));
        }
    }
    return image;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, 100))
        return QByteArray();
    return bytes;
}

// Tools at positions relative to the scene (0..1), in scene units.
struct ToolPlan
{
    QSize scene;
    ToolListRecord list;
    std::array<ToolSlot, 6> toolSlots;
    int count = 0;

    void add(const QString &name, qreal u1, qreal v1, qreal u2, qreal v2)
    {
        if (count >= 6)
            return;
        const qint32 x1 = qint32(u1 * scene.width()), y1 = qint32(v1 * scene.height());
        const qint32 x2 = qint32(u2 * scene.width()), y2 = qint32(v2 * scene.height());
        ToolSlot &s = toolSlots[count];
        s.name = name;
        if (name.startsWith(QLatin1Char('L')))
            s.rect = {x1, y1, x2, y2};
        else
            s.rect = {x1, y1, x2 - x1, y2 - y1};
        s.labelRect = {x1, y1 - 22, 30, 22};
        list.toolNames[count] = name;
        list.toolRects[count] = name.startsWith(QLatin1Char('L'))
                                    ? QRectF(QPointF(x1, y1), QPointF(x2, y2))
                                    : QRectF(x1, y1, x2 - x1, y2 - y1);
        list.labelRects[count] = QRectF(x1, y1 - 22, 30, 22);
        ++count;
    }
};

// A stored tool's figures as the analysis window measures them: the
// corners (scene units of a view of the given size) mapped to infrared
// pixels as the view maps them, a point at its box's centre, then the
// window's statistics. A tool over no pixel stores null figures, no
// reading, as a camera does.
void putFigures(QJsonObject *tool, const SampleScene &scene, const QSize &view, int type, const QPolygonF &corners)
{
    const float rx = TempToolCountUtil::sceneRatio(view.width(), scene.irSize.width());
    const float ry = TempToolCountUtil::sceneRatio(view.height(), scene.irSize.height());
    const auto toPixel = [rx, ry](const QPointF &p) {
        return QPointF(TempToolCountUtil::sceneToPixel(p.x(), rx), TempToolCountUtil::sceneToPixel(p.y(), ry));
    };
    QPolygonF pixels;
    if (type == 0)
        pixels << toPixel(corners.boundingRect().center());
    else
        pixels << toPixel(corners.at(0)) << toPixel(corners.at(1));
    SendTempToolResult result;
    const bool reading = TempToolCountUtil::temperatureFigures(scene.temperatures.constData(), scene.irSize.width(),
                                                               scene.irSize.height(), type, 0, pixels, result)
                         > 0;
    const auto figure = [reading](float t) { return reading ? QJsonValue(double(t)) : QJsonValue(); };
    tool->insert(QStringLiteral("maxTemp"), figure(result.maxTemp));
    tool->insert(QStringLiteral("minTemp"), figure(result.minTemp));
    tool->insert(QStringLiteral("avgTemp"), figure(result.avgTemp));
}

qint64 wallClockMs(const QDateTime &local)
{
    return QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch();
}

bool fail(QString *errorMessage, const QString &text)
{
    if (errorMessage)
        *errorMessage = text;
    return false;
}

bool probeSays(const QString &path, int devType, QString *errorMessage)
{
    const TrailerProbe::Result r = TrailerProbe::probe(path);
    if (r.status != TrailerProbe::Status::Recognised || r.devType != devType)
        return fail(errorMessage, QStringLiteral("%1 is not recognised as model %2").arg(path).arg(devType));
    return true;
}

bool writeRessik(const QString &folder, QStringList *written, QString *errorMessage)
{
    const QSize ir = KivCatalogue::irSize(0);
    const SampleScene scene = SampleScene::warmMug(ir, QSize(640, 480));
    RessikFile f;
    f.devType = 0;
    f.irSize = ir;
    f.temperatures = scene.temperatures;
    f.raw = scene.raw;
    f.visibleJpeg = RadiometricJpeg::encodeJpeg(scene.visible);
    f.notes = QStringLiteral("Coffee mug on the desk: the rim is the hottest part.");
    f.qrText = QStringLiteral("KIV-DEMO-0101;object=mug");
    f.header.deviceName = KivCatalogue::fileName(0);
    f.header.setShotTimeMs(wallClockMs(QDateTime(QDate(2024, 3, 5), QTime(9, 41, 7))));
    f.header.humidity = QStringLiteral("41%RH");
    f.header.ambientTempText = QStringLiteral("22_0_0");
    f.header.irSizeText = QStringLiteral("320*240");
    f.emissivity = 0.95f;
    f.record.setDevType(0);
    f.record.setColorIndex(2);
    f.record.setScaleMode(1);
    f.record.setMarkFlags(ImageInfoRecord::CentreMark | ImageInfoRecord::MaxMark);
    ImageModelInfo model;
    model.pipRect = QRect(156, 116, 328, 248);
    model.fusionTransparency = 0.5f;
    f.record.setImageModelInfo(model);
    f.fusion.distanceCm = 100.0f;
    ToolPlan plan{QSize(640, 480)};
    plan.add(QStringLiteral("P1"), scene.hotSpot.x() - 0.02, scene.hotSpot.y() - 0.02,
             scene.hotSpot.x() + 0.02, scene.hotSpot.y() + 0.02);
    plan.add(QStringLiteral("R1"), 0.30, 0.35, 0.70, 0.85);
    plan.add(QStringLiteral("L1"), 0.10, 0.90, 0.90, 0.90);
    f.toolSlots = plan.toolSlots;
    const QImage display = DisplayPicture::compose(thermalPicture(scene), plan.list, 2,
                                                   scene.minTemperature(), scene.maxTemperature());
    const QString path = folder + QStringLiteral("/KivEmskar_mug.jpg");
    if (!RessikFile::write(path, f, encoded(display, "JPEG"), errorMessage))
        return false;
    RessikFile back;
    if (!RessikFile::read(path, &back, errorMessage) || !probeSays(path, 0, errorMessage))
        return false;
    written->append(path);
    return true;
}

bool writeObrano(const QString &folder, QStringList *written, QString *errorMessage)
{
    const QSize ir(ObranoFile::Width, ObranoFile::Height);
    const SampleScene scene = SampleScene::radiator(ir, QSize(640, 480));
    const QImage thermal = thermalPicture(scene);
    ObranoFile f;
    f.visibleBmp = encoded(scene.visible, "BMP");
    f.visibleLength = f.visibleBmp.size();
    f.temperatures = scene.temperatures;
    f.raw = scene.raw;
    f.colors.resize(ObranoFile::PixelCount);
    for (int i = 0; i < ObranoFile::PixelCount; ++i) {
        const QRgb c = thermal.pixel(i % ir.width(), i / ir.width());
        f.colors[i] = quint32(qRed(c)) | (quint32(qGreen(c)) << 8) | (quint32(qBlue(c)) << 16);
    }
    f.frameParams[3] = scene.maxTemperature();
    f.frameParams[6] = scene.minTemperature();
    f.notes = QStringLiteral("Panel radiator: the inlet pipe on the left is the warmest.");
    f.qrText = QStringLiteral("KIV-DEMO-0201;object=radiator");
    f.colorIndex = 2;
    f.scaleMode = 1;
    f.scaleStateIndex = 1;
    f.imageMode = 1;
    f.pipRect = QRect(156, 116, 328, 248);
    f.fusionValue = 0.5f;
    ToolPlan plan{QSize(640, 480)};
    plan.add(QStringLiteral("R1"), 0.10, 0.10, 0.45, 0.90);
    plan.add(QStringLiteral("P1"), 0.05, 0.10, 0.09, 0.15);
    f.toolSlots = plan.toolSlots;
    f.toolSlots[0].labelRect = {};
    f.toolSlots[1].labelRect = {};
    QByteArray header(88, '\0');
    header.replace(20, 9, KivCatalogue::fileName(2).toLatin1());
    qToLittleEndian<qint64>(wallClockMs(QDateTime(QDate(2024, 2, 11), QTime(7, 15, 0))) / 1000,
                            header.data() + 40);
    f.headerBytes = header;
    f.emissivity = 0.95f;
    const QImage display = DisplayPicture::compose(thermal, plan.list, 2, scene.minTemperature(),
                                                   scene.maxTemperature());
    const QString path = folder + QStringLiteral("/KivHarnok_radiator.bmp");
    if (!ObranoFile::write(path, f, encoded(display, "BMP"), errorMessage))
        return false;
    ObranoFile back;
    if (!ObranoFile::read(path, &back, errorMessage) || !probeSays(path, 2, errorMessage))
        return false;
    written->append(path);
    return true;
}

CameraHeader fiskelHeader(int devType, const QDateTime &shot)
{
    CameraHeader h;
    h.versionText = QStringLiteral("V2.1");
    h.deviceName = KivCatalogue::fileName(devType);
    h.emissivityText = QStringLiteral("0.95");
    h.setShotTimeMs(wallClockMs(shot));
    h.humidity = QStringLiteral("48%RH");
    h.ambientTempText = QStringLiteral("21_0_0");
    const QSize ir = KivCatalogue::irSize(devType);
    h.irSizeText = QStringLiteral("%1*%2").arg(ir.width()).arg(ir.height());
    return h;
}

bool writeFiskel(const QString &folder, QStringList *written, QString *errorMessage)
{
    const QSize ir = KivCatalogue::irSize(9);
    const SampleScene scene = SampleScene::breakerPanel(ir, QSize(240, 320));
    const QImage thermal = thermalPicture(scene);
    FiskelFile f;
    f.devType = 9;
    f.irSize = ir;
    f.temperatures = scene.temperatures;
    f.raw.resize(scene.raw.size());
    for (int i = 0; i < scene.raw.size(); ++i) // camera raw above, gray level in the low byte
        f.raw[i] = (qint32(scene.raw[i]) << 8) | qGray(thermal.pixel(i % ir.width(), i / ir.width()));
    f.visibleJpeg = RadiometricJpeg::encodeJpeg(scene.visible);
    f.notes = QStringLiteral("Breaker cabinet: one terminal runs hot.");
    f.qrText = QStringLiteral("KIV-DEMO-0901;object=cabinet");
    f.header = fiskelHeader(9, QDateTime(QDate(2024, 4, 2), QTime(14, 3, 27)));
    f.colorIndex = 2;
    ToolPlan plan{QSize(240, 320)};
    plan.add(QStringLiteral("P1"), scene.hotSpot.x() - 0.03, scene.hotSpot.y() - 0.02,
             scene.hotSpot.x() + 0.03, scene.hotSpot.y() + 0.02);
    plan.add(QStringLiteral("R1"), 0.15, 0.20, 0.85, 0.60);
    f.toolSlots = plan.toolSlots;
    const QImage display = DisplayPicture::compose(thermal, plan.list, 2, scene.minTemperature(),
                                                   scene.maxTemperature(), QSize(240, 320));
    const QString path = folder + QStringLiteral("/KivBelvo_breakers.jpg");
    if (!FiskelFile::write(path, f, encoded(display, "JPEG"), errorMessage))
        return false;
    FiskelFile back;
    if (!FiskelFile::read(path, &back, errorMessage) || !probeSays(path, 9, errorMessage))
        return false;
    written->append(path);

    // a short clip of the same cabinet warming up, then the trailer
    QTemporaryDir scratch;
    const std::string clipPath = (scratch.path() + QStringLiteral("/clip.mp4")).toStdString();
    {
        cv::VideoWriter writer(clipPath, cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 10.0,
                               cv::Size(240, 320));
        if (!writer.isOpened())
            return fail(errorMessage, QStringLiteral("cannot encode the sample video"));
        QImage frame = display.convertToFormat(QImage::Format_RGB888);
        for (int k = 0; k < 20; ++k) {
            cv::Mat rgb(frame.height(), frame.width(), CV_8UC3, frame.bits(), size_t(frame.bytesPerLine()));
            cv::Mat bgr;
            cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
            bgr.rowRange(300, 320).setTo(cv::Scalar(0, 0, 12 * k));
            writer.write(bgr);
        }
    }
    QFile clip(QString::fromStdString(clipPath));
    if (!clip.open(QIODevice::ReadOnly))
        return fail(errorMessage, QStringLiteral("cannot read the sample video"));
    const QByteArray header = TrailerCodec::encodeHeader(fiskelHeader(9, QDateTime(QDate(2024, 4, 2), QTime(14, 5, 0))));
    const QByteArray video = clip.readAll()
        + FiskelVideoTrailer::encode(QStringLiteral("Cabinet warming up."), QString(), header);
    const QString videoPath = folder + QStringLiteral("/KivBelvo_clip.mp4");
    if (!AtomicFileWriter::writeWhole(videoPath, video))
        return fail(errorMessage, QStringLiteral("cannot write %1").arg(videoPath));
    FiskelVideoTrailer trailer;
    if (!FiskelVideoTrailer::read(videoPath, &trailer, errorMessage) || !probeSays(videoPath, 9, errorMessage))
        return false;
    written->append(videoPath);
    return true;
}

bool writeLorvan(const QString &folder, QStringList *written, QString *errorMessage)
{
    const QSize ir = LorvanFile::irSize(), vs = LorvanFile::visibleSize();
    const SampleScene scene = SampleScene::warmMug(ir, vs);
    const QImage thermal = thermalPicture(scene);
    LorvanFile f;
    QJsonObject json;
    json.insert(QStringLiteral("note"), QStringLiteral("Mug on a cold desk, seen by the pocket camera."));
    json.insert(QStringLiteral("qrCode"), QStringLiteral("KIV-DEMO-0701;object=mug"));
    json.insert(QStringLiteral("isShowCenter"), true);
    json.insert(QStringLiteral("isShowMax"), true);
    json.insert(QStringLiteral("isShowMin"), true);
    json.insert(QStringLiteral("isShowValue"), true);
    json.insert(QStringLiteral("isOnlyIrImg"), true);
    json.insert(QStringLiteral("isOpenSuper"), false);
    json.insert(QStringLiteral("transparency"), 50);
    // tools as the camera stores them: two corners (a line's two ends) in
    // the analysis view's units, the kind (0 point, 1 line, 3 rectangle),
    // the number in the name and the figures the camera measured over the
    // frame; a point is its box's centre, kept on a whole unit
    const QSize view = KivCatalogue::sceneSize(LorvanFile::DevType);
    const auto at = [&view](qreal u, qreal v) { return QPoint(int(u * view.width()), int(v * view.height())); };
    const auto tool = [&](int type, int index, const QPoint &a, const QPoint &b) {
        const QJsonArray polygon{QJsonObject{{"x", a.x()}, {"y", a.y()}}, QJsonObject{{"x", b.x()}, {"y", b.y()}}};
        QJsonObject stored{{"rect", QJsonObject{{"polygon", polygon}}}, {"toolType", type}, {"toolIndex", index}};
        putFigures(&stored, scene, view, type, QPolygonF() << QPointF(a) << QPointF(b));
        return stored;
    };
    // the point's box centred on a whole, even unit: a whole pixel
    const QPoint hot = at(scene.hotSpot.x(), scene.hotSpot.y()) / 2 * 2;
    json.insert(QStringLiteral("tempInfos"),
                QJsonArray{tool(0, 1, hot - QPoint(12, 12), hot + QPoint(12, 12)),
                           tool(3, 1, at(0.30, 0.40), at(0.75, 0.85)), tool(1, 1, at(0.10, 0.92), at(0.90, 0.92))});
    f.jsonText = QJsonDocument(json).toJson(QJsonDocument::Compact);
    f.colorIndex = 2;
    f.emissivity = 0.95f;
    f.temperatures = scene.temperatures;
    f.gray.resize(4 * ir.width() * ir.height());
    const QImage big = thermal.scaled(2 * ir.width(), 2 * ir.height()).convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < big.height(); ++y)
        memcpy(f.gray.data() + y * big.width(), big.constScanLine(y), size_t(big.width()));
    const QImage visible = scene.visible.convertToFormat(QImage::Format_RGB888);
    f.visibleRgb.resize(3 * vs.width() * vs.height());
    for (int y = 0; y < vs.height(); ++y)
        memcpy(f.visibleRgb.data() + 3 * y * vs.width(), visible.constScanLine(y), size_t(3 * vs.width()));
    f.shotTimeMs = wallClockMs(QDateTime(QDate(2024, 5, 19), QTime(18, 22, 40)));
    f.flags = 0x13;
    f.computeExtremes();
    const QImage display = DisplayPicture::compose(thermal, ToolListRecord(), 2, scene.minTemperature(),
                                                   scene.maxTemperature(), QSize(240, 320));
    const QString path = folder + QStringLiteral("/KivLorvan_mug.jpg");
    if (!LorvanFile::write(path, f, encoded(display, "JPEG"), errorMessage))
        return false;
    LorvanFile back;
    if (!LorvanFile::read(path, &back, errorMessage) || !probeSays(path, 7, errorMessage))
        return false;
    written->append(path);
    return true;
}

} // namespace

bool FamilySamples::writeAll(const QString &folder, QStringList *written, QString *errorMessage)
{
    return writeRessik(folder, written, errorMessage) && writeObrano(folder, written, errorMessage)
           && writeFiskel(folder, written, errorMessage) && writeLorvan(folder, written, errorMessage);
}
