/*
 * Checks PictureOps against Qt's own conversion and scaling on generated pictures, then watches
 * the global thread pool to see where the work ran. The pixel tests build a source with pattern(),
 * send it both ways and compare the two results. The thread tests rely on CountedPool, which
 * empties the pool and stops its threads from expiring, so that pooledThreads() still finds a
 * thread that was started and has gone idle. The pool is shared by the whole process, so
 * CountedPool drains it on entry and again on exit.
 */
#include "pictureops.h"
#include "poolthreads.h"
#include "trywait.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

namespace {

// A picture whose every pixel differs from its neighbours, with alpha where
// the format has it.
QImage pattern(QSize size, QImage::Format format)
{
    QImage argb(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(argb.scanLine(y));
        // Alpha runs from 128 to 255, so no pixel is fully transparent and the colours still count
        // after premultiplying.
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgba((x * 7 + y) & 255, (y * 5 + x * 3) & 255, (x * y) & 255, 128 + ((x + y) & 127));
    }
    // An indexed picture is filled by hand to fix its colour table. In this format setPixel()
    // takes an index, not a colour, and the mask with 255 keeps each index inside the 256 entries.
    if (format == QImage::Format_Indexed8) {
        QImage indexed(size, QImage::Format_Indexed8);
        QVector<QRgb> colors;
        for (int i = 0; i < 256; ++i)
            colors << qRgb(i, 255 - i, (i * 3) & 255);
        indexed.setColorTable(colors);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                indexed.setPixel(x, y, uint((x + 3 * y) & 255));
        return indexed;
    }
    return argb.convertToFormat(format);
}

// Keeps the global pool's threads alive until counted, and puts the
// timeout back.
class CountedPool
{
public:
    // The timeout is read in the initialiser, before the body overwrites it. Waiting first ends
    // threads left by earlier work, and -1 then keeps later ones alive while idle.
    CountedPool() : m_expiry(QThreadPool::globalInstance()->expiryTimeout())
    {
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setExpiryTimeout(-1);
    }
    // waitForDone() ends the pool's threads; the system lists a thread for
    // a moment after it has ended.
    static bool noneLeft()
    {
        QDeadlineTimer deadline(TestLimit::ms());
        while (pooledThreads() != 0 && !deadline.hasExpired())
            QThread::msleep(5);
        // Counts once more instead of reporting the deadline, so a pool that emptied just as the
        // time ran out still passes.
        return pooledThreads() == 0;
    }
    ~CountedPool()
    {
        // With expiry off, idle threads would stay for the next test to count; waiting for the
        // pool ends them before the old timeout returns.
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setExpiryTimeout(m_expiry);
    }

private:
    int m_expiry;
};

} // namespace

