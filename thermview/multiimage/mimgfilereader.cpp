/*
 * Turns a camera file into a record of temperatures: the device type picks the codec, stored tools
 * become pixel geometry, and their readings over the decoded frame go into the record's array of
 * values. One MImgToolResults carries the data: tools are added first, scanFrame then fills in
 * their readings, and fillValues copies them out. That order matters, since a scan measures just
 * the tools already listed. The JSON format leaves this path and copies figures saved in the file.
 * The loaders at the end gather the records and hand them to a store.
 */
#include "mimgfilereader.h"

#include "adbcamerajpeg.h"
#include "camerafileerror.h"
#include "commimginfojson.h"
#include "endianarray.h"
#include "cu.h"
#include "filedoor.h"
#include "temptoolcountutil.h"
#include "filerangereader.h"
#include "fiskelfile.h"
#include "frameextremes.h"
#include "formatrules.h"
#include "kivcatalogue.h"
#include "lorvanfile.h"
#include "mimgmanager.h"
#include "obranofile.h"
#include "radiometricjpeg.h"
#include "ressikfile.h"
#include "trailercodec.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The frame's statistics, its extremes taken from the codec when it found
// them while converting.
void scanWith(const float *temps, int w, int h, const EndianArray::Extremes &extremes,
              MImgToolResults *results)
{
    if (extremes.known)
        MImgFileReader::scanFrame(temps, w, h, extremes.maxTemp, extremes.minTemp, results);
    else
        MImgFileReader::scanFrame(temps, w, h, results);
}

// Rounded to the nearest integer, halves upward.
int roundHalfUp(double v)
{
    // floor(v + 0.5) sends 2.5 to 3 and -2.5 to -2, whereas a plain cast would truncate toward
    // zero.
    const double r = std::floor(v + 0.5);
    // The test is negated so that NaN, which fails every comparison, lands here too and gives
    // -1000000000. Converting NaN or an out-of-range double to int would be undefined behaviour.
    if (!(r > -1e9 && r < 1e9))
        return r > 0 ? 1000000000 : -1000000000;
    return int(r);
}

// Drops the first character and parses the rest: "R3" gives 3. A bare "L" or a non-numeric tail
// gives 0, which validNumber refuses.
int toolNumber(const QString &name)
{
    bool ok = false;
    const int n = name.mid(1).toInt(&ok);
    return ok ? n : 0;
}

// fillValues uses a tool's number to compute an index without checking it again, so points,
// rectangles and circles must pass this test before they are listed.
bool validNumber(int n) { return n >= 1 && n <= 6; }

// Maps both corners of each tool from the codec's tool space to frame pixels, then lists the tool
// by kind. Other kinds, and numbers out of range, are skipped without failing the file.
void addAdbTools(MImgToolResults *results, const QVector<AdbCameraJpeg::Tool> &tools)
{
    for (const AdbCameraJpeg::Tool &tool : tools) {
        // truncated toward zero; kept far inside int so that sums and
        // widths of coordinates from a damaged file cannot overflow
        const auto scale = [](int v, int from, int to) {
            return int(qBound(-1000000.0, double(v) / from * to, 1000000.0));
        };
        const auto sx = [&scale](int x) { return scale(x, AdbCameraJpeg::ToolSpaceWidth, AdbCameraJpeg::Width); };
        const auto sy = [&scale](int y) { return scale(y, AdbCameraJpeg::ToolSpaceHeight, AdbCameraJpeg::Height); };
        const int x1 = sx(tool.x1), y1 = sy(tool.y1), x2 = sx(tool.x2), y2 = sy(tool.y2);
        const QString name = tool.kind + QString::number(tool.number);
        if (tool.kind == QLatin1String("P")) {
            if (!validNumber(tool.number))
                continue;
            SPointToolInfo p;
            p.name = name;
            p.number = tool.number;
            p.x = (x1 + x2) / 2;
            p.y = (y1 + y2) / 2;
            results->points.append(p);
        } else if (tool.kind == QLatin1String("L")) {
            // Lines are not held to 1 to 6: a number below 2 is accepted, and the line is stored
            // without a name or number because the record has one place for a line.
            if (tool.number >= 2)
                continue;
            SLineToolInfo l;
            l.x1 = x1;
            l.y1 = y1;
            l.x2 = x2;
            l.y2 = y2;
            results->lines.append(l);
        } else if (tool.kind == QLatin1String("R") || tool.kind == QLatin1String("C")) {
            if (!validNumber(tool.number))
                continue;
            if (tool.kind == QLatin1String("R")) {
                SRectToolInfo r;
                r.name = name;
                r.number = tool.number;
                r.x = x1;
                r.y = y1;
                // Both corners belong to the box, hence the + 1: x1 = 10 and x2 = 19 give a width
                // of 10. Boxes from addSlotTool are plain differences without it.
                r.width = x2 - x1 + 1;
                r.height = y2 - y1 + 1;
                results->rects.append(r);
            } else {
                SCircleToolInfo c;
                c.name = name;
                c.number = tool.number;
                c.setBox(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
                results->circles.append(c);
            }
        }
    }
}

// Feeds a codec's fixed slots to addSlotTool, with the frame and scene sizes looked up from the
// device type. Empty names are exempt from the repeat check, and add no tool because they contain
// no kind letter.
template <typename Slots>
void addSlots(MImgToolResults *results, const Slots &slotList, int devType, bool lineEndIsSize)
{
    const QSize ir = CU::getKivIRSize(devType);
    const QSize scene = FormatRules::sceneSize(devType);
    QStringList names;
    for (const ToolSlot &slot : slotList) {
        // a name names one tool: a later slot repeating it is dropped, as
        // the analysis windows drop it
        if (!slot.name.isEmpty() && names.contains(slot.name)) {
            qInfo("tool slot repeats the name %s: the first one is measured", qPrintable(slot.name));
            continue;
        }
        names.append(slot.name);
        MImgFileReader::addSlotTool(results, slot.name, slot.rect, ir.width(), ir.height(),
                                    scene.width(), scene.height(), lineEndIsSize);
    }
}

// Returns false in every case, so that a caller can store its message and leave in one statement.
// A null errorMessage is allowed.
bool fail(QString *errorMessage, const QString &message)
{
    if (errorMessage)
        *errorMessage = message;
    return false;
}

} // namespace

