#include "analysis/analysislistwidget.h"
#include "analysis/analysiswidget.h"
#include "trywait.h"

#include "cameradrivebuilder.h"
#include "camerafilebuilder.h"

#include <cf.h>
#include <cu.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QtTest>

namespace {

// Bytes this process has read through system calls so far.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// A type 4 photo without a visible picture.
CameraFileBuilder::FileRecipe typeFourPhoto()
{
    const int type = 4;
    const QSize ir = CU::getKivIRSize(type);
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg =
        CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(ir.width() / 2, ir.height() / 2, type));
    recipe.visibleMissing = true;
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(ir.width(), ir.height());
    recipe.raw = CameraFileBuilder::sampleRaw(ir.width(), ir.height());
    recipe.trailer = CameraFileBuilder::sampleTrailer(CU::getKivdevName(type).toUtf8(), false, false);
    recipe.trailer.irSize = QByteArray::number(ir.width()) + '*' + QByteArray::number(ir.height());
    return recipe;
}

// A type 4 photo of 2 GB: its visible picture claims 2,000,000,000 bytes and
// is a hole (sparse), as a hostile or damaged file may be. Empty when this
// file system cannot hold it.
QString writeHugePhoto(const QString &folder, QByteArray *displayJpeg)
{
    const CameraFileBuilder::FileRecipe recipe = typeFourPhoto();
    const QString path = folder + QStringLiteral("/IMG_HUGE.jpg");
    if (!CameraFileBuilder::writeWithHugePicture(path, recipe, 2000000000u))
        return QString();
    *displayJpeg = recipe.displayJpeg;
    return path;
}

// The tile pictures a page's list hands out, and the threads that made them.
class Tiles
{
public:
    bool watch(AnalysisWidget *page)
    {
        page->resize(1280, 720);
        page->show();
        if (!TestLimit::windowExposed(page))
            return false;
        auto *list = page->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
        if (!list)
            return false;
        QObject::connect(list, &AnalysisListWidget::tilePictureMade, list,
                         [this](quint64, const QString &, const QImage &picture) {
                             QMutexLocker lock(&m_mutex);
                             m_makers.insert(QThread::currentThread());
                             m_pictures << picture;
                         },
                         Qt::DirectConnection);
        QObject::connect(list, &AnalysisListWidget::videoFrameMade, list,
                         [this](quint64, const QString &, const QImage &frame, const QImage &picture) {
                             QMutexLocker lock(&m_mutex);
                             m_makers.insert(QThread::currentThread());
                             m_frames << frame;
                             m_pictures << picture;
                         },
                         Qt::DirectConnection);
        return true;
    }
    int count() const
    {
        QMutexLocker lock(&m_mutex);
        return m_pictures.size();
    }
    QImage first() const
    {
        QMutexLocker lock(&m_mutex);
        return m_pictures.value(0);
    }
    QImage firstFrame() const
    {
        QMutexLocker lock(&m_mutex);
        return m_frames.value(0);
    }
    bool madeOn(QThread *thread) const
    {
        QMutexLocker lock(&m_mutex);
        return m_makers.contains(thread);
    }

private:
    mutable QMutex m_mutex;
    QSet<QThread *> m_makers;
    QList<QImage> m_pictures;
    QList<QImage> m_frames;
};

} // namespace

