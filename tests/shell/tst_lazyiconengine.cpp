// Icons made from picture files decode them when first drawn: the program
// registers the engine as it starts (Q_IMPORT_PLUGIN), as this test does.
// What the icons then show is what Qt's own engine shows for the same files.

#include "shell/lazyiconengine.h"

#include <QtTest>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtPlugin>

Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

namespace {

QString writePicture(const QTemporaryDir &dir, const QString &name, QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // a mark, so a turned or scaled picture differs from a plain one
    image.setPixel(0, 0, qRgba(0, 0, 0, 255));
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG"))
        return QString();
    return path;
}

QImage painted(const QIcon &icon, QSize area, QIcon::Mode mode, QIcon::State state)
{
    QImage image(area, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), area), Qt::AlignCenter, mode, state);
    return image;
}

} // namespace

class TestLazyIconEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void decodesWhenFirstAsked();
    void showsWhatQtsEngineShows_data();
    void showsWhatQtsEngineShows();
    void missingFileDrawsNothing();

private:
    QTemporaryDir m_dir;
};

void TestLazyIconEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestLazyIconEngine::decodesWhenFirstAsked()
{
    const QString path = writePicture(m_dir, QStringLiteral("late.png"), QSize(8, 8), qRgb(255, 0, 0));
    QVERIFY(!path.isEmpty());
    const QIcon icon(path);
    QCOMPARE(icon.isNull(), false);
    // Replaced after the icon was made: the icon shows the picture on disk
    // when it is first drawn.
    QVERIFY(!writePicture(m_dir, QStringLiteral("late.png"), QSize(8, 8), qRgb(0, 0, 255)).isEmpty());
    QCOMPARE(icon.pixmap(QSize(8, 8)).toImage().pixel(4, 4), qRgb(0, 0, 255));
    // once decoded, it stays as it was decoded
    QVERIFY(!writePicture(m_dir, QStringLiteral("late.png"), QSize(8, 8), qRgb(0, 255, 0)).isEmpty());
    QCOMPARE(icon.pixmap(QSize(8, 8)).toImage().pixel(4, 4), qRgb(0, 0, 255));
}

void TestLazyIconEngine::showsWhatQtsEngineShows_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QSize>("picture");
    const QSize square(24, 24);
    QTest::newRow("own size, normal, off") << QSize(24, 24) << int(QIcon::Normal) << int(QIcon::Off) << square;
    QTest::newRow("own size, normal, on") << QSize(24, 24) << int(QIcon::Normal) << int(QIcon::On) << square;
    QTest::newRow("smaller, normal, off") << QSize(16, 16) << int(QIcon::Normal) << int(QIcon::Off) << square;
    QTest::newRow("larger, active, on") << QSize(48, 48) << int(QIcon::Active) << int(QIcon::On) << square;
    QTest::newRow("disabled, generated") << QSize(24, 24) << int(QIcon::Disabled) << int(QIcon::Off) << square;
    QTest::newRow("selected, wide area") << QSize(40, 20) << int(QIcon::Selected) << int(QIcon::On) << square;
    // A small arrow of a style sheet, fitted into a box of another shape:
    // fitting rounds, and must round once, as Qt's engine does.
    QTest::newRow("wide picture, small box") << QSize(4, 4) << int(QIcon::Normal) << int(QIcon::Off) << QSize(9, 5);
    QTest::newRow("tall picture, odd box") << QSize(5, 3) << int(QIcon::Normal) << int(QIcon::Off) << QSize(7, 11);
}

void TestLazyIconEngine::showsWhatQtsEngineShows()
{
    QFETCH(QSize, asked);
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(QSize, picture);
    // a file name per picture size: QPixmap(file) answers from Qt's cache
    // for a file rewritten within the same second
    const QString off = writePicture(m_dir, QStringLiteral("off-%1x%2.png").arg(picture.width()).arg(picture.height()),
                                     picture, qRgb(200, 40, 40));
    const QString on = writePicture(m_dir, QStringLiteral("on.png"), QSize(24, 24), qRgb(40, 40, 200));
    const QString small = writePicture(m_dir, QStringLiteral("small.png"), QSize(12, 12), qRgb(40, 200, 40));
    QVERIFY(!off.isEmpty() && !on.isEmpty() && !small.isEmpty());

    // as a form adds them
    QIcon lazy;
    lazy.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
    lazy.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    lazy.addFile(small, QSize(), QIcon::Normal, QIcon::Off);
    // Qt's own engine with the same pictures, decoded now
    QIcon own;
    own.addPixmap(QPixmap(off), QIcon::Normal, QIcon::Off);
    own.addPixmap(QPixmap(on), QIcon::Normal, QIcon::On);
    own.addPixmap(QPixmap(small), QIcon::Normal, QIcon::Off);

    const auto m = QIcon::Mode(mode);
    const auto s = QIcon::State(state);
    QCOMPARE(lazy.actualSize(asked, m, s), own.actualSize(asked, m, s));
    QCOMPARE(lazy.availableSizes(m, s), own.availableSizes(m, s));
    QCOMPARE(lazy.pixmap(asked, m, s).toImage(), own.pixmap(asked, m, s).toImage());
    QCOMPARE(painted(lazy, asked, m, s), painted(own, asked, m, s));
}

void TestLazyIconEngine::missingFileDrawsNothing()
{
    const QIcon icon(m_dir.filePath(QStringLiteral("nosuch.png")));
    QCOMPARE(icon.pixmap(QSize(16, 16)).isNull(), true);
    QCOMPARE(icon.availableSizes(), QList<QSize>());
}

QTEST_MAIN(TestLazyIconEngine)
#include "tst_lazyiconengine.moc"
