// Crowded photos of every registered family with test facts, opened on the
// real page 2 and looked at in the window sizes users have: points and
// rectangles a value's width apart or less, and tools against the picture's
// edges, as the camera stores them. At each size every name and value is
// clear of every other text and mark, no outline runs through a name, each
// name stays near its own tool, and the report's picture, which is made of
// the view, shows them where the window does. Every photo the sample
// generator writes, with its own tools and markers, is held to the same at
// each size.

#include "analysispagedriver.h"
#include "analysiswindowfamilies.h"
#include "shell/windowfit.h"
#include "trywait.h"

#include "../reports/desktoprecorder.h"
#include "../view/valuecover.h"
#include "analysis/analysisfileprobe.h"
#include "familytestfacts.h"
#include "samplecatalog.h"
#include "testfiles.h"

#include <analysiswindowbase.h>
#include <cf.h>
#include <graphicsview.h>
#include <kivcatalogue.h>

#include <QGraphicsItem>
#include <QListWidget>
#include <QPainter>
#include <QtTest>

#include <array>

namespace {

// The window sizes looked at: a small laptop's, the program's least
// comfortable one, the common laptop's and a full-HD screen's.
const QVector<QSize> &windowSizes()
{
    static const QVector<QSize> sizes{{900, 560}, {1024, 640}, {1366, 768}, {1920, 1080}};
    return sizes;
}

// A stored rectangle of a W x H scene from its centre and size.
std::array<qint32, 4> around(double cx, double cy, double w, double h)
{
    return {qint32(cx - w / 2), qint32(cy - h / 2), qint32(w), qint32(h)};
}

// A point as the camera stores it: the 26-unit box round its spot.
std::array<qint32, 4> pointAt(double x, double y)
{
    return around(x, y, 26, 26);
}

// The scenes, in scene units of a W x H picture. A value's box is about 100
// units long at the picture's own size: the tools lie closer than that.
QVector<SampleTool> crowdedScene(const QString &kind, double W, double H)
{
    const double cx = 0.45 * W;
    const double cy = 0.45 * H;
    if (kind == QLatin1String("point among rectangles"))
        // a point with three rectangles round it, each a little way off
        return {{"P1", pointAt(cx, cy), ""},
                {"R1", {qint32(cx + 40), qint32(cy - 70), qint32(0.22 * W), qint32(110)}, ""},
                {"R2", {qint32(cx - 100), qint32(cy + 40), qint32(0.28 * W), qint32(0.16 * H)}, ""},
                {"R3", {qint32(cx - 130), qint32(cy - 150), qint32(120), qint32(105)}, ""}};
    if (kind == QLatin1String("points between rectangles"))
        // two rectangles side by side, a point between them and one below
        return {{"R1", {qint32(cx - 0.30 * W), qint32(cy - 60), qint32(0.20 * W), qint32(120)}, ""},
                {"P1", pointAt(cx, cy), ""},
                {"R2", {qint32(cx + 50), qint32(cy - 40), qint32(0.20 * W), qint32(100)}, ""},
                {"P2", pointAt(cx - 20, cy + 110), ""}};
    // tools against the picture's four edges and in its corners
    return {{"R1", {1, 1, qint32(0.25 * W), qint32(0.18 * H)}, ""},
            {"P1", pointAt(W - 14, 0.5 * H), ""},
            {"R2", {qint32(0.70 * W), qint32(0.80 * H), qint32(0.30 * W) - 1, qint32(0.20 * H) - 1}, ""},
            {"P2", pointAt(0.5 * W, 14), ""},
            {"R3", {1, qint32(0.55 * H), qint32(0.20 * W), qint32(0.45 * H) - 1}, ""},
            {"P3", pointAt(0.45 * W, H - 14), ""}};
}

const QStringList &sceneKinds()
{
    static const QStringList kinds{QStringLiteral("point among rectangles"), QStringLiteral("points between rectangles"),
                                   QStringLiteral("tools at the edges")};
    return kinds;
}

// Pictures for a look by eye: with THERMVIEW_SHOT_DIR set, the main window
// at each size.
void shoot(QWidget *window, const QString &name)
{
    if (qEnvironmentVariableIsEmpty("THERMVIEW_SHOT_DIR"))
        return;
    window->grab().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("THERMVIEW_SHOT_DIR"), name));
}

