#include "analysisworkerbase.h"

#include "temptoolcountutil.h"

#include <QMetaType>
#include <QMutexLocker>

#include <atomic>
#include <cmath>
#include <cstring>

namespace {

std::atomic<int> g_liveFrames{0};
std::atomic<bool> g_picturesHeld{false};

// A frame of n floats that counts itself among the live frames.
std::shared_ptr<float[]> newFrame(int n)
{
    std::shared_ptr<float[]> frame(new float[size_t(n)], [](float *p) {
        delete[] p;
        g_liveFrames.fetch_sub(1, std::memory_order_relaxed);
    });
    g_liveFrames.fetch_add(1, std::memory_order_relaxed);
    return frame;
}

void registerMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<TemperatureFrame>("TemperatureFrame");
        qRegisterMetaType<qint8>("qint8");
        qRegisterMetaType<STempDataStruct>("STempDataStruct");
        qRegisterMetaType<SendTempToolInfo>("SendTempToolInfo");
        qRegisterMetaType<SendTempToolResult>("SendTempToolResult");
        qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
        qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
        qRegisterMetaType<QVector<SendTempToolResult>>("QVector<SendTempToolResult>");
        return true;
    }();
    Q_UNUSED(done)
}

bool validEmissivity(float e)
{
    return std::isfinite(e) && e > 0.0f && e <= 1.0f;
}

} // namespace

AnalysisWorkerBase::AnalysisWorkerBase(QObject *parent)
    : QObject(parent)
{
    registerMetaTypes();
}

AnalysisWorkerBase::~AnalysisWorkerBase() = default;

bool AnalysisWorkerBase::setFrames(int width, int height, const QVector<float> &temperatures,
                                   const QVector<quint16> &raw)
{
    if (width <= 0 || height <= 0)
        return false;
    const int n = width * height;
    if (temperatures.size() != n || raw.size() != n)
        return false;
    QMutexLocker lock(&m_mutex);
    // A frame of the same size that nobody else holds (no snapshot, no
    // view) is overwritten in place, so that a worker reading file after
    // file needs no fresh frame memory each time.
    const bool reuse = m_temps && m_temps.use_count() == 1 && m_width * m_height == n;
    if (reuse) {
        std::memcpy(m_temps.get(), temperatures.constData(), sizeof(float) * size_t(n));
        ++m_temperatureSerial;
    } else {
        lock.unlock();
        std::shared_ptr<float[]> temps = newFrame(n);
        std::memcpy(temps.get(), temperatures.constData(), sizeof(float) * size_t(n));
        lock.relock();
        replaceFrame(std::move(temps));
    }
    // the raw frame likewise, when nobody shares it (a snapshot would)
    if (m_raw.size() == n && m_raw.isDetached())
        std::memcpy(m_raw.data(), raw.constData(), sizeof(quint16) * size_t(n));
    else
        m_raw = raw;
    ++m_rawSerial;
    markChanged();
    // the view is overwritten in place on the same terms as the frame
    if (reuse && m_view.size() == n && m_view.isDetached())
        std::memcpy(m_view.data(), temperatures.constData(), sizeof(float) * size_t(n));
    else
        m_view = temperatures;
    m_viewSize = QSize(width, height);
    m_width = width;
    m_height = height;
    return true;
}

bool AnalysisWorkerBase::hasFrame() const
{
    QMutexLocker lock(&m_mutex);
    return m_temps != nullptr;
}

void AnalysisWorkerBase::setEmissivity(float emissivity)
{
    m_emissivity = validEmissivity(emissivity) ? emissivity : 0.95f;
}

float *AnalysisWorkerBase::temperatureData() const
{
    QMutexLocker lock(&m_mutex);
    return m_temps.get();
}

TemperatureFrame AnalysisWorkerBase::temperatureFrame() const
{
    QMutexLocker lock(&m_mutex);
    return m_temps;
}

int AnalysisWorkerBase::liveTemperatureFrames()
{
    return g_liveFrames.load(std::memory_order_relaxed);
}

void AnalysisWorkerBase::replaceFrame(std::shared_ptr<float[]> fresh)
{
    m_temps = std::move(fresh);
    ++m_temperatureSerial;
}

AnalysisWorkerBase::FrameSnapshot AnalysisWorkerBase::snapshot() const
{
    QMutexLocker lock(&m_mutex);
    FrameSnapshot s;
    s.width = m_width;
    s.height = m_height;
    if (m_temps) {
        const int n = m_width * m_height;
        s.temperatures = QVector<float>(n);
        std::memcpy(s.temperatures.data(), m_temps.get(), sizeof(float) * size_t(n));
    }
    s.raw = m_raw;
    s.viewFrame = m_view;
    s.viewSize = m_viewSize;
    return s;
}

