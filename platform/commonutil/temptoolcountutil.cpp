#include "temptoolcountutil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <QArrayData>
#include <QVarLengthArray>

#include <kernels/toolspan.h>


#include <cstddef>

// rawproc's toolRowSpan writes pixel records as packed 32-bit words x, y, temp.
static_assert(sizeof(STempDataStruct) == 12 && offsetof(STempDataStruct, x) == 0
                  && offsetof(STempDataStruct, y) == 4 && offsetof(STempDataStruct, temp) == 8,
              "STempDataStruct is three packed 32-bit fields");

namespace {

enum ToolKind { Point = 0, Line = 1, Circle = 2, Rectangle = 3, Region = 4 };

// Coordinates beyond this are garbage, not a tool; refusing them keeps every
// computation below inside 64-bit integers and exact doubles.
constexpr double kMaxCoordinate = 1.0e9;

// Finite test on the bit pattern: cheaper than std::isfinite in the hot
// loop and the same answer (NaN and both infinities have all exponent bits set).
inline bool isFiniteValue(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x7F800000u) != 0x7F800000u;
}

bool validCoordinate(double v)
{
    return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}

// num / den rounded half away from zero, exactly (den > 0; |num| below 4.2e18).
qint64 roundedQuotient(qint64 num, qint64 den)
{
    const qint64 q = (2 * std::abs(num) + den) / (2 * den);
    return num < 0 ? -q : q;
}

bool validPolygon(const QPolygonF &polygon)
{
    for (const QPointF &p : polygon) {
        if (!validCoordinate(p.x()) || !validCoordinate(p.y()))
            return false;
    }
    return !polygon.isEmpty();
}

// Storage for a pixel list that is filled before the vector is made.
// QVector::resize would first zero every entry, which for a whole-frame tool
// costs as much as the statistics themselves; with Qt 5 the vector's array is
// allocated uninitialised instead (through the array-data interface that
// Qt's own vector literals use) and adopted by the vector once filled.
class PixelBuffer
{
public:
    STempDataStruct *data = nullptr;
    int capacity = 0;

    PixelBuffer() = default;
    PixelBuffer(const PixelBuffer &) = delete;
    PixelBuffer &operator=(const PixelBuffer &) = delete;
    PixelBuffer(PixelBuffer &&other) noexcept { swap(other); }
    PixelBuffer &operator=(PixelBuffer &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~PixelBuffer() { release(); }

    // An allocation failure gives an empty buffer (the tool then has no
    // pixels) rather than an exception on a worker thread.
    static PixelBuffer allocate(int count)
    {
        PixelBuffer buffer;
        if (count <= 0)
            return buffer;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        buffer.m_array = QTypedArrayData<STempDataStruct>::allocate(count);
        if (!buffer.m_array)
            return buffer;
        buffer.m_array->size = 0;
        buffer.data = buffer.m_array->begin();
#else
        buffer.m_vector.resize(count);
        buffer.data = buffer.m_vector.data();
#endif
        buffer.capacity = count;
        return buffer;
    }

    // The first `count` entries as a vector; the buffer is empty afterwards.
    QVector<STempDataStruct> take(int count)
    {
        QVector<STempDataStruct> list;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        if (m_array) {
            m_array->size = count;
            QVector<STempDataStruct> adopted{QArrayDataPointerRef<STempDataStruct>{m_array}};
            m_array = nullptr;
            list.swap(adopted);
        }
#else
        m_vector.resize(count);
        list.swap(m_vector);
#endif
        data = nullptr;
        capacity = 0;
        return list;
    }

private:
    void swap(PixelBuffer &other) noexcept
    {
        std::swap(data, other.data);
        std::swap(capacity, other.capacity);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        std::swap(m_array, other.m_array);
#else
        m_vector.swap(other.m_vector);
#endif
    }

    void release()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        if (m_array)
            QTypedArrayData<STempDataStruct>::deallocate(m_array);
        m_array = nullptr;
#endif
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTypedArrayData<STempDataStruct> *m_array = nullptr;
#else
    QVector<STempDataStruct> m_vector;
#endif
};

// Running statistics of one tool; pixels arrive in visiting order.
// With a pixel list (out not null) the list is allocated once for an upper
// bound of the pixels to come (begin), written through a pointer and handed
// over as a vector of the pixels that counted (finish); without one the
// same pixels are taken into the figures and nothing is stored.
class Accumulator
{
public:
    Accumulator(const float *frame, int w, int h, QVector<STempDataStruct> *out)
        : m_frame(frame), m_w(w), m_h(h), m_out(out)
    {
    }

