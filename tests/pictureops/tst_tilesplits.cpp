// The pictures the pages read scaled (page 0's thumbnails, page 2's and
// page 3's tiles, the cells of page 3's Word report) are read without Qt
// splitting a smooth scaling over its global pool from the caller's
// thread: no semaphore wait on a caller's stack while a page reads the
// sample photo of a registered family (a row each), nor while a page or the
// one door for it reads a plain picture of any format and depth Qt reads
// here, of sizes on both sides of where Qt starts to split, in front of a
// family's measurements.
//
// The waits are Qt's QSemaphore waits outside its global pool, counted in
// the whole program (splitwaits.h) from the moment the page is given the
// file until its tile (or report) is made.

#include "analysis/analysislistwidget.h"
#include "filebrowser/thumbnailloader.h"
#include "multiimage/mimganalysisform.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimglistmodel.h"
#include "multiimage/mimglistwidget.h"
#include "multiimage/mimgmanager.h"
#include "multiimage/mimgthumbnailcache.h"
#include "multiimage/mimgwordreport.h"
#include "multiimage/mimgreports.h"
#include "trywait.h"

#include "analysispagedriver.h"
#include "analysiswindowfamilies.h"
#include "camerafilebuilder.h"
#include "familysample.h"
#include "familytestfacts.h"
#include "formatrules.h"
#include "filebrowsersession.h"
#include "obranofilebuilder.h"
#include "plainpictures.h"
#include "pngbuilder.h"
#include "splitwaits.h"
#include "testshard.h"

#include <pictureops.h>

#include <filedoor.h>

#include <QBuffer>
#include <QImageReader>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The sizes of plain pictures: below and above what Qt converts in one
// piece when a pixel has two bytes (2 x 65,536 bytes), at what it scales
// in one piece no more (131,072 pixels), and a camera's photo of 12
// megapixels.
const QSize kPictureSizes[] = {{300, 200}, {400, 250}, {512, 256}, {4000, 3000}};

QString pictureRowName(const PlainPictures::Kind &kind, const QSize &size)
{
    return QStringLiteral("%1, %2 x %3").arg(QLatin1String(kind.name)).arg(size.width()).arg(size.height());
}

// A file of family whose display picture is the whole of what its facts
// say a save writes anew at its front (a JPEG to its end marker, a BMP of
// the size its header gives), with the rest of the file behind it; null
// when its saves rewrite more than the picture there.
const KeptBytesCase *pictureFront(const QString &family)
{
    static QMap<QString, QVector<KeptBytesCase>> cases;
    const FamilyTestFacts *facts = familyTestFacts(family);
    if (!facts)
        return nullptr;
    if (!cases.contains(family))
        cases.insert(family, facts->keptBytesCases());
    const QVector<KeptBytesCase> &kept = cases[family];
    if (kept.isEmpty())
        return nullptr;
    const KeptBytesCase &file = kept.first();
    const QByteArray front = file.bytes.left(file.displayLength);
    const bool jpeg = front.startsWith("\xFF\xD8") && front.endsWith("\xFF\xD9");
    const bool bmp = front.startsWith("BM") && front.size() >= 6
                     && qFromLittleEndian<quint32>(front.constData() + 2) == quint32(front.size());
    return jpeg || bmp ? &file : nullptr;
}

// The rows of a page's table: one for every registered family, its sample
// photo written as the camera names it; and one for every plain picture
// kind and size, that picture in place of the display picture of a
// family's photo (the families whose display picture stands alone take
// turns), named as that family's camera names a photo. The readers go by
// the content: a ".jpg" holding a PNG is read as one.
void addFileRows()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("picture"); // empty: the family's sample photo
    QTest::addColumn<QSize>("size");
    TestShard rows;
    QStringList carriers;
    for (const QString &family : analysisWindowFamilyNames()) {
        if (rows.takesNext())
            QTest::newRow(qPrintable(family + QStringLiteral(" photo"))) << family << QString() << QSize();
        if (pictureFront(family))
            carriers << family;
    }
    QVERIFY2(!carriers.isEmpty(), "no family's photo has a display picture of its own");
    // size by size: the largest pictures spread over the entries
    int turn = 0;
    for (const QSize &size : kPictureSizes) {
        for (const PlainPictures::Kind &kind : PlainPictures::kinds()) {
            const QString family = carriers.at(turn++ % carriers.size());
            if (rows.takesNext())
                QTest::newRow(qPrintable(pictureRowName(kind, size) + QStringLiteral(", ") + family
                                         + QStringLiteral(" photo")))
                    << family << QString::fromLatin1(kind.name) << size;
        }
    }
    TESTSHARD_SKIP_IF_EMPTY(rows);
}

