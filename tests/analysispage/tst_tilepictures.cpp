#include "analysis/analysislistwidget.h"
#include "analysis/analysiswidget.h"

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

// A type 4 photo of 2 GB: its visible picture claims 2,000,000,000 bytes and
// is a hole (sparse), as a hostile or damaged file may be. Empty when this
// file system cannot hold it.
QString writeHugePhoto(const QString &folder, QByteArray *displayJpeg)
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
    const QString path = folder + QStringLiteral("/IMG_HUGE.jpg");
    if (!CameraFileBuilder::writeWithHugePicture(path, recipe, 2000000000u))
        return QString();
    *displayJpeg = recipe.displayJpeg;
    return path;
}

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

    void hugeCameraFileIsDecodedOffTheGuiThread()
    {
        QByteArray display;
        const QString path = writeHugePhoto(m_files, &display);
        if (path.isEmpty())
            QSKIP("no room for a sparse file here");
        QVERIFY(QFileInfo(path).size() > 2000000000);

        ScriptedDialogProvider dialogs;
        dialogs.answerText(path);
        AnalysisWidget page;
        page.resize(1280, 720);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *list = page.findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
        QVERIFY(list);
        QMutex mutex;
        QSet<QThread *> makers;
        QList<QImage> pictures;
        connect(list, &AnalysisListWidget::tilePictureMade, this,
                [&](quint64, const QString &, const QImage &picture) {
                    QMutexLocker lock(&mutex);
                    makers.insert(QThread::currentThread());
                    pictures << picture;
                },
                Qt::DirectConnection);

        // Through the page's own add button and file dialog.
        page.findChild<QToolButton *>(QStringLiteral("addImgButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT([&] { QMutexLocker lock(&mutex); return !pictures.isEmpty(); }(), 60000);
        QMutexLocker lock(&mutex);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(!makers.contains(QThread::currentThread()));
        QVERIFY(!makers.contains(page.thread()));
        // The display picture itself, fitted to the tile.
        const QImage shown = QImage::fromData(display);
        QCOMPARE(pictures.first().size(), shown.size().scaled(154, 134, Qt::KeepAspectRatio).boundedTo(shown.size()));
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