QPolygonF SPointToolInfo::polygon() const
{
    return QPolygonF() << QPointF(x, y);
}

QPolygonF SLineToolInfo::polygon() const
{
    return QPolygonF() << QPointF(x1, y1) << QPointF(x2, y2);
}

// Two opposite corners stand for the box. The far corner is added up in double, so a large
// position plus a large width cannot overflow an integer.
QPolygonF SRectToolInfo::box() const
{
    return QPolygonF() << QPointF(x, y) << QPointF(double(x) + width, double(y) + height);
}

// Keeps the box and what follows from it in step: the centre and the squares of the half axes.
// With bx = 20 and bw = 10, centerX is 25 and radiusX2 is 10 * 10 * 0.25 = 25, that is 5 squared.
// The products are taken in double because bw * bw could overflow 32 bits.
void SCircleToolInfo::setBox(qint32 bx, qint32 by, qint32 bw, qint32 bh)
{
    x = bx;
    y = by;
    width = bw;
    height = bh;
    centerX = float(bx + double(bw) * 0.5);
    centerY = float(by + double(bh) * 0.5);
    radiusX2 = float(double(bw) * bw * 0.25);
    radiusY2 = float(double(bh) * bh * 0.25);
}

bool SCircleToolInfo::contains(int px, int py) const
{
    // Decided from the box by the shared statistics code, not from the centre and radii stored by
    // setBox.
    return TempToolCountUtil::circleCovers(box(), px, py);
}