    // Room for at most `capacity` pixels; no more are taken. Called once.
    void begin(qint64 capacity)
    {
        Q_ASSERT(!m_buffer.data);
        const int room = int(std::min<qint64>(capacity, kMaxPixels));
        if (!m_out) {
            m_capacity = room;
            return;
        }
        m_buffer = PixelBuffer::allocate(room);
        m_capacity = m_buffer.capacity;
        m_dst = m_buffer.data;
    }

    // A pixel that may lie outside the frame.
    void addChecked(qint64 x, qint64 y)
    {
        if (x < 0 || y < 0 || x >= m_w || y >= m_h)
            return;
        add(int(x), int(y), m_frame[std::size_t(y) * std::size_t(m_w) + std::size_t(x)]);
    }

    // Columns x0..x1 of row y, all inside the frame: the hot loop of large
    // tools. The row's extremes are taken as values first; only a row that
    // beats the tool's extreme so far is searched for the first column
    // holding it, which keeps the tie rule (the first pixel wins) exact.
    void addSpan(int y, int x0, int x1)
    {
        x1 = int(std::min<qint64>(x1, qint64(x0) + (m_capacity - m_count) - 1));
        if (x1 < x0)
            return;
        const float *row = m_frame + std::size_t(y) * std::size_t(m_w);
        STempDataStruct *dst = m_dst ? m_dst + m_count : nullptr;

        constexpr float inf = std::numeric_limits<float>::infinity();
        float rowMax = -inf;
        float rowMin = inf;
        double sum = 0.0;
        const int n = rawproc::kernels::toolRowSpan(row, x0, x1, y, dst, &rowMax, &rowMin, &sum);
        if (n == 0)
            return;

        // Strictly greater: an earlier row keeps a tie.
        if (rowMax > m_max) {
            m_max = rowMax;
            m_maxX = firstColumnOf(row, x0, rowMax);
            m_maxY = y;
        }
        if (rowMin < m_min) {
            m_min = rowMin;
            m_minX = firstColumnOf(row, x0, rowMin);
            m_minY = y;
        }
        m_sum += sum;
        m_count += n;
    }

    // The number of pixels taken.
    int finish(SendTempToolResult &result)
    {
        if (m_out)
            *m_out = m_buffer.take(m_count);
        if (m_count == 0)
            return 0; // no reading: the caller's presets stay
        result.maxTemp = m_max;
        result.minTemp = m_min;
        result.maxPos = QPoint(m_maxX, m_maxY);
        result.minPos = QPoint(m_minX, m_minY);
        result.avgTemp = float(m_sum / double(m_count));
        return m_count;
    }

private:
    // A pixel list never grows beyond this (some 800 MB); pixels past it
    // are left out rather than overflowing the vector's int size.
    static constexpr qint64 kMaxPixels = qint64(1) << 26;

    // The first column from x0 on whose value equals v (which the row holds).
    static int firstColumnOf(const float *row, int x0, float v)
    {
        int x = x0;
        while (row[x] != v)
            ++x;
        return x;
    }

    void add(int x, int y, float v)
    {
        if (!isFiniteValue(v) || m_count >= m_capacity)
            return;
        // Strict comparisons: the first of equal extremes wins. The infinite
        // start values make the first finite pixel both extremes.
        if (v > m_max) {
            m_max = v;
            m_maxX = x;
            m_maxY = y;
        }
        if (v < m_min) {
            m_min = v;
            m_minX = x;
            m_minY = y;
        }
        m_sum += double(v);
        if (m_dst)
            m_dst[m_count] = STempDataStruct{x, y, v};
        ++m_count;
    }