// PictureOps gives Qt's own pixels without splitting the work over Qt's
// global thread pool from the caller's thread.
class TestPictureOps : public QObject
{
    Q_OBJECT

private slots:
    void convertedIsQtsConversion_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The narrow sizes exercise line padding: 33 RGB888 pixels take 99 bytes in a line of 100.
        // The last two are extremes of shape, a few very long lines and very many short ones.
        const QSize sizes[] = {QSize(640, 480), QSize(240, 320), QSize(33, 17), QSize(20000, 3), QSize(3, 9000)};
        const QPair<QImage::Format, QImage::Format> pairs[] = {
            {QImage::Format_RGB32, QImage::Format_RGB888},      {QImage::Format_RGB888, QImage::Format_RGB32},
            {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied},
            {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888},
            {QImage::Format_RGB888, QImage::Format_ARGB32},    {QImage::Format_Indexed8, QImage::Format_RGB32},
            {QImage::Format_RGB32, QImage::Format_Grayscale8}, {QImage::Format_RGB32, QImage::Format_RGB16},
            {QImage::Format_RGB888, QImage::Format_Indexed8},
        };
        // Every size meets every pair, 5 * 9 = 45 rows. Formats travel as int and are cast back in
        // the test.
        for (const QSize size : sizes) {
            for (const auto &pair : pairs) {
                QTest::addRow("%dx%d %d to %d", size.width(), size.height(), int(pair.first), int(pair.second))
                    << size << int(pair.first) << int(pair.second);
            }
        }
    }

    void convertedIsQtsConversion()
    {
        QFETCH(QSize, size);
        QFETCH(int, from);
        QFETCH(int, to);
        QImage source = pattern(size, QImage::Format(from));
        // Resolution and text are set because comparing two images looks at format and pixels but
        // not at these; the last two checks cover them.
        source.setDotsPerMeterX(3000);
        source.setText(QStringLiteral("Description"), QStringLiteral("kept"));
        const QImage ours = PictureOps::converted(source, QImage::Format(to));
        const QImage qts = source.convertToFormat(QImage::Format(to));
        QCOMPARE(ours.format(), qts.format());
        QCOMPARE(ours, qts);
        QCOMPARE(ours.dotsPerMeterX(), 3000);
        QCOMPARE(ours.text(QStringLiteral("Description")), QStringLiteral("kept"));
    }

    void smoothScaledIsQtsScaling_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("to");
        QTest::addColumn<int>("mode");
        QTest::newRow("live frame shown larger") << QSize(640, 480) << int(QImage::Format_RGB32) << QSize(901, 677)
                                                 << int(Qt::IgnoreAspectRatio);
        QTest::newRow("visible crop") << QSize(640, 480) << int(QImage::Format_RGB888) << QSize(800, 600)
                                      << int(Qt::KeepAspectRatioByExpanding);
        QTest::newRow("tile") << QSize(1280, 960) << int(QImage::Format_ARGB32) << QSize(160, 120)
                              << int(Qt::KeepAspectRatio);
        QTest::newRow("thermal to view") << QSize(256, 192) << int(QImage::Format_RGB888) << QSize(640, 480)
                                         << int(Qt::KeepAspectRatio);
        QTest::newRow("portrait") << QSize(240, 320) << int(QImage::Format_ARGB32_Premultiplied) << QSize(480, 640)
                                  << int(Qt::KeepAspectRatio);
        // A 4:3 picture fitted into a square: the width becomes 22 and the height 22 * 48 / 64 =
        // 16.5, so both sides must also turn the fraction into the same whole number.
        QTest::newRow("small") << QSize(64, 48) << int(QImage::Format_RGB32) << QSize(22, 22)
                               << int(Qt::KeepAspectRatio);
        QTest::newRow("same size") << QSize(640, 480) << int(QImage::Format_RGB32) << QSize(640, 480)
                                   << int(Qt::IgnoreAspectRatio);
    }

    void smoothScaledIsQtsScaling()
    {
        QFETCH(QSize, from);
        QFETCH(int, format);
        QFETCH(QSize, to);
        QFETCH(int, mode);
        const QImage source = pattern(from, QImage::Format(format));
        const QImage ours = PictureOps::smoothScaled(source, to, Qt::AspectRatioMode(mode));
        const QImage qts = source.scaled(to, Qt::AspectRatioMode(mode), Qt::SmoothTransformation);
        // Size and format are compared ahead of the pixels, so that a failure tells which of the
        // three differs.
        QCOMPARE(ours.size(), qts.size());
        QCOMPARE(ours.format(), qts.format());
        QCOMPARE(ours, qts);
    }

    // Shares the rows of the smooth test, so a row added there is tried with both kinds of
    // scaling.
    void fastScaledIsQtsScaling_data() { smoothScaledIsQtsScaling_data(); }

    void fastScaledIsQtsScaling()
    {
        QFETCH(QSize, from);
        QFETCH(int, format);
        QFETCH(QSize, to);
        QFETCH(int, mode);
        const QImage source = pattern(from, QImage::Format(format));
        const QImage ours = PictureOps::fastScaled(source, to, Qt::AspectRatioMode(mode));
        const QImage qts = source.scaled(to, Qt::AspectRatioMode(mode), Qt::FastTransformation);
        QCOMPARE(ours.format(), qts.format());
        QCOMPARE(ours, qts);
    }

    // A screen picture is expected as RGB32, or premultiplied when it has alpha; a printed one
    // keeps its alpha unpremultiplied. The formats must match exactly, not merely look alike.
    void devicesGetTheirOwnFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("printed");
        QTest::newRow("opaque 24 bits") << int(QImage::Format_RGB888) << int(QImage::Format_RGB32)
                                        << int(QImage::Format_RGB32);
        QTest::newRow("opaque 32 bits") << int(QImage::Format_RGB32) << int(QImage::Format_RGB32)
                                        << int(QImage::Format_RGB32);
        QTest::newRow("alpha") << int(QImage::Format_ARGB32) << int(QImage::Format_ARGB32_Premultiplied)
                               << int(QImage::Format_ARGB32);
        QTest::newRow("premultiplied alpha") << int(QImage::Format_ARGB32_Premultiplied)
                                             << int(QImage::Format_ARGB32_Premultiplied) << int(QImage::Format_ARGB32);
        QTest::newRow("indexed") << int(QImage::Format_Indexed8) << int(QImage::Format_RGB32)
                                 << int(QImage::Format_RGB32);
    }

    void devicesGetTheirOwnFormat()
    {
        QFETCH(int, format);
        QFETCH(int, shown);
        QFETCH(int, printed);
        const QImage source = pattern(QSize(640, 480), QImage::Format(format));
        const QImage display = PictureOps::displayable(source);
        const QImage print = PictureOps::printable(source);
        QCOMPARE(int(display.format()), shown);
        QCOMPARE(int(print.format()), printed);
        // The reference is one direct conversion from the source. A print made from the
        // premultiplied display copy could differ by rounding in the "alpha" row.
        QCOMPARE(display, source.convertToFormat(QImage::Format(shown)));
        QCOMPARE(print, source.convertToFormat(QImage::Format(printed)));
    }

    void largeConversionsStartNoPoolThread()
    {
        // Qt itself splits this conversion over its pool; ours never does.
        const QImage frame = pattern(QSize(640, 480), QImage::Format_RGB32);
        {
            // The frame is made before this, as pattern() converts with Qt and may itself start
            // pool threads; the constructor ends those, and noneLeft() confirms it.
            CountedPool counted;
            QVERIFY(CountedPool::noneLeft());
            for (int i = 0; i < 20; ++i)
                QCOMPARE(PictureOps::converted(frame, QImage::Format_RGB888).size(), frame.size());
            // Two different counts: a thread that has finished its work is no longer active, but
            // with expiry off it still exists and would show in the second.
            QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
            QCOMPARE(pooledThreads(), 0);
        }
        {
            // The control: the same twenty conversions done by Qt itself. Without it, a count of
            // zero above could also mean that the counting finds nothing.
            CountedPool counted;
            QVERIFY(CountedPool::noneLeft());
            for (int i = 0; i < 20; ++i)
                QCOMPARE(frame.convertToFormat(QImage::Format_RGB888).size(), frame.size());
            if (pooledThreads() == 0)
                QSKIP("this Qt converts in one piece: nothing to compare with");
        }
    }

    void scalingSplitByQtGoesWholeToOnePoolThread_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("threads");
        // Qt splits from OnePieceScalePixels source pixels on
        QTest::newRow("just below") << QSize(256, 511) << 0;
        // One line of 256 pixels separates this row from the one before: 256 * 511 = 130816 source
        // pixels stay on the caller's thread, 256 * 512 = 131072 move to a pool thread.
        QTest::newRow("at the split") << QSize(256, 512) << 1;
        QTest::newRow("live frame") << QSize(640, 480) << 1;
    }

    void scalingSplitByQtGoesWholeToOnePoolThread()
    {
        QFETCH(QSize, size);
        QFETCH(int, threads);
        const QImage frame = pattern(size, QImage::Format_RGB32);
        CountedPool counted;
        QVERIFY(CountedPool::noneLeft());
        // The size arithmetic rounds to the nearest whole number: 256x511 becomes 384x767, from
        // 766.5.
        const QImage scaled = PictureOps::smoothScaled(frame, size * 3 / 2);
        QCOMPARE(scaled.size(), size * 3 / 2);
        // Threads the pool started stay (no expiry) until counted.
        QCOMPARE(pooledThreads(), threads);
    }

    void scalingNeverWaitsBehindThePoolsOtherJobs()
    {
        // Every thread of the pool busy with a job that ends only once the
        // scaling has come back (or, were it queued behind them, after a
        // minute, so that the test ends either way).
        const QImage frame = pattern(QSize(640, 480), QImage::Format_RGB32);
        QThreadPool *pool = QThreadPool::globalInstance();
        // One blocker for each thread the pool may have, so no thread is free for a job that
        // merely queues.
        const int busy = pool->maxThreadCount();
        QSemaphore started;
        QSemaphore release;
        for (int i = 0; i < busy; ++i) {
            pool->start([&] {
                started.release();
                release.tryAcquire(1, TestLimit::ms());
            });
        }
        // Taking all the permits together succeeds only when every blocker is running, so the
        // scaling cannot slip in on a thread not yet occupied.
        QVERIFY(started.tryAcquire(busy, TestLimit::ms()));
        const QImage scaled = PictureOps::smoothScaled(frame, QSize(900, 700));
        // Must be read before the release below, after which the blockers end. Had the scaling
        // queued behind them, it would have come back only after some had timed out, and the
        // active count would show it.
        const bool blockersStillBusy = release.available() == 0 && pool->activeThreadCount() >= busy;
        release.release(busy);
        // The blockers refer to the local semaphores, and a failing check returns at once, so the
        // result checks wait until the pool is done.
        QVERIFY(pool->waitForDone(TestLimit::ms()));
        QCOMPARE(scaled.size(), QSize(900, 700));
        QVERIFY(blockersStillBusy);
        // Any room made in the pool for the scaling must not remain as a changed limit.
        QCOMPARE(pool->maxThreadCount(), busy);
    }

    void largeScalingOnAPoolThreadStaysThere()
    {
        // Called from a thread of the pool (as the caller's wait hands it
        // over), the scaling runs there whole and starts no other thread.
        const QImage frame = pattern(QSize(640, 480), QImage::Format_RGB32);
        CountedPool counted;
        int threadsSeen = 0;
        QSize size;
        QThreadPool::globalInstance()->start([&] {
            for (int i = 0; i < 10; ++i)
                size = PictureOps::smoothScaled(frame, QSize(900, 700)).size();
            // Counted inside the job, because the wait below ends the pool's threads. The expected
            // 1 is the thread running this job.
            threadsSeen = pooledThreads();
        });
        // The job writes size and threadsSeen by reference without a lock; they may be read only
        // after this wait.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(TestLimit::ms()));
        QCOMPARE(size, QSize(900, 700));
        QCOMPARE(threadsSeen, 1);
    }
};

// QImage works without a GUI application, so a core application is enough here; a test using
// QPixmap or widgets would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestPictureOps)
#include "tst_pictureops.moc"
