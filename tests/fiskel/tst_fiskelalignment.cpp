// How a Fiskel photo's visible picture is laid over the thermal one: by the
// model's rectangle, or whole when the picture is too small to hold it.
#include "alignsettingfile.h"
#include "fiskelalignment.h"
#include "imagealgohandle.h"

#include <QtTest>

// The first test feeds sizes straight to the decision; the second follows the same decision
// through open(), where it shows in the returned base.
class TstFiskelAlignment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void laysWhole_data();
    void laysWhole();
    void openKeepsTheOffsetsAsBaseOnlyWhenWhole_data();
    void openKeepsTheOffsetsAsBaseOnlyWhenWhole();

private:
    // Removed only when the test object is destroyed, so HOME names an existing folder for every
    // test.
    QTemporaryDir m_dir;
};

void TstFiskelAlignment::initTestCase()
{
    // Runs before all rows: HOME must already point into the temporary folder when the first
    // AlignSettingFile is made.
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

void TstFiskelAlignment::laysWhole_data()
{
    QTest::addColumn<QSize>("visible");
    QTest::addColumn<QRect>("modelRect");
    QTest::addColumn<bool>("whole");

    // The rectangle starts at (74, 82) and is 325 x 429, so a picture needs 74 + 325 = 399 columns
    // and 82 + 429 = 511 rows to hold it. 399 x 511 is the smallest that does; 398 columns are one
    // too few.
    const QRect rect(74, 82, 325, 429);
    QTest::newRow("camera's picture") << QSize(480, 640) << rect << false;
    QTest::newRow("just holds it") << QSize(399, 511) << rect << false;
    QTest::newRow("one column short") << QSize(398, 511) << rect << true;
    QTest::newRow("scaled down") << QSize(240, 320) << rect << true;
    // With no picture there is nothing to lay, so the answer is false although the rectangle does
    // not fit either. The next two rows separate an invalid size from a valid but empty one.
    QTest::newRow("no picture") << QSize() << rect << false;
    QTest::newRow("empty picture") << QSize(0, 0) << rect << false;
    QTest::newRow("no readable rectangle") << QSize(480, 640) << QRect() << true;
}

void TstFiskelAlignment::laysWhole()
{
    QFETCH(QSize, visible);
    QFETCH(QRect, modelRect);
    QFETCH(bool, whole);
    QCOMPARE(FiskelAlignment::laysWhole(visible, modelRect), whole);
}

void TstFiskelAlignment::openKeepsTheOffsetsAsBaseOnlyWhenWhole_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QSize>("visible");
    QTest::addColumn<bool>("whole");

    QTest::newRow("type 9, camera's picture") << 9 << QSize(480, 640) << false;
    QTest::newRow("type 9, scaled down") << 9 << QSize(48, 64) << true;
    QTest::newRow("type 10, camera's picture") << 10 << QSize(480, 640) << false;
    // type 10's rectangle reaches to x 411: 400 columns do not hold it
    QTest::newRow("type 10, narrower") << 10 << QSize(400, 640) << true;
    QTest::newRow("no visible picture") << 10 << QSize() << false;
}

void TstFiskelAlignment::openKeepsTheOffsetsAsBaseOnlyWhenWhole()
{
    QFETCH(int, devType);
    QFETCH(QSize, visible);
    QFETCH(bool, whole);

    // Stays a null image in the row without a size. Otherwise it is filled, because QImage leaves
    // new pixels uninitialised.
    QImage picture;
    if (visible.isValid()) {
        picture = QImage(visible, QImage::Format_RGB888);
        picture.fill(Qt::gray);
    }
    AlignSettingFile file;
    ImageAlgoHandle handle;
    const QPoint offsets(-3, 9);
    const QPoint base = FiskelAlignment::open(&file, &handle, devType, offsets, picture);
    // The narrow type 10 picture (400 x 640) gives back (-3, 9), the camera's own (480 x 640)
    // gives (0, 0).
    QCOMPARE(base, whole ? offsets : QPoint());

    // the alignment file holds the photo's own offsets either way
    QFile written(file.path());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    QVERIFY2(text.contains("ImgLeftOffset:-3") && text.contains("ImgTopOffset:9"), text.constData());
    // Holds in each row, also in the one that passes a null picture.
    QVERIFY(!handle.isNull());
}

QTEST_MAIN(TstFiskelAlignment)
#include "tst_fiskelalignment.moc"