// The kind is the first match in the order P or S, L, R, C, wherever the letter stands in the
// name. A name with none of these letters, or a number out of range for its kind, adds nothing.
void MImgFileReader::addSlotTool(MImgToolResults *results, const QString &name,
                                 const std::array<qint32, 4> &rect, int w, int h, int dw, int dh,
                                 bool lineEndIsSize)
{
    // A size that is not positive gives no usable scale, so the tool is dropped before the ratios
    // are taken.
    if (w <= 0 || h <= 0 || dw <= 0 || dh <= 0)
        return;
    const double a = rect[0], b = rect[1], c = rect[2], d = rect[3];
    const int n = toolNumber(name);
    // scene units to pixels as the analysis view maps them
    const float ratioX = TempToolCountUtil::sceneRatio(dw, w), ratioY = TempToolCountUtil::sceneRatio(dh, h);
    const auto toPixelX = [ratioX](double v) { return roundHalfUp(TempToolCountUtil::sceneToPixel(v, ratioX)); };
    const auto toPixelY = [ratioY](double v) { return roundHalfUp(TempToolCountUtil::sceneToPixel(v, ratioY)); };
    if (name.contains(QLatin1Char('P')) || name.contains(QLatin1Char('S'))) {
        if (!validNumber(n))
            return;
        SPointToolInfo p;
        p.name = name;
        p.number = n;
        // A point is stored as a box and sits at its middle: a = 100 and c = 20 give scene x 110,
        // which is then mapped to a pixel. Halving in double keeps an odd size exact until the
        // rounding.
        p.x = toPixelX(c * 0.5 + a);
        p.y = toPixelY(d * 0.5 + b);
        results->points.append(p);
        return;
    }
    // Both corners are mapped to pixels as the analysis view maps them, so
    // a tool covers the same pixels on this page as in its window; a size
    // is the difference of the mapped corners.
    const int sa = toPixelX(a), sb = toPixelY(b);
    const int ea = toPixelX(a + c), eb = toPixelY(b + d);
    // Each mapped corner lies within 1e9 of zero, so a difference can reach 2e9. Clamping it to
    // 1e9 keeps position plus size within int. The sign survives, so a negative extent stays
    // negative.
    const int sc = int(qBound<qint64>(-1000000000, qint64(ea) - sa, 1000000000));
    const int sd = int(qBound<qint64>(-1000000000, qint64(eb) - sb, 1000000000));
    if (name.contains(QLatin1Char('L'))) {
        SLineToolInfo l;
        l.x1 = sa;
        l.y1 = sb;
        // With a = 100 and c = 40 the line ends at scene x 140 when c is an extent, and at 40 when
        // it is the second end.
        l.x2 = lineEndIsSize ? ea : toPixelX(c);
        l.y2 = lineEndIsSize ? eb : toPixelY(d);
        results->lines.append(l);
    } else if (name.contains(QLatin1Char('R'))) {
        if (!validNumber(n))
            return;
        SRectToolInfo r;
        r.name = name;
        r.number = n;
        r.x = sa;
        r.y = sb;
        r.width = sc;
        r.height = sd;
        results->rects.append(r);
    } else if (name.contains(QLatin1Char('C'))) {
        if (!validNumber(n))
            return;
        SCircleToolInfo ci;
        ci.name = name;
        ci.number = n;
        ci.setBox(sa, sb, sc, sd);
        results->circles.append(ci);
    }
}

namespace {

// The tool kinds as the statistics number them.
constexpr int kPointType = 0, kLineType = 1, kCircleType = 2, kRectType = 3;

// A tool measured by the analysis windows' own statistics over the same
// polygon a window hands them: a tool reads alike in its window, its
// reports and on this page. The page keeps only the figures, so no pixel
// list is built.
void measureTool(const float *temps, int w, int h, int type, const QPolygonF &polygon, SToolReading *reading)
{
    // Reads into a local result and copies it over only when pixels were counted. A tool that
    // covers none keeps its count as it was, and fillValues shows a count of zero as absent.
    SendTempToolResult result;
    const int count = TempToolCountUtil::temperatureFigures(temps, w, h, type, 0, polygon, result);
    if (count == 0)
        return;
    reading->maxTemp = result.maxTemp;
    reading->minTemp = result.minTemp;
    reading->avgTemp = result.avgTemp;
    reading->count = count;
}

// The frame's hot and cold spot as the analysis windows take them; a frame
// without a finite pixel has none (infinite extremes, shown as no value).
void putExtremes(const FrameExtremes &e, MImgToolResults *results)
{
    // The infinities are reversed, maximum at minus and minimum at plus, and fillValues turns
    // either into AbsentValue through its isfinite test.
    results->maxTemp = e.found() ? e.maxTemp : -std::numeric_limits<float>::infinity();
    results->minTemp = e.found() ? e.minTemp : std::numeric_limits<float>::infinity();
}

// The tools' statistics over a w x h frame whose extremes are in results.
void scanTools(const float *temps, int w, int h, MImgToolResults *results)
{
    // Lets fillValues write the three frame values; without it they stay absent even if tools are
    // listed.
    results->hasFrame = true;
    // Row h / 2, column w / 2 of a row-by-row frame: for 160 x 120 that is 60 * 160 + 80 = 9680.
    // It lies inside the frame only for positive sizes, which scanFrame checks before calling.
    results->centreTemp = temps[(h / 2) * w + w / 2];

    for (SPointToolInfo &p : results->points) {
        SendTempToolResult result;
        // A point has a single figure, taken from the maximum. Its matched flag plays the part
        // that count plays for the other kinds.
        p.matched = TempToolCountUtil::temperatureFigures(temps, w, h, kPointType, 0, p.polygon(), result) > 0;
        if (p.matched)
            p.temp = result.maxTemp;
    }
    for (SLineToolInfo &l : results->lines)
        measureTool(temps, w, h, kLineType, l.polygon(), &l);
    for (SRectToolInfo &r : results->rects)
        measureTool(temps, w, h, kRectType, r.box(), &r);
    for (SCircleToolInfo &c : results->circles)
        measureTool(temps, w, h, kCircleType, c.box(), &c);
}

} // namespace

