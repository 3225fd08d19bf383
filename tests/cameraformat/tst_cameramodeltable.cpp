/*
 * Checks the camera model table in two ways: against the device catalogue and against layout
 * numbers written out by hand. The first test goes through both lists and looks each type up in
 * the other, so a model added to one of them alone fails. The second asks for the layout of one
 * device type per row and compares sizes and distances counted from the end. The tests share no
 * state and run without a GUI.
 */
#include "cameramodeltable.h"
#include "kivcatalogue.h"

#include <QtTest>

// The model table and the device catalogue describe the same models: a
// model the catalogue knows but the table misses would silently be read as
// a trailer file.
class TstCameraModelTable : public QObject
{
    Q_OBJECT

private slots:
    void everyCatalogueModelHasALayout();
    void layouts_data();
    void layouts();
};

void TstCameraModelTable::everyCatalogueModelHasALayout()
{
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        bool found = false;
        for (const CameraModelTable::ModelRow &row : CameraModelTable::models())
            found = found || row.type == info.type;
        QVERIFY2(found, info.fileName);
    }
    // The other direction: a type in the table that the catalogue lacks fails too, and its number
    // is shown.
    for (const CameraModelTable::ModelRow &row : CameraModelTable::models())
        QVERIFY2(KivCatalogue::deviceInfo(row.type), qPrintable(QString::number(row.type)));
}

void TstCameraModelTable::layouts_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("endSize");
    QTest::addColumn<int>("nameFromEnd");
    QTest::addColumn<int>("nameSize");
    QTest::addColumn<int>("shotFromEnd");

    QTest::newRow("Emskar, trailer") << int(KivEmskar) << 4062 << 72 << 10 << 52;
    QTest::newRow("Harnok, BMP tail") << int(KivHarnok) << 2793346 << 72 << 10 << 52;
    QTest::newRow("Pellam, trailer") << int(KivPellam) << 4062 << 72 << 10 << 52;
    QTest::newRow("Lorvan, JSON tail") << int(KivLorvanModel) << 616 << 28 << 12 << 48;
    QTest::newRow("Tolvik, trailer") << int(KivTolvik) << 4062 << 72 << 10 << 52;
    // One byte more in the end part moves both places by one, 72 to 73 and 52 to 53, and 4062
    // becomes 4063; the name keeps its 10 bytes.
    QTest::newRow("Belvo, flag byte") << int(KivBelvo) << 4063 << 73 << 10 << 53;
    QTest::newRow("Brenmo, flag byte") << int(KivBrenmo) << 4063 << 73 << 10 << 53;
    QTest::newRow("unknown, trailer") << int(KivUnknown) << 4062 << 72 << 10 << 52;
}

void TstCameraModelTable::layouts()
{
    QFETCH(int, devType);
    QFETCH(int, endSize);
    QFETCH(int, nameFromEnd);
    QFETCH(int, nameSize);
    QFETCH(int, shotFromEnd);

    const CameraModelTable::LayoutInfo &layout = CameraModelTable::layoutOf(devType);
    QCOMPARE(layout.endSize, endSize);
    QCOMPARE(layout.modelName.fromEnd, nameFromEnd);
    QCOMPARE(layout.modelName.size, nameSize);
    QCOMPARE(layout.shotTime.fromEnd, shotFromEnd);
    QCOMPARE(layout.shotTime.size, 8);
}

QTEST_GUILESS_MAIN(TstCameraModelTable)
#include "tst_cameramodeltable.moc"
