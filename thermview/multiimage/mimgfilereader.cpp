#include "mimgfilereader.h"

#include "adbcamerajpeg.h"
#include "camerafileerror.h"
#include "commimginfojson.h"
#include "cu.h"
#include "fiskelfile.h"
#include "formatrules.h"
#include "lorvanfile.h"
#include "mimgmanager.h"
#include "obranofile.h"
#include "radiometricjpeg.h"
#include "ressikfile.h"
#include "trailercodec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Rounded to the nearest integer, halves upward.
int roundHalfUp(double v)
{
    const double r = std::floor(v + 0.5);
    if (!(r > -1e9 && r < 1e9))
        return r > 0 ? 1000000000 : -1000000000;
    return int(r);
}

int toolNumber(const QString &name)
{
    bool ok = false;
    const int n = name.mid(1).toInt(&ok);
    return ok ? n : 0;
}

bool validNumber(int n) { return n >= 1 && n <= 6; }

void addAdbTools(MImgToolResults *results, const QVector<AdbCameraJpeg::Tool> &tools)
{
    const int w = AdbCameraJpeg::Width, h = AdbCameraJpeg::Height;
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
            if (tool.number >= 2)
                continue;
            SLineToolInfo l;
            l.x1 = x1;
            l.y1 = y1;
            l.x2 = x2;
            l.y2 = y2;
            l.rasterize(w, h);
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

template <typename Slots>
void addSlots(MImgToolResults *results, const Slots &slotList, int devType, bool lineEndIsSize)
{
    const QSize ir = CU::getKivIRSize(devType);
    const QSize scene = FormatRules::sceneSize(devType);
    for (const ToolSlot &slot : slotList)
        MImgFileReader::addSlotTool(results, slot.name, slot.rect, ir.width(), ir.height(),
                                    scene.width(), scene.height(), lineEndIsSize);
}

bool fail(QString *errorMessage, const QString &message)
{
    if (errorMessage)
        *errorMessage = message;
    return false;
}

} // namespace