void MImgFileReader::scanFrame(const float *temps, int w, int h, MImgToolResults *results)
{
    // A null or empty frame leaves results untouched, hasFrame included, so no frame values come
    // from it.
    if (!temps || w <= 0 || h <= 0)
        return;
    // The extremes go in before the tools are measured, as scanTools expects to find them there.
    putExtremes(FrameExtremes::of(temps, w * h), results);
    scanTools(temps, w, h, results);
}

void MImgFileReader::scanFrame(const float *temps, int w, int h, float maxTemp, float minTemp,
                               MImgToolResults *results)
{
    if (!temps || w <= 0 || h <= 0)
        return;
    putExtremes(FrameExtremes::of(temps, w * h, maxTemp, minTemp), results);
    scanTools(temps, w, h, results);
}

void MImgFileReader::fillValues(const MImgToolResults &results, SImgInfo *info)
{
    auto &v = info->values;
    // Everything starts as absent, so a tool the file does not hold needs no further handling.
    v.fill(SImgInfo::AbsentValue);
    if (results.hasFrame) {
        // a frame without a finite pixel has no extremes
        v[0] = std::isfinite(results.maxTemp) ? results.maxTemp : SImgInfo::AbsentValue;
        v[1] = std::isfinite(results.minTemp) ? results.minTemp : SImgInfo::AbsentValue;
        v[2] = std::isfinite(results.centreTemp) ? results.centreTemp : SImgInfo::AbsentValue;
    }
    const auto put3 = [&v](int index, bool present, float maxT, float minT, float avg) {
        // Three neighbouring places hold maximum, minimum and average, in that order; the JSON
        // branch of readImageResults writes the same order.
        v[index] = present ? maxT : SImgInfo::AbsentValue;
        v[index + 1] = present ? minT : SImgInfo::AbsentValue;
        v[index + 2] = present ? avg : SImgInfo::AbsentValue;
    };
    for (const SPointToolInfo &p : results.points)
        v[SImgInfo::pointIndex(p.number)] = p.matched ? p.temp : SImgInfo::AbsentValue;
    const auto putReading = [&put3](int index, const SToolReading &t) {
        put3(index, t.count > 0, t.maxTemp, t.minTemp, t.avgTemp);
    };
    for (const SLineToolInfo &l : results.lines)
        putReading(SImgInfo::LineIndex, l);
    for (const SRectToolInfo &r : results.rects)
        putReading(SImgInfo::rectIndex(r.number), r);
    for (const SCircleToolInfo &c : results.circles)
        putReading(SImgInfo::circleIndex(c.number), c);
}