    const float *m_frame;
    const int m_w;
    const int m_h;
    QVector<STempDataStruct> *const m_out;
    PixelBuffer m_buffer;
    STempDataStruct *m_dst = nullptr;
    int m_capacity = 0;
    int m_count = 0;
    float m_max = -std::numeric_limits<float>::infinity();
    float m_min = std::numeric_limits<float>::infinity();
    int m_maxX = -1, m_maxY = -1, m_minX = -1, m_minY = -1;
    double m_sum = 0.0;
};

// Bounding box of the polygon and the closed integer ranges of the pixels
// it covers (its edges included), before clipping to the frame.
struct PixelBox
{
    double left, right, top, bottom; // the box itself
    qint64 x0, x1, y0, y1;           // pixels in the closed box
};

PixelBox pixelBox(const QPolygonF &polygon)
{
    PixelBox box;
    box.left = box.right = polygon.first().x();
    box.top = box.bottom = polygon.first().y();
    for (const QPointF &p : polygon) {
        box.left = std::min(box.left, p.x());
        box.right = std::max(box.right, p.x());
        box.top = std::min(box.top, p.y());
        box.bottom = std::max(box.bottom, p.y());
    }
    box.x0 = qint64(std::ceil(box.left));
    box.x1 = qint64(std::floor(box.right));
    box.y0 = qint64(std::ceil(box.top));
    box.y1 = qint64(std::floor(box.bottom));
    return box;
}

void measurePoint(const QPolygonF &polygon, Accumulator &acc)
{
    acc.begin(1);
    const QPointF p = polygon.first();
    acc.addChecked(std::llround(p.x()), std::llround(p.y()));
}

// One segment of a line as the steps k = kLo..kHi that can fall inside the
// frame: the pixel is (start + dir * k) on the longer axis and
// minorStart + round(minorDelta * k / steps) on the other.
struct LineRun
{
    bool alongX;
    qint64 start, dir, minorStart, minorDelta, steps, kLo, kHi;
};

// The runs of a polyline of at least two points; returns an upper bound of
// the pixels they hold.
qint64 lineRuns(const QPolygonF &polygon, int w, int h, QVarLengthArray<LineRun, 16> &runs)
{
    const int n = polygon.size();
    qint64 capacity = 0;
    for (int s = 0; s + 1 < n; ++s) {
        const qint64 x0 = std::llround(polygon.at(s).x());
        const qint64 y0 = std::llround(polygon.at(s).y());
        const qint64 dx = std::llround(polygon.at(s + 1).x()) - x0;
        const qint64 dy = std::llround(polygon.at(s + 1).y()) - y0;
        LineRun run;
        run.steps = std::max(std::abs(dx), std::abs(dy));
        run.alongX = std::abs(dx) >= std::abs(dy);
        run.start = run.alongX ? x0 : y0;
        run.dir = (run.alongX ? dx : dy) >= 0 ? 1 : -1;
        run.minorStart = run.alongX ? y0 : x0;
        run.minorDelta = run.alongX ? dy : dx;
        // A joint is the previous segment's last pixel.
        const qint64 kFirst = (s == 0) ? 0 : 1;
        // Along the longer axis the pixel moves by exactly one per step, so
        // the steps whose pixel lies inside the frame on that axis form one
        // range; outside it nothing can be inside.
        const qint64 limit = (run.alongX ? w : h) - 1;
        run.kLo = std::max(run.dir > 0 ? -run.start : run.start - limit, kFirst);
        run.kHi = std::min(run.dir > 0 ? limit - run.start : run.start, run.steps);
        if (run.kLo > run.kHi)
            continue;
        capacity += run.kHi - run.kLo + 1;
        runs.append(run);
    }
    return capacity;
}

// Calls add(x, y) for every step of the runs, in order; (x, y) may lie
// outside the frame on the shorter axis.
template <typename Add>
void walkLineRuns(const QVarLengthArray<LineRun, 16> &runs, Add add)
{
    for (const LineRun &run : runs) {
        for (qint64 k = run.kLo; k <= run.kHi; ++k) {
            const qint64 a = run.start + run.dir * k;
            const qint64 b = run.minorStart
                + (run.steps == 0 ? 0 : roundedQuotient(run.minorDelta * k, run.steps));
            if (run.alongX)
                add(a, b);
            else
                add(b, a);
        }
    }
}

void measureLine(const QPolygonF &polygon, int w, int h, Accumulator &acc)
{
    if (polygon.size() == 1) {
        measurePoint(polygon, acc);
        return;
    }
    QVarLengthArray<LineRun, 16> runs;
    acc.begin(lineRuns(polygon, w, h, runs));
    walkLineRuns(runs, [&acc](qint64 x, qint64 y) { acc.addChecked(x, y); });
}

// A rectangle drawn over pixels covers the pixels on its edges too: every
// pixel whose index lies in the closed box.
void measureRectangle(const QPolygonF &polygon, int w, int h, Accumulator &acc)
{
    const PixelBox box = pixelBox(polygon);
    const qint64 x0 = std::max<qint64>(box.x0, 0);
    const qint64 x1 = std::min<qint64>(box.x1, w - 1);
    const qint64 y0 = std::max<qint64>(box.y0, 0);
    const qint64 y1 = std::min<qint64>(box.y1, h - 1);
    if (x0 > x1 || y0 > y1)
        return;
    acc.begin((x1 - x0 + 1) * (y1 - y0 + 1));
    for (qint64 y = y0; y <= y1; ++y)
        acc.addSpan(int(y), int(x0), int(x1));
}

// The ellipse inscribed in a tool's box.
struct Ellipse
{
    PixelBox box;
    double cx, cy, a2, b2;