// A photo's tile picture on the analysis page is made by the list's worker,
// from the display picture's own bytes: a huge camera file costs the GUI
// thread nothing and is never read through.
class TestTilePictures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QString m_files;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_home.isValid());
        CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
        m_files = m_home.filePath(QStringLiteral("files"));
        QVERIFY(QDir().mkpath(m_files));
        CF::SRTE_folderPath(m_files);
        KitClock::setTimeScale(0.0);
    }

    // The page's own add button and file dialog, a photo of the same recipe
    // as the huge one: its tile picture comes from a worker thread.
    void tilePictureIsMadeOffTheGuiThread()
    {
        const CameraFileBuilder::FileRecipe recipe = typeFourPhoto();
        const QString path = m_files + QStringLiteral("/IMG_0004.jpg");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(CameraFileBuilder::file(recipe)) > 0);
        out.close();

        Tiles tiles;
        ScriptedDialogProvider dialogs;
        dialogs.answerText(path);
        AnalysisWidget page;
        QVERIFY(tiles.watch(&page));
        page.findChild<QToolButton *>(QStringLiteral("addImgButton"))->click();
        TV_TRY_VERIFY(tiles.count() > 0);
        QCOMPARE(page.objectCount(), 1);
        QCOMPARE(tiles.count(), 1);
        QVERIFY(!tiles.madeOn(QThread::currentThread()));
        QVERIFY(!tiles.madeOn(page.thread()));
        // The display picture itself, fitted to the tile.
        const QImage shown = QImage::fromData(recipe.displayJpeg);
        QCOMPARE(tiles.first().size(), shown.size().scaled(154, 134, Qt::KeepAspectRatio).boundedTo(shown.size()));
    }

    // A video's first frame, for its tile and its window's preview, is
    // taken by the list's worker too.
    void videoFirstFrameIsTakenOffTheGuiThread()
    {
        CameraDriveBuilder drive(m_files);
        const QString path = drive.addVideo(QStringLiteral("VID_0010.mp4"), "KivBrenmo", true);
        Tiles tiles;
        ScriptedDialogProvider dialogs;
        dialogs.answerText(path);
        AnalysisWidget page;
        QVERIFY(tiles.watch(&page));
        page.findChild<QToolButton *>(QStringLiteral("addImgButton"))->click();
        TV_TRY_VERIFY(tiles.count() > 0);
        QCOMPARE(page.objectCount(), 1);
        QCOMPARE(tiles.count(), 1);
        QVERIFY(!tiles.madeOn(QThread::currentThread()));
        QVERIFY(!tiles.madeOn(page.thread()));
        QCOMPARE(tiles.firstFrame().size(), QSize(160, 120));
        // The tile shows it once it has come.
        auto *list = page.findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
        TV_TRY_COMPARE(list->tilePicturesPending(), 0);
    }

    // A 2 GB camera file is refused by the probe, with a message, before any
    // picture of it is decoded: no tile picture is made on the GUI thread.
    void hugeCameraFileCostsTheGuiThreadNoDecode()
    {
        QByteArray display;
        const QString path = writeHugePhoto(m_files, &display);
        if (path.isEmpty())
            QSKIP("no room for a sparse file here");
        QVERIFY(QFileInfo(path).size() > 2000000000);

        Tiles tiles;
        ScriptedDialogProvider dialogs;
        dialogs.answerText(path);
        AnalysisWidget page;
        QVERIFY(tiles.watch(&page));
        page.findChild<QToolButton *>(QStringLiteral("addImgButton"))->click();
        TV_TRY_VERIFY(dialogs.questions().size() >= 2);
        QCOMPARE(dialogs.questions().at(1).kind, ScriptedDialogProvider::Kind::MessageBox);
        QCOMPARE(page.objectCount(), 0);
        QCoreApplication::processEvents();
        QVERIFY(!tiles.madeOn(QThread::currentThread()));
    }

    void tilePictureReadsOnlyTheDisplayPicture()
    {
        QByteArray display;
        const QString path = writeHugePhoto(m_files, &display);
        if (path.isEmpty())
            QSKIP("no room for a sparse file here");
        const qint64 before = bytesRead();
        QVERIFY(before >= 0);
        const QImage picture = AnalysisListWidget::tilePicture(path);
        const qint64 read = bytesRead() - before;
        QVERIFY(!picture.isNull());
        // The display picture's bytes and the first piece read in search of
        // its end; never the gigabytes behind it.
        QVERIFY2(read < display.size() + 2 * 1024 * 1024, qPrintable(QString::number(read)));
    }
};

QTEST_MAIN(TestTilePictures)
#include "tst_tilepictures.moc"