bool MImgFileReader::readImageResults(const QString &path, SImgInfo *info, int devType,
                                      QString *errorMessage)
{
    // Everything is gathered in next and copied to info at the successful exits alone, so a
    // refused file leaves the caller's record as it was.
    SImgInfo next;
    next.filePath = path;
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole path is the name.
    next.fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    next.devType = devType;
    MImgToolResults results;
    QString message;
    QByteArray bytes;
    // a FIFO or device named like a camera file (or a link to one) would
    // block open() for ever
    if (!FileDoor::isRegularFile(path))
        return fail(errorMessage, CameraFileError::cannotOpen(path));

    // The reader is the model's, as its catalogue row names it.
    const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(devType);
    using Reader = KivCatalogue::FileReader;
    // A device type missing from the catalogue has no row and is treated like a row without a
    // reader.
    switch (model ? model->reader : Reader::None) {
    case Reader::RessikJpeg: {
        RessikFile f;
        // A file that decodes well but belongs to another model leaves no message, so the fallback
        // to damaged() gives the user a reason.
        if (!FormatRules::readWholeFile(path, &bytes, &message)
            || !RessikFile::decode(bytes, &f, &message, DecodeParts::Measurements) || f.devType != devType)
            return fail(errorMessage, message.isEmpty() ? CameraFileError::damaged() : message);
        next.shotTime = QDateTime::fromMSecsSinceEpoch(f.header.shotTimeMs(), Qt::UTC);
        // Slots must be listed before scanWith runs: a tool added afterwards would have geometry
        // but no reading.
        addSlots(&results, f.toolSlots, devType, false);
        scanWith(f.temperatures.constData(), f.irSize.width(), f.irSize.height(), f.frameExtremes, &results);
        break;
    }
    case Reader::RadiometricJpeg: {
        const QSize ir = CU::getKivIRSize(devType);
        // Read by ranges, each one system call, under the size limit the
        // analysis page reads a photo under, and refused with its message.
        FileRangeReader ranges(path, 0);
        if (!ranges.isOpen())
            return fail(errorMessage, FormatRules::openRefusal(path));
        FileRangeDevice rangeDevice(ranges);
        QIODevice *file = &rangeDevice;
        // The layout follows from the caller's device type, and both the body and the trailer are
        // read with it.
        const TrailerLayout layout = TrailerLayout::forDevType(devType);
        RadiometricJpeg::Body body;
        AnalysisTrailer trailer;
        if (!RadiometricJpeg::readBody(*file, ir.width(), ir.height(), layout, &body, &message,
                                       DecodeParts::Measurements)
            || !TrailerCodec::readTrailer(*file, layout, &trailer, &message))
            return fail(errorMessage, message);
        // The layout was chosen before the file had named its model, so the trailer's device name
        // must now map back to the same type.
        if (CU::getKivdevType(trailer.header.deviceName) != devType)
            return fail(errorMessage, CameraFileError::damaged());
        next.shotTime = QDateTime::fromMSecsSinceEpoch(trailer.header.shotTimeMs(), Qt::UTC);
        addSlots(&results, trailer.params.tools, devType, false);
        scanWith(body.temperatures.constData(), ir.width(), ir.height(), body.frameExtremes, &results);
        break;
    }
    case Reader::ObranoBmp: {
        ObranoFile f;
        if (!ObranoFile::read(path, &f, &message, DecodeParts::Measurements))
            return fail(errorMessage, message);
        // This codec gives seconds while Qt takes milliseconds: 1700000000 becomes 1700000000000.
        next.shotTime = QDateTime::fromMSecsSinceEpoch(f.shotTimeSeconds * 1000, Qt::UTC);
        // The one call that passes true: the last two numbers of a line slot are its extent here,
        // not its second end.
        addSlots(&results, f.toolSlots, devType, true);
        scanWith(f.temperatures.constData(), ObranoFile::Width, ObranoFile::Height, f.frameExtremes, &results);
        break;
    }
    case Reader::FiskelJpeg: {
        FiskelFile f;
        if (!FormatRules::readWholeFile(path, &bytes, &message)
            || !FiskelFile::decode(bytes, &f, &message, DecodeParts::Measurements) || f.devType != devType)
            return fail(errorMessage, message.isEmpty() ? CameraFileError::damaged() : message);
        next.shotTime = QDateTime::fromMSecsSinceEpoch(f.header.shotTimeMs(), Qt::UTC);
        addSlots(&results, f.toolSlots, devType, false);
        scanWith(f.temperatures.constData(), f.irSize.width(), f.irSize.height(), f.frameExtremes, &results);
        break;
    }
    case Reader::AdbJpeg: {
        AdbCameraJpeg f;
        if (!AdbCameraJpeg::read(path, &f, &message))
            return fail(errorMessage, message);
        next.shotTime = f.shotTime();
        addAdbTools(&results, f.tools);
        // The codec's own maximum and minimum go straight to the overload that takes known
        // extremes, without the known flag scanWith looks at.
        scanFrame(f.temperatures.constData(), AdbCameraJpeg::Width, AdbCameraJpeg::Height,
                  f.maxTemp, f.minTemp, &results);
        break;
    }
    // Writes into next.values directly and returns from inside the case. Going on to fillValues
    // would wipe these figures, since results stays empty here.
    case Reader::LorvanJson: {
        LorvanFile f;
        if (!LorvanFile::read(path, &f, &message, DecodeParts::Measurements))
            return fail(errorMessage, message);
        next.shotTime = QDateTime::fromMSecsSinceEpoch(f.shotTimeMs, Qt::UTC);
        // the file's own figures, as any other value of this page only
        // when they are numbers
        const auto reading = [](float t) { return std::isfinite(t) ? t : SImgInfo::AbsentValue; };
        next.values[0] = reading(f.maxTemp);
        next.values[1] = reading(f.minTemp);
        next.values[2] = reading(f.centerTemp);
        // Without parsed JSON the record still succeeds, with the three frame figures alone.
        if (f.jsonParsed) {
            CommImgInfoJson record;
            record.read(f.json);
            auto &v = next.values;
            // A figure the record does not hold as a number (a tool without
            // a reading is written with null figures, a camera may write
            // none) is no value, never the 0 the record alone reads for a
            // missing one. The record's list holds the array's elements in
            // order.
            const QJsonArray stored = f.json.value(QLatin1String("tempInfos")).toArray();
            // Starts at -1 and is raised first thing in the loop, so the continue statements below
            // cannot put it out of step with the stored array.
            int element = -1;
            QSet<QPair<int, int>> seen;
            for (KivTempToolJson tool : record.tempInfos()) {
                ++element;
                // Works on a copy of the tool. An element past the end of the stored array is
                // passed as a null JSON value.
                tool.keepHeldFigures(element < stored.size() ? stored.at(element) : QJsonValue());
                const int n = tool.toolIndex();
                // one tool of a kind and number: a repeat is dropped, as
                // the analysis window drops it
                if (seen.contains(qMakePair(tool.toolType(), n))) {
                    qInfo("tool list repeats the tool of type %d and number %d: the first one is shown",
                          tool.toolType(), n);
                    continue;
                }
                // The key pairs type with number, so point 1 (0, 1) and rectangle 1 (3, 1) do not
                // clash. It is noted before the number is checked.
                seen.insert(qMakePair(tool.toolType(), n));
                int index = -1;
                // The types are numbered as in the constants above: 0 point, 1 line, 2 circle, 3
                // rectangle. A point fills one place, the others three.
                if (tool.toolType() == 0 && validNumber(n)) {
                    v[SImgInfo::pointIndex(n)] = reading(tool.maxTemp());
                    continue;
                }
                if (tool.toolType() == 1)
                    index = SImgInfo::LineIndex;
                else if (tool.toolType() == 3 && validNumber(n))
                    index = SImgInfo::rectIndex(n);
                else if (tool.toolType() == 2 && validNumber(n))
                    index = SImgInfo::circleIndex(n);
                // Still -1 for an unknown type or for a circle or rectangle numbered outside 1 to
                // 6; writing there would fall outside the array.
                if (index < 0)
                    continue;
                v[index] = reading(tool.maxTemp());
                v[index + 1] = reading(tool.minTemp());
                v[index + 2] = reading(tool.avgTemp());
            }
        }
        *info = next;
        return true;
    }
    case Reader::None: {
        // no layout is known for this type: the record carries no values
        QFile file;
        // Opened just to find out whether it can be; nothing is read from it, and the QFile closes
        // it on leaving the scope.
        if (!FileDoor::openRegular(file, path))
            return fail(errorMessage, CameraFileError::cannotOpen(path));
        *info = next;
        return true;
    }
    }
    // Reached by the formats whose tools were measured above; the JSON and no-reader cases have
    // returned already.
    fillValues(results, &next);
    *info = next;
    return true;
}