    explicit Ellipse(const QPolygonF &polygon)
        : box(pixelBox(polygon))
    {
        const double width = box.right - box.left;
        const double height = box.bottom - box.top;
        a2 = width * width / 4.0;
        b2 = height * height / 4.0;
        cx = (box.left + box.right) / 2.0;
        cy = (box.top + box.bottom) / 2.0;
    }

    // A flat ellipse has no area and covers no pixel.
    bool flat() const { return !(a2 > 0.0) || !(b2 > 0.0); }
    double rowTerm(qint64 y) const
    {
        const double dy = double(y) - cy;
        return dy * dy / b2;
    }
    bool inside(qint64 x, double rowTerm) const
    {
        const double dx = double(x) - cx;
        return dx * dx / a2 + rowTerm <= 1.0;
    }
    bool inBox(qint64 x, qint64 y) const { return x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1; }
};

// One row's columns x0..x1 (both included).
struct PixelRun
{
    int y = 0;
    int x0 = 0;
    int x1 = 0;
};

QVector<PixelRun> ellipseRuns(const QPolygonF &polygon, int w, int h)
{
    QVector<PixelRun> spans;
    const Ellipse e(polygon);
    const PixelBox &box = e.box;
    const qint64 y0 = std::max<qint64>(box.y0, 0);
    const qint64 y1 = std::min<qint64>(box.y1, h - 1);
    if (e.flat() || y0 > y1 || box.x0 > box.x1 || w <= 0)
        return spans;

    // Each row of an ellipse is one run of columns. Estimate it from the
    // ellipse equation, then settle both ends with the exact test so the set
    // is exactly the pixels the rule names.
    spans.reserve(int(y1 - y0 + 1));
    for (qint64 y = y0; y <= y1; ++y) {
        const double rowTerm = e.rowTerm(y);
        auto inside = [&](qint64 x) { return e.inside(x, rowTerm); };
        const double t = 1.0 - rowTerm;
        const double r = t > 0.0 ? std::sqrt(t * e.a2) : 0.0;
        qint64 xl = std::max<qint64>(box.x0, qint64(std::ceil(e.cx - r)));
        qint64 xr = std::min<qint64>(box.x1, qint64(std::floor(e.cx + r)));
        if (xl > xr) {
            const qint64 c = std::clamp<qint64>(std::llround(e.cx), box.x0, box.x1);
            xl = xr = c;
        }
        while (xl <= xr && !inside(xl))
            ++xl;
        while (xr >= xl && !inside(xr))
            --xr;
        if (xl > xr)
            continue;
        while (xl - 1 >= box.x0 && inside(xl - 1))
            --xl;
        while (xr + 1 <= box.x1 && inside(xr + 1))
            ++xr;
        xl = std::max<qint64>(xl, 0);
        xr = std::min<qint64>(xr, w - 1);
        if (xl > xr)
            continue;
        spans.append(PixelRun{int(y), int(xl), int(xr)});
    }
    return spans;
}

void measureCircle(const QPolygonF &polygon, int w, int h, Accumulator &acc)
{
    const QVector<PixelRun> spans = ellipseRuns(polygon, w, h);
    qint64 total = 0;
    for (const PixelRun &span : spans)
        total += span.x1 - span.x0 + 1;
    acc.begin(total);
    for (const PixelRun &span : spans)
        acc.addSpan(span.y, span.x0, span.x1);
}

// The one walk over a tool's pixels behind both the full measurement and
// the figures alone; list receives the pixels unless it is null. Returns
// the number of pixels.
int measure(const float *frame, int w, int h, int toolType, int toolIndex, const QPolygonF &polygon,
            SendTempToolResult &result, QVector<STempDataStruct> *list)
{
    result.toolType = toolType;
    result.toolIndex = toolIndex;
    result.tempDatas.clear();
    if (!frame || w <= 0 || h <= 0 || !validPolygon(polygon))
        return 0;

    Accumulator acc(frame, w, h, list);
    switch (toolType) {
    case Point:
        measurePoint(polygon, acc);
        break;
    case Line:
        measureLine(polygon, w, h, acc);
        break;
    case Rectangle:
    case Region:
        measureRectangle(polygon, w, h, acc);
        break;
    case Circle:
        measureCircle(polygon, w, h, acc);
        break;
    default:
        return 0;
    }
    return acc.finish(result);
}

} // namespace

