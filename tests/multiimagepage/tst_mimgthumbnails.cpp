/*
 * Adds three photos through the page's button and records, as the cache announces each picture,
 * the thread that announced it and the photo's path. Once no picture is pending, it checks that
 * the three photos were all made, none on the GUI thread, and that each photo's tile holds an
 * icon. The recorder runs on the announcing thread, so what it gathers is shared under a mutex.
 */
#include "mimgfixtures.h"
#include "trywait.h"

#include "multiimage/mimganalysisform.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimglistwidget.h"
#include "multiimage/mimgthumbnailcache.h"

#include <cf.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QMutex>
#include <QToolButton>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// The pictures of the multi-image page's column are decoded by the
// thumbnail cache's worker, never on the GUI thread, and reach their tiles
// when they come.
class TestMImgThumbnails : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        CF::setStoreFilePath(m_dir.filePath(QStringLiteral("settings.ini")));
        CF::SRTE_MimgFilePath(m_dir.path());
        CF::SRTE_folderPath(m_dir.path());
        KitClock::setTimeScale(0.0);
    }

    // The page's own add button and file dialog.
    void columnPicturesAreMadeOffTheGuiThread()
    {
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            MimgFixture photo;
            photo.devType = 9;
            photo.base = 20.0f + i;
            photo.shotMs = 1600000000000LL + i * 60000;
            const QString path = m_dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            QVERIFY(photo.write(path));
            paths << path;
        }
        ScriptedDialogProvider dialogs;
        dialogs.answerFiles(paths);
        MImgAnalysisWidget page;
        page.resize(1280, 720);
        page.show();
        auto *cache = page.findChild<MImgThumbnailCache *>(QStringLiteral("imgThumbnails"));
        QVERIFY(cache);
        // Guards makers and made, which the slot fills on another thread while the test's own
        // thread reads them below.
        QMutex mutex;
        QSet<QThread *> makers;
        QStringList made;
        // Connected before the click, or the first pictures could be missed. With a direct
        // connection the slot runs on the emitting thread, so currentThread() names the maker; a
        // queued one would run on the cache's thread instead.
        connect(cache, &MImgThumbnailCache::pictureMade, cache,
                [&](quint64, const QString &path, const QImage &picture) {
                    QMutexLocker lock(&mutex);
                    makers.insert(QThread::currentThread());
                    // A null picture still records its thread but not its path, so a failed decode
                    // shows up as a path missing from the comparison below.
                    if (!picture.isNull())
                        made << path;
                },
                Qt::DirectConnection);
        page.form()->addImgButton->click();
        TV_TRY_VERIFY(cache->picturesPending() == 0);
        {
            QMutexLocker lock(&mutex);
            // Compared as sets, since neither the order of the pictures nor a repeated one
            // matters.
            QCOMPARE(QSet<QString>(made.begin(), made.end()), QSet<QString>(paths.begin(), paths.end()));
            QVERIFY(!makers.contains(QThread::currentThread()));
            QVERIFY(!makers.contains(page.thread()));
        }
        // Every tile shows its picture.
        MimgListWidget *list = page.form()->imgListWidget;
        int shown = 0;
        for (int row = 0; row < list->itemCount(); ++row) {
            // The add tile stands for no photo and is left out of the count.
            if (list->itemAt(row)->addTile)
                continue;
            QVERIFY2(!list->itemAt(row)->icon.isNull(), qPrintable(list->itemAt(row)->path));
            ++shown;
        }
        // Without this count a list with no photo tiles would pass the loop unchecked.
        QCOMPARE(shown, paths.size());
    }
};

QTEST_MAIN(TestMImgThumbnails)
#include "tst_mimgthumbnails.moc"
