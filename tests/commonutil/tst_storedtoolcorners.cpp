// The rule camera files store a tool's place by: for every model a window
// family opens, a box or line at seeded random fractional places is kept as
// whole numbers, a place the rule gave back is kept as it is, and the
// reading of it gives the place back.

#include "kivcatalogue.h"
#include "storedtoolcorners.h"

#include <QRandomGenerator>
#include <QtTest>

class TestStoredToolCorners : public QObject
{
    Q_OBJECT

private slots:
    void storedPlaceIsKeptAsItIs_data();
    void storedPlaceIsKeptAsItIs();
};

void TestStoredToolCorners::storedPlaceIsKeptAsItIs_data()
{
    QTest::addColumn<int>("type");
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices())
        if (info.family)
            QTest::addRow("%s", info.fileName) << info.type;
}

void TestStoredToolCorners::storedPlaceIsKeptAsItIs()
{
    QFETCH(int, type);
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(type);
    QVERIFY(info);
    const StoredToolCorners::Rounding rule = StoredToolCorners::forModel(type);
    QRandomGenerator random(quint32(type) + 1);
    for (int i = 0; i < 500; ++i) {
        const bool line = i % 2 == 0;
        const QRectF drawn(random.generateDouble() * info->screenW, random.generateDouble() * info->screenH,
                           (random.generateDouble() - (line ? 0.5 : 0.0)) * info->screenW / 2,
                           (random.generateDouble() - (line ? 0.5 : 0.0)) * info->screenH / 2);
        const QRectF stored = StoredToolCorners::stored(drawn, line, rule);
        if (rule != StoredToolCorners::Rounding::Exact) {
            for (double v : {stored.x(), stored.y(), stored.x() + stored.width(), stored.y() + stored.height()})
                QCOMPARE(v, std::round(v));
        }
        QCOMPARE(StoredToolCorners::stored(stored, line, rule), stored);
        if (rule != StoredToolCorners::Rounding::Exact)
            QCOMPARE(StoredToolCorners::fromSlot(StoredToolCorners::slot(stored, line, rule), line), stored);
    }
}

QTEST_APPLESS_MAIN(TestStoredToolCorners)
#include "tst_storedtoolcorners.moc"