int loadImgInfos(const QStringList &paths, const QVector<int> &devTypes, MImgManager &store,
                 QStringList *failures)
{
    QList<SImgInfo> infos;
    // Lists of unequal length are read up to the shorter one. Paths beyond it are neither read nor
    // named in failures.
    const int n = std::min(paths.size(), devTypes.size());
    for (int i = 0; i < n; ++i) {
        SImgInfo info;
        QString message;
        if (MImgFileReader::readImageResults(paths[i], &info, devTypes[i], &message))
            infos.append(info);
        else if (failures)
            failures->append(CameraFileError::aboutFile(paths[i], message));
    }
    // With nothing read the store is not called at all.
    if (infos.isEmpty())
        return 0;
    return store.addImgInfos(infos);
}

int loadImgInfos(const QStringList &paths, const QVector<int> &devTypes)
{
    return loadImgInfos(paths, devTypes, gMImgManager);
}

// False can also come from the store refusing the record, and in that case errorMessage has not
// been written.
bool loadImgInfo(const QString &path, int devType, MImgManager &store, QString *errorMessage)
{
    SImgInfo info;
    if (!MImgFileReader::readImageResults(path, &info, devType, errorMessage))
        return false;
    return store.addImgInfo(info);
}

bool loadImgInfo(const QString &path, int devType)
{
    return loadImgInfo(path, devType, gMImgManager);
}