// The picture of kind and size in place of the display picture of
// family's photo, written into folder as the family's camera names a
// photo; empty when it cannot be.
QString writePictureFile(const QString &folder, const QString &family, const QString &kind, const QSize &size)
{
    const KeptBytesCase *photo = pictureFront(family);
    const PlainPictures::Kind *picture = PlainPictures::kind(kind);
    if (!photo || !picture)
        return QString();
    return AnalysisPageDriver::writeFile(folder, QStringLiteral("IMG_20240107_101010") + familyTestFacts(family)->suffix(),
                                         picture->write(size) + photo->bytes.mid(photo->displayLength));
}

// Whether the readers take a camera file of path's size: a larger one every
// page refuses as damaged before any picture of it is read.
bool readersTake(const QString &path)
{
    return QFileInfo(path).size() <= FormatRules::MaxPictureFileSize;
}

// The picture a page's worker makes for one file, caught on the worker's
// thread as it is made.
struct MadePicture
{
    QMutex mutex;
    QImage picture;

    template <typename Maker>
    void catchFrom(Maker *maker, void (Maker::*made)(quint64, const QString &, const QImage &), const QString &path)
    {
        QObject::connect(maker, made, maker,
                         [this, path](quint64, const QString &file, const QImage &image) {
                             QMutexLocker lock(&mutex);
                             if (file == path)
                                 picture = image;
                         },
                         Qt::DirectConnection);
    }

    QImage take()
    {
        QMutexLocker lock(&mutex);
        return picture;
    }
};

QImage errorPicture()
{
    return QImage(QStringLiteral(":/img/listView/ic_imgLoaderr.png"));
}

