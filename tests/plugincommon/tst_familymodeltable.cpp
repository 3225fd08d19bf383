// Every registered window family against the device catalogue: the families
// come from the registry the program's list fills, the models from the
// catalogue, and each model a family serves must have a whole row (sizes,
// reader, layout, colour bar, card folders, alignment, live link), so a new
// family or model that forgets a column fails here rather than on a camera.
#include "familywindows.h"

#include <alignconfigfile.h>
#include <cameramodeltable.h>
#include <kivcatalogue.h>
#include <kivdevicetable.h>
#include <rawframerenderer.h>

#include <QSet>
#include <QtTest>

#include <cstring>
#include <iterator>
#include <memory>

namespace {

QString rowName(const KivCatalogue::DeviceInfo &info)
{
    return QStringLiteral("%1 (type %2)").arg(QLatin1String(info.fileName)).arg(info.type);
}

} // namespace

class TestFamilyModelTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRegisteredFamilyServesItsCatalogueModels();
    void everyCatalogueFamilyIsRegistered();
    void servedModels_data();
    void servedModels();
    void catalogueRowsAreWhole_data();
    void catalogueRowsAreWhole();
    void liveModelsHaveABulkLink();
};

void TestFamilyModelTable::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(!familyNames().isEmpty());
}

void TestFamilyModelTable::everyRegisteredFamilyServesItsCatalogueModels()
{
    for (const QString &family : familyNames()) {
        QList<int> expected;
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
            if (info.family && family == QLatin1String(info.family))
                expected.append(info.type);
        }
        QVERIFY2(!expected.isEmpty(), qPrintable(family + QStringLiteral(" has no row in the catalogue")));
        QCOMPARE(familyRegistry().devTypes(family), expected);
    }
}

void TestFamilyModelTable::everyCatalogueFamilyIsRegistered()
{
    // a row naming a family no folder registered (a misspelling) would open
    // no window for its files
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        if (!info.family)
            continue;
        QVERIFY2(familyNames().contains(QLatin1String(info.family)), qPrintable(rowName(info)));
    }
}

void TestFamilyModelTable::servedModels_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("devType");
    for (const QString &family : familyNames()) {
        for (const int devType : familyRegistry().devTypes(family))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(family).arg(devType))) << family << devType;
    }
}

void TestFamilyModelTable::servedModels()
{
    QFETCH(QString, family);
    QFETCH(int, devType);
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
    QVERIFY(info);
    // a file the family opens is read and measured on the other pages too
    QVERIFY(info->reader != KivCatalogue::FileReader::None);
    QVERIFY(info->bar.known);
    QVERIFY(info->bar.max > info->bar.min);
    QVERIFY(info->card.kind != KivCatalogue::CardKind::None);
    // a family that aligns its pictures has a rectangle for each of its
    // models, and exactly one of its rows is its default
    int withRect = 0;
    int defaults = 0;
    int rows = 0;
    for (const KivCatalogue::DeviceInfo &row : KivCatalogue::devices()) {
        if (!row.family || family != QLatin1String(row.family))
            continue;
        ++rows;
        withRect += row.alignRect ? 1 : 0;
        defaults += row.alignRect && row.alignDefault ? 1 : 0;
    }
    QVERIFY(withRect == 0 || withRect == rows);
    if (withRect > 0) {
        QCOMPARE(defaults, 1);
        AlignConfig config;
        QVERIFY(AlignConfigFile::parse(AlignConfigFile::defaultHeader(family, devType), &config));
    }
    std::unique_ptr<AnalysisWindowAdapter> adapter(familyRegistry().create(devType, nullptr));
    QVERIFY(adapter);
}

void TestFamilyModelTable::catalogueRowsAreWhole_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(KivCatalogue::devices().size()); ++i)
        QTest::newRow(qPrintable(rowName(KivCatalogue::devices()[i]))) << i;
}

void TestFamilyModelTable::catalogueRowsAreWhole()
{
    QFETCH(int, index);
    const KivCatalogue::DeviceInfo &info = KivCatalogue::devices()[index];
    QVERIFY(info.type >= 0);
    QCOMPARE(KivCatalogue::deviceInfo(info.type), &info); // one row per type
    QVERIFY(info.fileName && std::strlen(info.fileName) > 0 && std::strlen(info.fileName) <= 10);
    QCOMPARE(KivCatalogue::typeForName(QLatin1String(info.fileName)), info.type);
    QVERIFY(info.displayName && *info.displayName);
    QVERIFY(info.irW > 0 && info.irH > 0);
    QVERIFY(info.vimgW > 0 && info.vimgH > 0);
    QVERIFY(info.screenW > 0 && info.screenH > 0);
    QVERIFY(&CameraModelTable::layoutOf(info.type) == &CameraModelTable::layoutInfo(info.layout));
    const KivCatalogue::CardFolders &card = info.card;
    switch (card.kind) {
    case KivCatalogue::CardKind::QrFolders:
        QVERIFY(card.qrFile && card.folderPattern && card.valuePattern);
        Q_FALLTHROUGH();
    case KivCatalogue::CardKind::Plain:
        QVERIFY(card.root && QByteArray(card.root).endsWith('/'));
        break;
    case KivCatalogue::CardKind::Adb:
        QVERIFY(card.folderPattern && card.valuePattern);
        break;
    case KivCatalogue::CardKind::None:
        break;
    }
    // the identification table knows every model whose drive is listed
    if (card.kind != KivCatalogue::CardKind::None)
        QVERIFY(KivDeviceTable::builtIn().rowForType(info.type));
    // only the plain trailer has room for the meter list
    if (info.analysis.meterList)
        QVERIFY(info.layout == KivCatalogue::FileLayout::Trailer);
    // a raw frame the shared renderer is said to draw is one it has a path
    // for: every pixel of the picture is written
    if (info.analysis.rawFrameRendered) {
        const int n = info.irW * info.irH;
        const QVector<quint16> raw(n, 3000);
        const QVector<float> temps(n, 25.0f);
        QImage picture(info.irW, info.irH, QImage::Format_RGB888);
        picture.fill(QColor(1, 2, 3));
        RawFrameRenderer renderer;
        const FrameStats stats =
            RawFrameRenderer::scanFrameStatistics(temps.constData(), raw.constData(), info.irW, info.irH);
        RenderParams params;
        params.scaleMode = 1;
        renderer.render(raw.constData(), stats, params, &picture);
        QVERIFY(picture.pixelColor(0, 0) != QColor(1, 2, 3));
    }
}

void TestFamilyModelTable::liveModelsHaveABulkLink()
{
    // the live page measures exactly the models that speak the bulk link
    const KivDeviceTable table = KivDeviceTable::builtIn();
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        const KivDeviceRow *row = table.rowForType(info.type);
        const bool bulk = row && row->liveLink == KivLiveLink::UsbBulk;
        QVERIFY2(info.usbLiveAnalysis == bulk, qPrintable(rowName(info)));
        if (info.usbLiveAnalysis)
            QVERIFY2(info.bar.known, qPrintable(rowName(info)));
    }
}

QTEST_MAIN(TestFamilyModelTable)
#include "tst_familymodeltable.moc"