void AnalysisWorkerBase::ImageAnalysisUpdate()
{
    if (!m_renderPending || !hasFrame() || g_picturesHeld.load(std::memory_order_acquire))
        return;
    m_renderPending = false;
    renderTick();
}

CachedFrameRenderer::Frames AnalysisWorkerBase::currentFrames() const
{
    CachedFrameRenderer::Frames frames;
    frames.temperatures = temperatures();
    frames.raw = rawFrame();
    frames.width = frameWidth();
    frames.height = frameHeight();
    frames.temperatureSerial = temperatureSerial();
    frames.rawSerial = rawSerial();
    return frames;
}

void AnalysisWorkerBase::emitPicture(const QImage &picture, const FrameStats &stats)
{
    if (picture.isNull())
        return;
    emit updateIrImage(picture);
    emit updateColorMaxMin(stats.maxTemp, stats.minTemp, unitCode());
}

void AnalysisWorkerBase::holdPictures(bool hold)
{
    g_picturesHeld.store(hold, std::memory_order_release);
}

void AnalysisWorkerBase::requestRender()
{
    markChanged();
}

void AnalysisWorkerBase::changeSeekMaxMin(qint8 mode, float max, float min, bool enUp, bool enDown)
{
    // NaN limits compare unequal: they count as a change, which is harmless
    if (m_params.scaleMode != mode || m_params.seekMax != max || m_params.seekMin != min
        || m_params.enUp != enUp || m_params.enDown != enDown)
        markChanged();
    m_params.scaleMode = mode;
    m_params.seekMax = max;
    m_params.seekMin = min;
    m_params.enUp = enUp;
    m_params.enDown = enDown;
}

void AnalysisWorkerBase::updateColorIndex(int colorIndex)
{
    const quint8 index = static_cast<quint8>(colorIndex & 0xFF);
    if (index != m_params.colorIndex)
        markChanged();
    m_params.colorIndex = index;
}

void AnalysisWorkerBase::updateTempUint(int unit)
{
    const qint8 code = static_cast<qint8>(unit & 0xFF);
    if (code != m_unit)
        markChanged(); // the colour bar's figures are sent in the unit
    m_unit = code;
}

void AnalysisWorkerBase::updateEmissivity(float emissivity)
{
    if (emissivity == m_emissivity || !validEmissivity(emissivity))
        return;
    TemperatureFrame published;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_temps) {
            m_emissivity = emissivity;
            return;
        }
        const float factorOld = std::sqrt(m_emissivity);
        const float factorNew = std::sqrt(emissivity);
        for (float &t : m_view)
            t = t * factorOld / factorNew;
        const int n = m_width * m_height;
        std::shared_ptr<float[]> fresh = newFrame(n);
        const float *old = m_temps.get();
        for (int i = 0; i < n; ++i)
            fresh[i] = old[i] * factorOld / factorNew;
        replaceFrame(std::move(fresh));
        published = m_temps;
        m_emissivity = emissivity;
    }
    markChanged();
    emit updateTempFrame(published);
}