// Takes what the scene shows each time it is drawn into a picture (not on
// the screen): the texts as a report's picture has them.
class PictureProbe : public QGraphicsItem
{
public:
    PictureProbe() { setZValue(1e9); }
    QRectF boundingRect() const override { return scene() ? scene()->sceneRect() : QRectF(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (painter->device() && painter->device()->devType() == QInternal::Image)
            taken.append(valuecover::collect(scene()));
    }
    QVector<valuecover::SceneTexts> taken;
};

} // namespace

class TestCrowdedLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void textsClearAtEverySize_data();
    void textsClearAtEverySize();
    void samplesClearAtEverySize_data();
    void samplesClearAtEverySize();

private:
    QTemporaryDir m_home;
    QString m_album;
    int m_fileCount = 0;
    QStringList m_samples;
    // what would go to the desktop, so an exported report opens nothing
    DesktopRecorder m_desktop;
};

void TestCrowdedLabels::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestCrowdedLabels::init()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    m_album = m_home.filePath(QStringLiteral("album/C%1").arg(++m_fileCount));
    QVERIFY(QDir().mkpath(m_album));
}

void TestCrowdedLabels::textsClearAtEverySize_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QSize>("scene");
    QTest::addColumn<QString>("kind");
    for (const QString &family : analysisWindowFamilyNames())
        if (const FamilyTestFacts *facts = familyTestFacts(family))
            for (const SceneSize &size : facts->sceneSizes())
                for (const QString &kind : sceneKinds())
                    QTest::addRow("%s, %s", qPrintable(size.name), qPrintable(kind))
                        << family << size.model << size.scene << kind;
}

void TestCrowdedLabels::textsClearAtEverySize()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, model);
    QFETCH(QSize, scene);
    QFETCH(QString, kind);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QVector<SampleTool> tools = crowdedScene(kind, scene.width(), scene.height());
    const QString path = m_album + QStringLiteral("/IMG_20240112_101010") + facts->suffix();
    QVERIFY(writeBytes(path, facts->file(tools, 0, model)));
    AnalysisPageSession s;
    QVERIFY(s.open(path));
    QCOMPARE(s.view()->getSceneRect().size(), QSizeF(scene));
    auto *toolList = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(toolList->count(), tools.size());
    const int points = int(std::count_if(tools.begin(), tools.end(), [](const SampleTool &t) {
        return t.name.startsWith('P');
    }));
    const int values = points + 2 * (tools.size() - points);

    // faults of the names, and of the values alone
    QStringList namesFound;
    QStringList found;
    valuecover::SceneTexts shown;
    for (const QSize &size : windowSizes()) {
        // as the program fits itself to a screen of that size
        WindowFit::apply(&s.window, KivDudavez::MinimumWindowSize, QRect(QPoint(0, 0), size));
        s.window.resize(size);
        TV_TRY_COMPARE(s.window.size(), size);
        // once the window has laid itself out at this size: two looks a
        // poll apart agree
        valuecover::SceneTexts before;
        TV_TRY_VERIFY2((before = shown, shown = valuecover::collect(s.view()->scene()),
                      shown.values.size() == values && shown.names.size() == tools.size()
                          && valuecover::samePlaces(before, shown)),
                     qPrintable(QStringLiteral("%1 values, %2 names").arg(shown.values.size()).arg(shown.names.size())));
        shoot(&s.window, QStringLiteral("%1-%2x%3")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(size.width())
                             .arg(size.height())
                             .replace(QLatin1String(", "), QLatin1String("-"))
                             .replace(QLatin1Char(' '), QLatin1Char('-')));
        const QRectF picture = s.view()->getSceneRect();
        for (const QString &fault : valuecover::faults(shown, picture) + valuecover::nameFaults(shown)) {
            const QString line = QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(fault);
            (fault.contains(QLatin1String("name")) ? namesFound : found) << line;
        }
    }
    QVERIFY2(namesFound.isEmpty(), qPrintable(namesFound.join(QLatin1Char('\n'))));

    // The PDF and Word reports' pictures are made of the view, its texts
    // placed again at their own size: what those pictures show is clear too.
    PictureProbe *probe = new PictureProbe;
    s.view()->scene()->addItem(probe);
    for (const QString &name : {QStringLiteral("crowded.pdf"), QStringLiteral("crowded.docx")}) {
        probe->taken.clear();
        const QString report = m_album + QLatin1Char('/') + name;
        s.dialogs.answerText(report);
        s.click("exportM");
        TV_TRY_VERIFY(QFileInfo::exists(report));
        QVERIFY2(!probe->taken.isEmpty(), qPrintable(name + QStringLiteral(" has no picture of the view")));
        for (const valuecover::SceneTexts &pictured : qAsConst(probe->taken)) {
            QCOMPARE(pictured.values.size(), values);
            QCOMPARE(pictured.names.size(), tools.size());
            for (const QString &fault :
                 valuecover::faults(pictured, s.view()->getSceneRect()) + valuecover::nameFaults(pictured))
                (fault.contains(QLatin1String("name")) ? namesFound : found) << name + QStringLiteral(": ") + fault;
        }
    }
    QVERIFY2(namesFound.isEmpty(), qPrintable(namesFound.join(QLatin1Char('\n'))));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // the window shows its texts where it did before
    QVERIFY(valuecover::samePlaces(shown, valuecover::collect(s.view()->scene())));
    delete probe;
}