void SLineToolInfo::rasterize(int width, int height)
{
    pixels.clear();
    matchCount = 0;
    int ax = x1, ay = y1, bx = x2, by = y2;
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    // Coordinates come from files; keep the walk bounded by the frame's
    // size so a wild end point cannot make it run for billions of steps.
    const qint64 dx = std::abs(qint64(bx) - ax), dy = std::abs(qint64(by) - ay);
    const qint64 limit = 4LL * (qint64(width) + height) + 16;
    auto add = [&](qint64 x, qint64 y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels.append(QPoint(int(x), int(y)));
    };
    if (dx > dy) {
        if (dx > limit * 64)
            return;
        for (qint64 i = 0; i <= dx; ++i) {
            const qint64 y = roundHalfUp(double(i) / dx * dy + ay);
            add(bx >= ax ? ax + i : ax - i, y);
        }
    } else if (dy == 0) {
        add(ax, ay);
    } else {
        if (dy > limit * 64)
            return;
        for (qint64 i = 0; i <= dy; ++i)
            add(roundHalfUp(double(i) / dy * (double(bx) - ax) + ax), ay + i);
    }
    std::sort(pixels.begin(), pixels.end(), [](const QPoint &a, const QPoint &b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
}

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

namespace {

// d^2 / r2 for the offset d truncated toward zero, as the camera's own tools
// measure; a zero radius admits only the centre line.
float ellipseTerm(int p, float centre, float r2)
{
    const int d = int(p - centre);
    if (r2 > 0.0f)
        return float(d) * float(d) / r2;
    return d == 0 ? 0.0f : 2.0f;
}

} // namespace

float SCircleToolInfo::termX(int px) const { return ellipseTerm(px, centerX, radiusX2); }
float SCircleToolInfo::termY(int py) const { return ellipseTerm(py, centerY, radiusY2); }

bool SCircleToolInfo::contains(int px, int py) const
{
    return termX(px) + termY(py) <= 1.0f;
}

void MImgFileReader::addSlotTool(MImgToolResults *results, const QString &name,
                                 const std::array<qint32, 4> &rect, int w, int h, int dw, int dh,
                                 bool lineEndIsSize)
{
    if (w <= 0 || h <= 0 || dw <= 0 || dh <= 0)
        return;
    const double a = rect[0], b = rect[1], c = rect[2], d = rect[3];
    const int n = toolNumber(name);
    if (name.contains(QLatin1Char('P')) || name.contains(QLatin1Char('S'))) {
        if (!validNumber(n))
            return;
        SPointToolInfo p;
        p.name = name;
        p.number = n;
        p.x = roundHalfUp((c * 0.5 + a) / dw * w);
        p.y = roundHalfUp((d * 0.5 + b) / dh * h);
        results->points.append(p);
        return;
    }
    const int sa = roundHalfUp(a / dw * w), sb = roundHalfUp(b / dh * h);
    const int sc = roundHalfUp(c / dw * w), sd = roundHalfUp(d / dh * h);
    if (name.contains(QLatin1Char('L'))) {
        SLineToolInfo l;
        l.x1 = sa;
        l.y1 = sb;
        l.x2 = lineEndIsSize ? int(qBound<qint64>(-1000000000, qint64(sa) + sc, 1000000000)) : sc;
        l.y2 = lineEndIsSize ? int(qBound<qint64>(-1000000000, qint64(sb) + sd, 1000000000)) : sd;
        l.rasterize(w, h);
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

// The pixel rows and columns of a box [x, x + width] x [y, y + height]
// (both ends included) that lie in the frame; false when none.
bool clipBox(const SRectToolInfo &r, int w, int h, int *x0, int *x1, int *y0, int *y1)
{
    const qint64 left = std::max<qint64>(0, r.x), top = std::max<qint64>(0, r.y);
    const qint64 right = std::min<qint64>(w - 1, qint64(r.x) + r.width);
    const qint64 bottom = std::min<qint64>(h - 1, qint64(r.y) + r.height);
    if (left > right || top > bottom)
        return false;
    *x0 = int(left);
    *x1 = int(right);
    *y0 = int(top);
    *y1 = int(bottom);
    return true;
}

void take(SRectToolInfo &r, float t)
{
    if (t > r.maxTemp)
        r.maxTemp = t;
    if (t < r.minTemp)
        r.minTemp = t;
    r.sum += t;
    ++r.count;
}

} // namespace

void MImgFileReader::scanFrame(const float *temps, int w, int h, MImgToolResults *results)
{
    if (!temps || w <= 0 || h <= 0)
        return;
    results->hasFrame = true;
    const int n = w * h;
    // eight independent lanes so that the compiler can keep them in vector
    // registers; a NaN never replaces a lane's value, as in a plain scan
    constexpr int Lanes = 8;
    float maxLane[Lanes], minLane[Lanes];
    for (int k = 0; k < Lanes; ++k) {
        maxLane[k] = -1000.0f;
        minLane[k] = 1000.0f;
    }
    int i = 0;
    for (; i + Lanes <= n; i += Lanes) {
        for (int k = 0; k < Lanes; ++k) {
            const float t = temps[i + k];
            maxLane[k] = t > maxLane[k] ? t : maxLane[k];
            minLane[k] = t < minLane[k] ? t : minLane[k];
        }
    }
    for (int k = 0; i < n; ++i, ++k) {
        const float t = temps[i];
        maxLane[k] = t > maxLane[k] ? t : maxLane[k];
        minLane[k] = t < minLane[k] ? t : minLane[k];
    }
    float maxT = -1000.0f, minT = 1000.0f;
    for (int k = 0; k < Lanes; ++k) {
        maxT = maxLane[k] > maxT ? maxLane[k] : maxT;
        minT = minLane[k] < minT ? minLane[k] : minT;
    }
    results->maxTemp = maxT;
    results->minTemp = minT;
    results->centreTemp = temps[(h / 2) * w + w / 2];

    for (SPointToolInfo &p : results->points) {
        if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) {
            p.temp = temps[p.y * w + p.x];
            p.matched = true;
        }
    }
    for (SLineToolInfo &l : results->lines) {
        for (const QPoint &px : l.pixels) {
            const float t = temps[px.y() * w + px.x()];
            if (t > l.maxTemp)
                l.maxTemp = t;
            if (t < l.minTemp)
                l.minTemp = t;
            l.sum += t;
            ++l.matchCount;
        }
    }
    int x0, x1, y0, y1;
    for (SRectToolInfo &r : results->rects) {
        if (!clipBox(r, w, h, &x0, &x1, &y0, &y1))
            continue;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                take(r, temps[y * w + x]);
    }
    QVector<float> columnTerms;
    for (SCircleToolInfo &c : results->circles) {
        if (!clipBox(c, w, h, &x0, &x1, &y0, &y1))
            continue;
        // the ellipse test split into its column and row terms, each
        // computed once (the same sums SCircleToolInfo::contains forms)
        columnTerms.resize(x1 - x0 + 1);
        for (int x = x0; x <= x1; ++x)
            columnTerms[x - x0] = c.termX(x);
        for (int y = y0; y <= y1; ++y) {
            const float rowTerm = c.termY(y);
            const float *row = temps + y * w;
            for (int x = x0; x <= x1; ++x)
                if (columnTerms[x - x0] + rowTerm <= 1.0f)
                    take(c, row[x]);
        }
    }
}

void MImgFileReader::fillValues(const MImgToolResults &results, SImgInfo *info)
{
    auto &v = info->values;
    v.fill(SImgInfo::AbsentValue);
    if (results.hasFrame) {
        v[0] = results.maxTemp;
        v[1] = results.minTemp == 1000.0f ? SImgInfo::AbsentValue : results.minTemp;
        v[2] = results.centreTemp;
    }
    const auto put3 = [&v](int index, bool present, float maxT, float minT, float avg) {
        v[index] = present ? maxT : SImgInfo::AbsentValue;
        v[index + 1] = present ? minT : SImgInfo::AbsentValue;
        v[index + 2] = present ? avg : SImgInfo::AbsentValue;
    };
    for (const SPointToolInfo &p : results.points)
        v[SImgInfo::pointIndex(p.number)] = p.matched ? p.temp : SImgInfo::AbsentValue;
    for (const SLineToolInfo &l : results.lines)
        put3(SImgInfo::LineIndex, l.matchCount > 0, l.maxTemp, l.minTemp,
             l.matchCount > 0 ? float(l.sum / l.matchCount) : 0.0f);
    for (const SRectToolInfo &r : results.rects)
        put3(SImgInfo::rectIndex(r.number), r.count > 0, r.maxTemp, r.minTemp,
             r.count > 0 ? float(r.sum / r.count) : 0.0f);
    for (const SCircleToolInfo &c : results.circles)
        put3(SImgInfo::circleIndex(c.number), c.count > 0, c.maxTemp, c.minTemp,
             c.count > 0 ? float(c.sum / c.count) : 0.0f);
}

bool MImgFileReader::readImageResults(const QString &path, SImgInfo *info, int devType,
                                      QString *errorMessage)
{
    SImgInfo next;
    next.filePath = path;
    next.fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    next.devType = devType;
    MImgToolResults results;
    QString message;

    switch (devType) {
    case 0:
    case 1: {
        RessikFile f;
        if (!RessikFile::read(path, &f, &message) || f.devType != devType)
            return fail(errorMessage, message.isEmpty() ? CameraFileError::damaged() : message);
        next.shotTime = QDateTime::fromMSecsSinceEpoch(f.header.shotTimeMs(), Qt::UTC);
        addSlots(&results, f.toolSlots, devType, false);
        scanFrame(f.temperatures.constData(), f.irSize.width(), f.irSize.height(), &results);
        break;
    }
    case 3:
    case 4:
    case 8: {
        const QSize ir = CU::getKivIRSize(devType);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(errorMessage, CameraFileError::cannotOpen());
        const TrailerLayout layout = TrailerLayout::forDevType(devType);
        RadiometricJpeg::Body body;
        AnalysisTrailer trailer;
        if (!RadiometricJpeg::readBody(file, ir.width(), ir.height(), layout, &body, &message)
            || !TrailerCodec::readTrailer(file, layout, &trailer, &message))
            return fail(errorMessage, message);
        if (CU::getKivdevType(trailer.header.deviceName) != devType)
            return fail(errorMessage, CameraFileError::damaged());
        next.shotTime = QDateTime::fromMSecsSinceEpoch(trailer.header.shotTimeMs(), Qt::UTC);
        addSlots(&results, trailer.params.tools, devType, false);
        scanFrame(body.temperatures.constData(), ir.width(), ir.height(), &results);
        break;
    }
    case 2: {
        ObranoFile f;
        if (!ObranoFile::read(path, &f, &message))
            return fail(errorMessage, message);
        next.shotTime = QDateTime::fromMSecsSinceEpoch(f.shotTimeSeconds * 1000, Qt::UTC);
        addSlots(&results, f.toolSlots, devType, true);
        scanFrame(f.temperatures.constData(), ObranoFile::Width, ObranoFile::Height, &results);
        break;
    }
    case 9:
    case 10: {
        FiskelFile f;
        if (!FiskelFile::read(path, &f, &message) || f.devType != devType)
            return fail(errorMessage, message.isEmpty() ? CameraFileError::damaged() : message);
        next.shotTime = QDateTime::fromMSecsSinceEpoch(f.header.shotTimeMs(), Qt::UTC);
        addSlots(&results, f.toolSlots, devType, false);
        scanFrame(f.temperatures.constData(), f.irSize.width(), f.irSize.height(), &results);
        break;
    }
    case 5: {
        AdbCameraJpeg f;
        if (!AdbCameraJpeg::read(path, &f, &message))
            return fail(errorMessage, message);
        next.shotTime = f.shotTime();
        addAdbTools(&results, f.tools);
        scanFrame(f.temperatures.constData(), AdbCameraJpeg::Width, AdbCameraJpeg::Height, &results);
        break;
    }
    case 7: {
        LorvanFile f;
        if (!LorvanFile::read(path, &f, &message))
            return fail(errorMessage, message);
        next.shotTime = QDateTime::fromMSecsSinceEpoch(f.shotTimeMs, Qt::UTC);
        next.values[0] = f.maxTemp;
        next.values[1] = f.minTemp;
        next.values[2] = f.centerTemp;
        if (f.jsonParsed) {
            CommImgInfoJson record;
            record.read(f.json);
            auto &v = next.values;
            for (const KivTempToolJson &tool : record.tempInfos()) {
                const int n = tool.toolIndex();
                int index = -1;
                if (tool.toolType() == 0 && validNumber(n)) {
                    v[SImgInfo::pointIndex(n)] = tool.maxTemp();
                    continue;
                }
                if (tool.toolType() == 1)
                    index = SImgInfo::LineIndex;
                else if (tool.toolType() == 3 && validNumber(n))
                    index = SImgInfo::rectIndex(n);
                else if (tool.toolType() == 2 && validNumber(n))
                    index = SImgInfo::circleIndex(n);
                if (index < 0)
                    continue;
                v[index] = tool.maxTemp();
                v[index + 1] = tool.minTemp();
                v[index + 2] = tool.avgTemp();
            }
        }
        *info = next;
        return true;
    }
    default: {
        // no layout is known for this type: the record carries no values
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(errorMessage, CameraFileError::cannotOpen());
        *info = next;
        return true;
    }
    }
    fillValues(results, &next);
    *info = next;
    return true;
}

int loadImgInfos(const QStringList &paths, const QVector<int> &devTypes, MImgManager &store,
                 QStringList *failures)
{
    QList<SImgInfo> infos;
    const int n = std::min(paths.size(), devTypes.size());
    for (int i = 0; i < n; ++i) {
        SImgInfo info;
        QString message;
        if (MImgFileReader::readImageResults(paths[i], &info, devTypes[i], &message))
            infos.append(info);
        else if (failures)
            failures->append(paths[i] + QLatin1String(": ") + message);
    }
    if (infos.isEmpty())
        return 0;
    return store.addImgInfos(infos);
}

int loadImgInfos(const QStringList &paths, const QVector<int> &devTypes)
{
    return loadImgInfos(paths, devTypes, gMImgManager);
}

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