void AnalysisWorkerBase::updateRotateMode(const QTransform &transform)
{
    QMutexLocker lock(&m_mutex);
    if (!m_temps)
        return;
    const int w = m_width, h = m_height;
    const float *temps = m_temps.get();
    // Only the turn or mirror counts: an offset moves nothing on the frame.
    const double m[4] = {transform.m11(), transform.m12(), transform.m21(), transform.m22()};
    for (double v : m) {
        if (!std::isfinite(v) || std::fabs(v) > 1e6)
            return;
    }
    if (m[0] == 1.0 && m[1] == 0.0 && m[2] == 0.0 && m[3] == 1.0) {
        const size_t bytes = sizeof(float) * size_t(w) * size_t(h);
        // right after setFrames the view already holds the frame as it is
        if (m_view.size() == w * h && std::memcmp(m_view.constData(), temps, bytes) == 0) {
            m_viewSize = QSize(w, h);
            return;
        }
        m_view.resize(w * h);
        std::memcpy(m_view.data(), temps, bytes);
        m_viewSize = QSize(w, h);
        return;
    }
    const QTransform affine(m[0], m[1], m[2], m[3], 0.0, 0.0);
    const QRectF mapped = affine.mapRect(QRectF(0, 0, w - 1, h - 1));
    // the frame's size bounds every value that is rounded below
    const double limit = 4.0 * (w + h);
    if (!(std::fabs(mapped.x()) < limit && std::fabs(mapped.y()) < limit && mapped.width() < limit
          && mapped.height() < limit))
        return;
    const int rw = qRound(mapped.width());
    const int rh = qRound(mapped.height());
    if (qint64(rw + 1) * qint64(rh + 1) != qint64(w) * h)
        return;
    bool invertible = false;
    const QTransform inverse = affine.inverted(&invertible);
    if (!invertible)
        return;
    const int x0 = qRound(mapped.x());
    const int y0 = qRound(mapped.y());
    // A source position is clamped while still a double, so a nearly
    // singular matrix cannot push a huge value into an int.
    auto index = [](double v, int last) {
        if (!(v > 0.0))
            return 0;
        if (v >= last)
            return last;
        return int(std::lround(v));
    };
    // the view is rebuilt from the frame, never from itself, so an unshared
    // view of the right size is written in place
    if (m_view.size() != w * h || !m_view.isDetached())
        m_view = QVector<float>(w * h);
    float *out = m_view.data();
    // Each view pixel takes the frame pixel at inverse.map(x, y). The
    // products of a row are shared, the sums are QTransform::map's in its
    // order (m11 x + m21 y + dx, m12 x + m22 y + dy): the same positions.
    const double ia = inverse.m11(), ib = inverse.m21(), ic = inverse.m12(), id = inverse.m22();
    const double itx = inverse.dx(), ity = inverse.dy();
    auto unit = [](double v) { return v == 0.0 || v == 1.0 || v == -1.0; };
    if (unit(ia) && unit(ib) && unit(ic) && unit(id) && itx == 0.0 && ity == 0.0) {
        // a quarter turn or a mirror: every position is a whole pixel,
        // which index() clamps and keeps; along a row of the view it moves
        // by a fixed step through the frame
        const int sa = int(ia), sb = int(ib), sc = int(ic), sd = int(id);
        auto clamp = [](int v, int last) { return v < 0 ? 0 : v > last ? last : v; };
        for (int j = 0; j <= rh; ++j) {
            const int y = y0 + j;
            const int sx0 = sa * x0 + sb * y, sy0 = sc * x0 + sd * y;
            const int sx1 = sx0 + sa * rw, sy1 = sy0 + sc * rw;
            if (sx0 == clamp(sx0, w - 1) && sx1 == clamp(sx1, w - 1) && sy0 == clamp(sy0, h - 1)
                && sy1 == clamp(sy1, h - 1)) {
                // the whole row lies in the frame
                const float *src = temps + (sy0 * w + sx0);
                const int step = sc * w + sa;
                for (int k = 0; k <= rw; ++k, src += step)
                    *out++ = *src;
                continue;
            }
            for (int k = 0; k <= rw; ++k)
                *out++ = temps[clamp(sy0 + sc * k, h - 1) * w + clamp(sx0 + sa * k, w - 1)];
        }
    } else {
        for (int j = 0; j <= rh; ++j) {
            const double fy = y0 + j;
            const double by = ib * fy, dy = id * fy;
            for (int k = 0; k <= rw; ++k) {
                const double fx = x0 + k;
                const double sx = ia * fx + by + itx;
                const double sy = ic * fx + dy + ity;
                *out++ = temps[index(sy, h - 1) * w + index(sx, w - 1)];
            }
        }
    }
    m_viewSize = QSize(rw + 1, rh + 1);
    markChanged();
}

void AnalysisWorkerBase::temperatureCalculate(int toolType, int toolIndex, const QPolygonF &polygon)
{
    const float *frame = temperatures();
    if (!frame)
        return;
    SendTempToolResult result;
    result.toolType = toolType;
    result.toolIndex = toolIndex;
    result.minPos = QPoint(-1, -1);
    result.maxPos = QPoint(-1, -1);
    result.maxTemp = -100.0f;
    result.minTemp = 1000.0f;
    result.avgTemp = 0.0f;
    TempToolCountUtil::temperatureCalculate(frame, m_width, m_height, toolType, toolIndex, polygon, result);
    emit resultReady(toolType, toolIndex, result.minPos, result.maxPos, result.maxTemp, result.minTemp,
                     result.avgTemp, result.tempDatas);
}

void AnalysisWorkerBase::allTemperatureCalculate(const QVector<SendTempToolInfo> &toolInfos)
{
    const float *frame = temperatures();
    if (!frame)
        return;
    QVector<SendTempToolResult> results;
    TempToolCountUtil::allTemperatureCalculate(frame, m_width, m_height, toolInfos, results);
    emit allTempsReady(results);
}