void TempToolCountUtil::temperatureCalculate(const float *frame, int w, int h, int toolType,
                                             int toolIndex, const QPolygonF &polygon,
                                             SendTempToolResult &result)
{
    measure(frame, w, h, toolType, toolIndex, polygon, result, &result.tempDatas);
}

int TempToolCountUtil::temperatureFigures(const float *frame, int w, int h, int toolType, int toolIndex,
                                          const QPolygonF &polygon, SendTempToolResult &result)
{
    return measure(frame, w, h, toolType, toolIndex, polygon, result, nullptr);
}

float TempToolCountUtil::sceneRatio(double scene, int frame)
{
    return frame > 0 ? float(scene / frame) : 1.0f;
}

double TempToolCountUtil::sceneToPixel(double v, float ratio)
{
    return std::floor(v / double(ratio) + 0.5);
}

bool TempToolCountUtil::circleCovers(const QPolygonF &polygon, qint64 x, qint64 y)
{
    if (!validPolygon(polygon))
        return false;
    const Ellipse e(polygon);
    return !e.flat() && e.inBox(x, y) && e.inside(x, e.rowTerm(y));
}

void TempToolCountUtil::allTemperatureCalculate(const float *frame, int w, int h,
                                                const QVector<SendTempToolInfo> &tools,
                                                QVector<SendTempToolResult> &results)
{
    results.reserve(results.size() + tools.size());
    for (const SendTempToolInfo &tool : tools) {
        SendTempToolResult result;
        temperatureCalculate(frame, w, h, tool.toolType, tool.toolIndex, tool.polygon, result);
        results.append(std::move(result));
    }
}
