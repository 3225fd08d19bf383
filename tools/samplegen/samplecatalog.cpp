#include "samplecatalog.h"

#include "cu.h"
#include "familysamples.h"
#include "imageinforecord.h"
#include "tavelosamplewriter.h"

#include <QDir>

namespace {

const QSize VisibleSize(640, 480);

// A position given relative to the frame, in whole scene units of the
// analysis view (640 x 480, 240 x 320 for the portrait models): camera
// files store tool geometry in the view's units, not in infrared pixels.
QPointF at(const QSize &scene, qreal u, qreal v)
{
    return QPointF(int(u * scene.width()), int(v * scene.height()));
}

// Tools as the thermal view saves them: a point as the 4 x 4 square around
// it, a line from its first to its second point, rectangles and circles
// as their bounding rectangles; each name box 30 x 22 above its first point.
class ToolBuilder
{
public:
    explicit ToolBuilder(const QSize &scene) : m_ir(scene) {}

    ToolBuilder &point(const QString &name, qreal u, qreal v)
    {
        const QPointF p = at(m_ir, u, v);
        return add(name, QRectF(p - QPointF(2, 2), QSizeF(4, 4)));
    }
    ToolBuilder &line(const QString &name, qreal u1, qreal v1, qreal u2, qreal v2)
    {
        return add(name, QRectF(at(m_ir, u1, v1), at(m_ir, u2, v2)));
    }
    ToolBuilder &box(const QString &name, qreal u1, qreal v1, qreal u2, qreal v2)
    {
        return add(name, QRectF(at(m_ir, u1, v1), at(m_ir, u2, v2)).normalized());
    }
    ToolBuilder &pair(const QString &first, const QString &second)
    {
        if (m_pairs < ToolListRecord::SlotCount)
            m_list.pairTexts[m_pairs++] = first + QLatin1Char('&') + second;
        return *this;
    }
    ToolListRecord list() const { return m_list; }

private:
    ToolBuilder &add(const QString &name, const QRectF &rect)
    {
        if (m_count < ToolListRecord::SlotCount) {
            m_list.toolNames[m_count] = name;
            m_list.toolRects[m_count] = rect;
            m_list.labelRects[m_count] = QRectF(rect.x(), rect.y() - 22, 30, 22);
            ++m_count;
        }
        return *this;
    }

    QSize m_ir;
    ToolListRecord m_list;
    int m_count = 0;
    int m_pairs = 0;
};

GraphicsMitDataType reading(int meterType, int extremeType, bool isAuto, bool isHold, const QString &value)
{
    GraphicsMitDataType r;
    r.meterType = meterType;
    r.extremeType = extremeType;
    r.isAuto = isAuto;
    r.isHold = isHold;
    r.valueText = value;
    return r;
}

constexpr quint32 AllMarks = ImageInfoRecord::CentreMark | ImageInfoRecord::MaxMark
                             | ImageInfoRecord::MinMark;

} // namespace

