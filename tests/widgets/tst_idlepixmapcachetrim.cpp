#include "idlepixmapcachetrim.h"
#include "kitclock.h"
#include "trywait.h"

#include <QAbstractEventDispatcher>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

// declares QPixmapCache::totalUsed(), which Qt builds but shows to its own
// tests only; 0 only when the cache is empty
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

namespace {
// Sees the ticks of the timer by which Qt's pixmap cache trims itself,
// before the cache (and the trim) handle them.
class CacheTickSpy : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && qstrcmp(watched->metaObject()->className(), "QPMCache") == 0) {
            cache = watched;
            timerId = static_cast<QTimerEvent *>(event)->timerId();
            ++ticks;
        }
        return false;
    }
    QObject *cache = nullptr;
    int timerId = 0;
    int ticks = 0;
};

bool cacheTimerRuns(QObject *cache)
{
    return !QAbstractEventDispatcher::instance()->registeredTimers(cache).isEmpty();
}
} // namespace

class TestIdlePixmapCacheTrim : public QObject
{
    Q_OBJECT

private slots:
    void quietTickEmptiesCacheAndStopsItsTimer();
};

// A style sheet image and a button drawn by the style fill the cache as the
// program's pages do. Qt's first tick comes 30 s after the first entry; the
// ticks after it are sent as its timer sends them (the cache's handler does
// not look at the id), so the test waits for one real tick only.
void TestIdlePixmapCacheTrim::quietTickEmptiesCacheAndStopsItsTimer()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString imagePath = dir.filePath(QStringLiteral("frame.png"));
    {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(0, 0, 24, 8, Qt::darkCyan);
        painter.fillRect(0, 16, 24, 8, Qt::darkMagenta);
        painter.end();
        QVERIFY(image.save(imagePath));
    }

    IdlePixmapCacheTrim trim;
    CacheTickSpy spy;
    qApp->installEventFilter(&spy);  // installed last, so it sees each tick first

    QFrame frame;
    frame.setObjectName(QStringLiteral("framed"));
    frame.setStyleSheet(QStringLiteral("#framed { border-image: url(%1) 8 8 8 8; border-width: 8px; }").arg(imagePath));
    auto *layout = new QVBoxLayout(&frame);
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    frame.resize(160, 80);
    frame.show();
    QVERIFY(TestLimit::windowExposed(&frame));
    const QImage before = frame.grab().toImage();
    // more pictures, so that Qt's first tick (which drops at least one) leaves some
    for (int i = 0; i < 4; ++i) {
        QPixmap picture(96, 96);
        picture.fill(QColor::fromHsv(i * 60, 200, 200));
        QVERIFY(QPixmapCache::insert(QStringLiteral("picture%1").arg(i), picture));
    }
    QVERIFY(QPixmapCache::totalUsed() > 0);

    // A tick before the program has been quiet long enough trims as Qt does
    // and leaves the rest.
    {
        KitClock::ScopedTimeScale longQuiet(1000.0);
        TV_TRY_VERIFY(spy.ticks > 0);
    }
    QVERIFY(QPixmapCache::totalUsed() > 0);
    QVERIFY(cacheTimerRuns(spy.cache));

    // Once quiet long enough, the next tick finds the cache emptied and stops
    // the timer: nothing is left to wake the program.
    {
        KitClock::ScopedTimeScale instant(0.0);
        QTimerEvent tick(spy.timerId);
        QCoreApplication::sendEvent(spy.cache, &tick);
    }
    QCOMPARE(QPixmapCache::totalUsed(), 0);
    QPixmap dropped;
    QVERIFY(!QPixmapCache::find(QStringLiteral("picture3"), &dropped));
    QVERIFY(!cacheTimerRuns(spy.cache));

    // Drawn again, the window looks as before; the style refills the cache
    // and Qt's trimming starts over.
    QCOMPARE(frame.grab().toImage(), before);
    QVERIFY(QPixmapCache::totalUsed() > 0);
    QVERIFY(cacheTimerRuns(spy.cache));

    qApp->removeEventFilter(&spy);
}

QTEST_MAIN(TestIdlePixmapCacheTrim)
#include "tst_idlepixmapcachetrim.moc"