// jpeg with an Exif segment after its start marker whose orientation (6)
// has a viewer turn it a quarter clockwise: its stored sides swap.
QByteArray upright(const QByteArray &jpeg)
{
    QByteArray tiff("II*\0", 4);
    const auto le16 = [&tiff](quint16 v) { tiff.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto le32 = [&](quint32 v) { le16(quint16(v & 0xFFFF)); le16(quint16(v >> 16)); };
    le32(8);          // the first directory, right after this header
    le16(1);          // one entry:
    le16(0x0112);     // orientation,
    le16(3);          // SHORT,
    le32(1);          // one of them,
    le16(6);          // turned a quarter clockwise to be seen upright
    le16(0);
    le32(0);          // no next directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const int length = body.size() + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(body);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Page 3 with one file added through its own adding, shown, its tile's
// picture caught as the page's thumbnail cache makes it.
struct MultiImagePage
{
    ScriptedDialogProvider dialogs;
    MImgAnalysisWidget page;
    MImgThumbnailCache *cache = nullptr;
    MadePicture made;

    MultiImagePage()
    {
        gMImgManager.resetAll();
        page.resize(1280, 720);
        page.show();
        cache = page.findChild<MImgThumbnailCache *>(QStringLiteral("imgThumbnails"));
    }
    ~MultiImagePage() { gMImgManager.resetAll(); }

    void add(const QString &path)
    {
        made.catchFrom(cache, &MImgThumbnailCache::pictureMade, path);
        page.addImageFiles({path}, MImgAnalysisWidget::MaxImageCount);
    }

    // Whether the page took the file and its tile shows a picture.
    bool waitForTile(const QString &path)
    {
        if (!cache || gMImgManager.imgCount() != 1
            || !QTest::qWaitFor([this] { return cache->picturesPending() == 0 && !made.take().isNull(); }, TestLimit::ms()))
            return false;
        MimgListWidget *list = page.form()->imgListWidget;
        for (int row = 0; row < list->itemCount(); ++row) {
            if (list->itemAt(row)->path == path)
                return !list->itemAt(row)->icon.isNull();
        }
        return false;
    }
};

} // namespace

class TestTileSplits : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    int m_files = 0;

    QString m_rowFolder;

    // The row's file, alone in a new folder of the album; empty when the
    // family has no sample or no photo to carry the row's picture.
    QString writeRowFile()
    {
        QFETCH(QString, family);
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        m_rowFolder = m_home.filePath(QStringLiteral("album/tiles%1").arg(++m_files));
        return picture.isEmpty() ? writeFamilySample(m_rowFolder, family)
                                 : writePictureFile(m_rowFolder, family, picture, size);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("private"))));
        FileDoor::setPrivateFolderBases(QString(""), m_home.filePath(QStringLiteral("private")));
        CF::SRTE_MimgFilePath(m_home.filePath(QStringLiteral("album")));
    }

    void cleanupTestCase() { DriveEnumerator::setCurrent(nullptr); }

    // a row's file goes with it: the largest pictures take tens of megabytes
    void cleanup()
    {
        if (!m_rowFolder.isEmpty())
            QDir(m_rowFolder).removeRecursively();
        m_rowFolder.clear();
    }

    // What the count looks for: the reader Qt scales for (a BMP read at a
    // scaled size) waits on the caller's stack.
    void qtsScaledReadIsCounted()
    {
        QByteArray bmp = ObranoFileBuilder::bmp(640, 480);
        QBuffer buffer(&bmp);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImageReader reader(&buffer, "BMP");
        reader.setScaledSize(QSize(308, 231));
        SplitWaits::reset();
        QCOMPARE(reader.read().size(), QSize(308, 231));
        if (SplitWaits::count() == 0)
            QSKIP("this Qt scales a picture it reads in one piece: nothing to count");
    }

    // The door itself, for the picture formats a file of any camera may
    // put in front: read fitted into the box, never split; a JPEG the reader
    // turns upright fitted as it is shown.
    void readScaledPlainPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<QSize>("box");
        TestShard rows;
        const QByteArray jpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(4000, 3000, 7), 90);
        // page 2's tile and the Word report's cell: the 1/8 steps leave the
        // last one to Qt
        if (rows.takesNext())
            QTest::newRow("JPEG, tile") << jpeg << QString() << QSize() << false << QSize(308, 268);
        if (rows.takesNext())
            QTest::newRow("JPEG, report cell") << jpeg << QString() << QSize() << false << QSize(160, 120);
        if (rows.takesNext())
            QTest::newRow("JPEG turned upright") << upright(jpeg) << QString() << QSize() << true << QSize(160, 120);
        if (rows.takesNext())
            QTest::newRow("PNG") << PngBuilder::blackRgb(QSize(1600, 1200)) << QString() << QSize() << false
                                 << QSize(308, 268);
        // cannot scale while decoding
        if (rows.takesNext())
            QTest::newRow("BMP") << ObranoFileBuilder::bmp(1600, 1200) << QString() << QSize() << false
                                 << QSize(308, 268);
        // every format and depth, on both sides of the sizes where Qt
        // starts to split, fitted into a report's cell (the smallest box);
        // made in the test (a 12-megapixel picture is not held in the
        // table); size by size, so the largest spread over the entries
        for (const QSize &size : kPictureSizes) {
            for (const PlainPictures::Kind &kind : PlainPictures::kinds()) {
                if (rows.takesNext())
                    QTest::newRow(qPrintable(pictureRowName(kind, size)))
                        << QByteArray() << QString::fromLatin1(kind.name) << size << false << QSize(160, 120);
            }
        }
        TESTSHARD_SKIP_IF_EMPTY(rows);
    }

    void readScaledPlainPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(bool, turned);
        QFETCH(QSize, box);
        if (!kind.isEmpty())
            bytes = PlainPictures::kind(kind)->write(size);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        QSize shown = reader.size();
        if (turned)
            shown.transpose();
        if (!kind.isEmpty())
            QCOMPARE(shown, size);
        SplitWaits::reset();
        const QImage picture = PictureOps::readScaled(reader, box);
        QCOMPARE(SplitWaits::count(), 0);
        QCOMPARE(picture.size(), shown.scaled(box, Qt::KeepAspectRatio));

        // the picture the whole one gives scaled to that size, give or take
        // what scaling while decoding changes
        QBuffer again(&bytes);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QImageReader wholeReader(&again);
        wholeReader.setAutoTransform(true);
        const QImage expected = PictureOps::converted(PictureOps::smoothScaled(wholeReader.read(), picture.size()),
                                                      QImage::Format_RGB32);
        const QImage got = PictureOps::converted(picture, QImage::Format_RGB32);
        qint64 difference = 0;
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                const QRgb a = got.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        }
        const double perChannel = double(difference) / (3.0 * got.width() * got.height());
        qInfo("mean difference per channel %.2f", perChannel);
        QVERIFY2(perChannel < 12, qPrintable(QString::number(perChannel)));
    }

    // Page 0: the folder's tile, through the tab bar and the folder button.
    void fileBrowserTile_data() { addFileRows(); }
    void fileBrowserTile()
    {
        const QString path = writeRowFile();
        QVERIFY2(!path.isEmpty(), "no file for this row");
        if (!readersTake(path))
            QSKIP("a camera file holding this picture is larger than any reader takes (the door's own row reads it)");
        FileBrowserSession session;
        QVERIFY(session.start(QSize(1366, 768)));
        ThumbnailLoader *loader = session.browser->fileList()->thumbnailLoader();
        QStringList ready;
        connect(loader, &ThumbnailLoader::thumbnailReady, loader,
                [&ready](int, const QString &made) { ready << made; });
        SplitWaits::reset();
        QVERIFY(session.openFolder(QFileInfo(path).dir().dirName()));
        TV_TRY_VERIFY2(ready.contains(path), qPrintable(ready.join(QLatin1Char(' '))));
        const int waits = SplitWaits::count();
        QVERIFY(!loader->thumbnail(0, path).isNull());
        QCOMPARE(waits, 0);
    }

    // Page 2: the tile of a file added with the page's add tile.
    void analysisPageTile_data() { addFileRows(); }
    void analysisPageTile()
    {
        const QString path = writeRowFile();
        QVERIFY2(!path.isEmpty(), "no file for this row");
        if (!readersTake(path))
            QSKIP("a camera file holding this picture is larger than any reader takes (the door's own row reads it)");
        AnalysisPageSession session;
        auto *list = session.window.findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
        QVERIFY(list);
        MadePicture made;
        made.catchFrom(list, &AnalysisListWidget::tilePictureMade, path);
        SplitWaits::reset();
        QVERIFY(session.open(path));
        TV_TRY_COMPARE(list->tilePicturesPending(), 0);
        QCOMPARE(SplitWaits::count(), 0);
        QVERIFY(!made.take().isNull());
        QVERIFY2(made.take() != errorPicture(), "the tile shows the picture of a file that could not be read");
    }

    // Page 3: the tile of a file the page takes.
    void multiImageTile_data() { addFileRows(); }
    void multiImageTile()
    {
        const QString path = writeRowFile();
        QVERIFY2(!path.isEmpty(), "no file for this row");
        if (!readersTake(path))
            QSKIP("a camera file holding this picture is larger than any reader takes (the door's own row reads it)");
        MultiImagePage three;
        SplitWaits::reset();
        three.add(path);
        QVERIFY(three.waitForTile(path));
        QCOMPARE(SplitWaits::count(), 0);
        QVERIFY2(three.made.take() != errorPicture(), "the tile shows the picture of a file that could not be read");
    }

    // Page 3's Word report of a file the page holds: its cell shows the
    // file's picture.
    void multiImageWordReport_data() { addFileRows(); }
    void multiImageWordReport()
    {
        const QString path = writeRowFile();
        QVERIFY2(!path.isEmpty(), "no file for this row");
        if (!readersTake(path))
            QSKIP("a camera file holding this picture is larger than any reader takes (the door's own row reads it)");
        MultiImagePage three;
        three.add(path);
        QVERIFY(three.waitForTile(path));
        const MImgReportSources sources = three.page.reportSources();
        QCOMPARE(sources.imgInfos.size(), 1);
        const QString report = m_home.filePath(QStringLiteral("report%1.docx").arg(m_files));
        SplitWaits::reset();
        QCOMPARE(MImgWordReport::write(report, sources), int(MImgWordReport::Ok));
        QCOMPARE(SplitWaits::count(), 0);
        QVERIFY(QFileInfo(report).size() > 0);
    }
};

int main(int argc, char *argv[])
{
    TestShard::takeArgument(argc, argv);
    QTEST_MAIN_IMPL(TestTileSplits)
}
#include "tst_tilesplits.moc"