void TestCrowdedLabels::samplesClearAtEverySize_data()
{
    QTest::addColumn<QString>("path");
    // every photo the sample generator writes, with the tools it gives them
    if (m_samples.isEmpty()) {
        QString message;
        QVERIFY2(SampleCatalog::writeAll(m_home.filePath(QStringLiteral("samples")), &m_samples, &message),
                 qPrintable(message));
    }
    int photos = 0;
    for (const QString &path : qAsConst(m_samples)) {
        if (AnalysisFileProbe::isVideoName(path))
            continue;
        const AnalysisFileProbe::Result probe = AnalysisFileProbe::probe(path);
        if (probe.outcome != AnalysisFileProbe::Recognised)
            continue; // the voice note beside a photo
        const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(probe.devType);
        QVERIFY2(info && info->family, qPrintable(path));
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(info->family), QFileInfo(path).fileName())))
            << path;
        ++photos;
    }
    QVERIFY(photos > 0);
}

void TestCrowdedLabels::samplesClearAtEverySize()
{
    QFETCH(QString, path);
    AnalysisPageSession s;
    QVERIFY(s.open(path));
    QList<SendTempToolInfo> tools;
    s.view()->saveAllTempToolInfo(tools);
    QVERIFY2(!tools.isEmpty(), "every sample photo carries tools");
    QStringList found;
    valuecover::SceneTexts shown;
    for (const QSize &size : windowSizes()) {
        WindowFit::apply(&s.window, KivDudavez::MinimumWindowSize, QRect(QPoint(0, 0), size));
        s.window.resize(size);
        TV_TRY_COMPARE(s.window.size(), size);
        valuecover::SceneTexts before;
        TV_TRY_VERIFY2((before = shown, shown = valuecover::collect(s.view()->scene()),
                      shown.names.size() == tools.size() && !shown.values.isEmpty()
                          && valuecover::samePlaces(before, shown)),
                     qPrintable(QStringLiteral("%1 values, %2 names").arg(shown.values.size()).arg(shown.names.size())));
        shoot(&s.window, QStringLiteral("sample-%1-%2x%3")
                             .arg(QFileInfo(path).completeBaseName())
                             .arg(size.width())
                             .arg(size.height()));
        for (const QString &fault :
             valuecover::faults(shown, s.view()->getSceneRect()) + valuecover::nameFaults(shown))
            found << QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(fault);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestCrowdedLabels)
#include "tst_crowdedlabels.moc"