QVector<TaveloSample> SampleCatalog::taveloSamples()
{
    QVector<TaveloSample> samples;
    {
        TaveloSample s;
        s.devType = 3;
        const QSize ir = CU::getKivIRSize(s.devType);
        s.fileName = CU::getKivdevName(s.devType) + QStringLiteral("_mug.jpg");
        s.scene = SampleScene::warmMug(ir, VisibleSize);
        s.colorIndex = 2;   // Iron
        s.scaleMode = 0;
        s.markFlags = AllMarks;
        s.emissivity = 0.96f;
        s.tools = ToolBuilder(CU::getKivScreenProjectionDisplaySize(s.devType))
                      .point(QStringLiteral("P1"), s.scene.hotSpot.x(), s.scene.hotSpot.y())
                      .box(QStringLiteral("R1"), 0.36, 0.42, 0.54, 0.78)
                      .line(QStringLiteral("L1"), 0.24, 0.60, 0.68, 0.60)
                      .box(QStringLiteral("C1"), 0.39, 0.14, 0.51, 0.30)
                      .pair(QStringLiteral("P1"), QStringLiteral("R1"))
                      .list();
        s.notes = QStringLiteral("Coffee mug on a desk, a minute after pouring. Steam above it.");
        s.qrText = QStringLiteral("KIV-DEMO-0001;site=Office 2;object=mug");
        s.shotTime = QDateTime(QDate(2024, 3, 14), QTime(8, 42, 10));
        s.humidity = QStringLiteral("41%RH");
        s.ambientTempText = QStringLiteral("22.5_0_0");
        samples << s;
    }
    {
        TaveloSample s;
        s.devType = 4;
        const QSize ir = CU::getKivIRSize(s.devType);
        s.fileName = CU::getKivdevName(s.devType) + QStringLiteral("_radiator.jpg");
        s.scene = SampleScene::radiator(ir, VisibleSize);
        s.colorIndex = 6;   // RainBow
        s.scaleMode = 1;
        s.markFlags = AllMarks | ImageInfoRecord::ValueMark;
        s.emissivity = 0.94f;
        s.tools = ToolBuilder(CU::getKivScreenProjectionDisplaySize(s.devType))
                      .point(QStringLiteral("P1"), 0.31, 0.40)
                      .point(QStringLiteral("P2"), 0.77, 0.77)
                      .line(QStringLiteral("L1"), 0.51, 0.38, 0.51, 0.78)
                      .box(QStringLiteral("R1"), 0.22, 0.36, 0.80, 0.80)
                      .pair(QStringLiteral("P1"), QStringLiteral("P2"))
                      .list();
        s.notes = QStringLiteral("Living-room radiator. Inlet on the left; the lower right corner "
                                 "stays cool. See the voice note.");
        s.qrText = QStringLiteral("KIV-DEMO-0002;site=Flat 4;object=radiator");
        s.shotTime = QDateTime(QDate(2024, 1, 22), QTime(19, 5, 31));
        s.humidity = QStringLiteral("48%RH");
        s.ambientTempText = QStringLiteral("68.5_1_0");  // Fahrenheit on this camera
        s.withVoiceNote = true;
        samples << s;
    }
    {
        TaveloSample s;
        s.devType = 8;
        const QSize ir = CU::getKivIRSize(s.devType);
        s.fileName = CU::getKivdevName(s.devType) + QStringLiteral("_breakers.jpg");
        s.scene = SampleScene::breakerPanel(ir, VisibleSize);
        s.colorIndex = 5;   // Lava
        s.scaleMode = 1;    // this camera never uses the automatic mode
        s.markFlags = ImageInfoRecord::MaxMark | ImageInfoRecord::ValueMark;
        s.emissivity = 0.95f;
        const QPointF hot = s.scene.hotSpot;
        s.tools = ToolBuilder(CU::getKivScreenProjectionDisplaySize(s.devType))
                      .point(QStringLiteral("P1"), hot.x(), hot.y())
                      .box(QStringLiteral("R1"), 0.14, 0.425, 0.86, 0.575)
                      .box(QStringLiteral("R2"), hot.x() - 0.05, hot.y() - 0.09, hot.x() + 0.05,
                           hot.y() + 0.06)
                      .line(QStringLiteral("L1"), hot.x(), 0.33, hot.x(), hot.y() - 0.03)
                      .pair(QStringLiteral("P1"), QStringLiteral("R1"))
                      .list();
        s.notes = QStringLiteral("Distribution board, middle row: the terminal of breaker 7 runs hot "
                                 "under load. Clamp reading taken on its conductor.");
        s.qrText = QStringLiteral("KIV-DEMO-0003;site=Workshop;object=board B2");
        s.meterList = {reading(1, 2, false, true, QStringLiteral("12.6A")),
                       reading(2, 0, true, false, QStringLiteral("231.8V")),
                       reading(0, 2, false, false, QStringLiteral("45.2%RH"))};
        s.shotTime = QDateTime(QDate(2024, 6, 3), QTime(14, 17, 2));
        s.humidity = QStringLiteral("45%RH");
        s.ambientTempText = QStringLiteral("27.0_0_0");
        samples << s;
    }
    {
        TaveloSample s;
        s.devType = 4;
        const QSize ir = CU::getKivIRSize(s.devType);
        s.fileName = CU::getKivdevName(s.devType) + QStringLiteral("_coldwall.jpg");
        s.scene = SampleScene::coldWall(ir);   // no visible picture
        s.colorIndex = 4;   // RainBowHC
        s.scaleMode = 3;    // colder than the lower limit in grey
        s.seekMin = 16.0f;
        s.seekMax = s.scene.maxTemperature();
        s.enUp = true;
        s.markFlags = ImageInfoRecord::MinMark | ImageInfoRecord::ValueMark;
        s.emissivity = 0.93f;
        s.tools = ToolBuilder(CU::getKivScreenProjectionDisplaySize(s.devType))
                      .box(QStringLiteral("R1"), 0.14, 0.21, 0.44, 0.63)
                      .point(QStringLiteral("P1"), 0.93, 0.12)
                      .line(QStringLiteral("L1"), 0.70, 0.97, 0.70, 0.12)
                      .pair(QStringLiteral("R1"), QStringLiteral("P1"))
                      .list();
        s.notes = QStringLiteral("Outside wall in January: the window and the top right corner are "
                                 "below 16 degrees.");
        s.qrText = QStringLiteral("KIV-DEMO-0004;site=Flat 4;object=north wall");
        s.shotTime = QDateTime(QDate(2024, 1, 22), QTime(19, 9, 48));
        s.humidity = QStringLiteral("52%RH");
        s.ambientTempText = QStringLiteral("19.5_0_0");
        samples << s;
    }
    return samples;
}

bool SampleCatalog::writeAll(const QString &folder, QStringList *written, QString *errorMessage)
{
    if (!QDir().mkpath(folder)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    for (const TaveloSample &sample : taveloSamples()) {
        if (!TaveloSampleWriter::write(folder, sample, written, errorMessage))
            return false;
    }
    return FamilySamples::writeAll(folder, written, errorMessage);
}
