// The file list's logic without the page: the lister over a camera-drive
// folder (several families, the end-of-file rules, order, QR groups), the
// thumbnails of pictures and videos, the model, and the private cache.

#include "filebrowser/dudavezlister.h"
#include "filebrowser/filebrowselistwidget.h"
#include "filebrowser/fileobjitem.h"
#include "filebrowser/fileobjmodel.h"
#include "filebrowser/thumbnailcache.h"
#include "filebrowser/thumbnailmaker.h"
#include "filebrowser/imagesys.h"
#include "trywait.h"

#include "cameradrivebuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <formatrules.h>

#include <QtTest>

#include <sys/stat.h>

namespace {

// Checks the lister, the thumbnail maker, the model and the thumbnail cache by calling them
// directly, with no page on screen. Qt Test runs initTestCase first; it fills one drive folder
// that the listing, QR and video tests then only read, so a file added there also changes their
// expected lists. Listed files pass through names() and types() to be compared as plain lists in
// listing order. Tests that need other pictures build a temporary folder of their own, and the
// cache test works on the folder that the cache itself makes.
QStringList names(const QList<KivFileInfo> &files)
{
    QStringList out;
    for (const KivFileInfo &file : files)
        out << file.info.fileName();
    return out;
}

// Keeps the listing order, so entry i here belongs to entry i of names() and the two expected
// lists can be read side by side.
QList<int> types(const QList<KivFileInfo> &files)
{
    QList<int> out;
    for (const KivFileInfo &file : files)
        out << file.devType;
    return out;
}

} // namespace

class TestFileLister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsEveryFamilyNewestFirst();
    void wantedTypeNarrows_data();
    void wantedTypeNarrows();
    void missingFolderIsEmpty();
    void qrGroups();
    void thumbnailSizes_data();
    void thumbnailSizes();
    void thumbnailCornersAreTransparent();
    void videosGiveTheirFirstFrame_data();
    void videosGiveTheirFirstFrame();
    void damagedFilesShowTheErrorPicture_data();
    void damagedFilesShowTheErrorPicture();
    void modelRoles();
    void tilePainting();
    void cacheIsPrivateAndSweptSafely();

private:
    // Lives as long as the test object and is deleted with it. No test may write into it after
    // initTestCase, because the expected lists name its whole content.
    QTemporaryDir m_drive;
    // The tests append a file name directly to this path, so it has to end with a separator.
    QString m_dcim;
};

void TestFileLister::initTestCase()
{
    // Comes first because a standard path asked for earlier would be the user's own. From here on
    // Qt answers with its separate test locations.
    QStandardPaths::setTestModeEnabled(true);
    ImageSys page; // registers the pictures the thumbnails use
    QVERIFY(m_drive.isValid());
    CameraDriveBuilder drive(m_drive.path());
    m_dcim = drive.pictureRoot();
    // The order of the calls below matters: the listing test expects the listed files in exactly
    // the reverse of it.
    drive.addTrailerJpeg("IMG_0001.jpg", "KivVorlen", "Boiler");
    drive.addVoiceNote("IMG_0001.jpg");
    drive.addTrailerJpeg("IMG_0002.jpg", "KivEmskar", "");
    drive.addBmp("IR_0003.bmp", "KivHarnok");
    drive.addJsonTailJpeg("IMG_0004.jpg", "KivLorvan");
    drive.addVideo("VID_0005.mp4", "KivBelvo", true);
    drive.addVideo("VID_0006.avi", "KivVestro", false);
    drive.addTrailerJpeg(QString::fromUtf8("锅炉_0007.jpg"), "KivVorlen", QString::fromUtf8("锅炉房").toUtf8());
    drive.addRaw("IMG_0008.JPG", CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(32, 24), 3));
    // 5,000 bytes would hold a whole trailer of 4,062 or 4,063 bytes, so this file is left out for
    // what it contains and not for being short.
    drive.addRaw("junk_0009.jpg", QByteArray(5000, 'x'));
    // Only the two bytes that start a JPEG. Any position counted back from the end for a trailer
    // lies before the start of this file.
    drive.addRaw("short_0010.jpg", QByteArray("\xFF\xD8", 2));
    drive.addRaw("note.txt", "not a picture");
    // A BMP whose model is only where the 4,063-byte layout puts it.
    QByteArray bmp(300, '\0');
    // The replaced range is as long as the text, so the file stays at 300 bytes and the model
    // fills bytes 227 to 235. That is far less than a full trailer, and the listing test expects
    // the file to be left out.
    bmp.replace(300 - 73, 9, "KivHarnok");
    drive.addRaw("IR_0011.bmp", bmp);
    // This one is listed, since its model can be read at the end. The error picture test relies on
    // its image part being undecodable, so being listed does not mean that a file can be shown.
    drive.addBrokenPicture("IMG_0012.jpg", "KivVestro");
    // A Fiskel video cut by one byte: its model is where the 4,062-byte
    // trailer keeps it, which the analysis page does not read for ".mp4":
    // not listed, as that page refuses it.
    const QString cut = drive.addVideo("VID_0013.mp4", "KivBelvo", true);
    QVERIFY(QFile::resize(cut, QFileInfo(cut).size() - 1));
    // The same as ".avi": the model is now where an ".avi" is probed, one
    // byte from its own layout's place; the page calls it damaged, and it is
    // not listed either.
    const QString cutAvi = drive.addVideo("VID_0014.avi", "KivBelvo", true);
    QVERIFY(QFile::resize(cutAvi, QFileInfo(cutAvi).size() - 1));
    // A photo grown past the size any reader takes (sparse, its trailer
    // still at its end): the page calls it damaged, and it is not listed.
    const QByteArray photo = CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(32, 24), 3);
    // One byte over the limit is the smallest size that must be refused. The tail of 4,096 bytes
    // is longer than either trailer layout, so the model moves to the new end complete.
    const qint64 big = FormatRules::MaxPictureFileSize + 1, tail = 4096;
    QFile grown(drive.addRaw("IMG_0015.jpg", photo.left(photo.size() - tail)));
    QVERIFY(grown.open(QIODevice::ReadWrite));
    // The gap between the photo's head and the new tail is never written and reads as zeros.
    // Writing 4,096 bytes from big - tail ends exactly at big, so the size does not change again.
    QVERIFY(grown.resize(big - tail) && grown.seek(big - tail));
    QCOMPARE(grown.write(photo.right(tail)), tail);
}

void TestFileLister::listsEveryFamilyNewestFirst()
{
    // 11 stands for no narrowing: types 0, 2, 3, 4, 7 and 9 all come back in one call, while
    // wantedTypeNarrows passes a single type.
    const QList<KivFileInfo> files = DudavezLister::listDudavezFiles(m_dcim, DudavezLister::nameFilters(), 11);
    // Newest first; the ".JPG" passes the filter but its type is never read,
    // files without a model at the end are left out.
    QCOMPARE(names(files), (QStringList{"IMG_0012.jpg", QString::fromUtf8("锅炉_0007.jpg"), "VID_0006.avi",
                                        "VID_0005.mp4", "IMG_0004.jpg", "IR_0003.bmp", "IMG_0002.jpg",
                                        "IMG_0001.jpg"}));
    // The type follows the model and not the file extension: IMG_0012.jpg and VID_0006.avi are
    // both 4, while the two videos differ, 4 for the .avi and 9 for the .mp4.
    QCOMPARE(types(files), (QList<int>{4, 3, 4, 9, 7, 2, 0, 3}));
    QVERIFY(files.first().info.isAbsolute());
}

void TestFileLister::wantedTypeNarrows_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("3") << 3 << QStringList{QString::fromUtf8("锅炉_0007.jpg"), "IMG_0001.jpg"};
    QTest::newRow("9, found by its end one byte further") << 9 << QStringList{"VID_0005.mp4"};
    QTest::newRow("2") << 2 << QStringList{"IR_0003.bmp"};
    // A type that no file in the folder has must give an empty list and not fall back to listing
    // everything.
    QTest::newRow("8: none") << 8 << QStringList();
}

void TestFileLister::wantedTypeNarrows()
{
    QFETCH(int, wanted);
    QFETCH(QStringList, expected);
    QCOMPARE(names(DudavezLister::listDudavezFiles(m_dcim, DudavezLister::nameFilters(), wanted)), expected);
}

void TestFileLister::missingFolderIsEmpty()
{
    QVERIFY(DudavezLister::listDudavezFiles(m_drive.filePath("nothing/"), DudavezLister::nameFilters(), 11).isEmpty());
    // Qt takes an empty directory name for the working folder, so without its own check a null
    // path could list whatever lies there.
    QVERIFY(DudavezLister::listDudavezFiles(QString(), DudavezLister::nameFilters(), 11).isEmpty());
}

void TestFileLister::qrGroups()
{
    const QList<KivFileInfo> all = DudavezLister::listDudavezFiles(m_dcim, DudavezLister::nameFilters(), 11);
    QCOMPARE(names(DudavezLister::filterByQr(all, "Boiler")), QStringList{"IMG_0001.jpg"});
    // The builder was given this QR text as UTF-8 bytes, so the match holds only if the lister
    // decodes the block the same way.
    QCOMPARE(names(DudavezLister::filterByQr(all, QString::fromUtf8("锅炉房"))),
             QStringList{QString::fromUtf8("锅炉_0007.jpg")});
    // An empty QR block is never shown, not even for an empty QR value.
    QVERIFY(DudavezLister::filterByQr(all, QString()).isEmpty());
    // Starts as true so that the check below proves the failed read itself set it to false.
    bool ok = true;
    DudavezLister::readQrText(m_drive.filePath("gone.jpg"), &ok);
    QVERIFY(!ok);
}

void TestFileLister::thumbnailSizes_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("thumbnail");
    // The expected sizes come from fitting the picture into 160 x 120 with its proportions kept,
    // using the smaller of the two factors. For 240 x 320 these are 0.667 and 0.375, which gives
    // 90 x 120; for 1280 x 720 the width decides with 0.125 and gives 160 x 90; 80 x 60 is
    // doubled.
    QTest::newRow("portrait 240 x 320") << QSize(240, 320) << QSize(90, 120);
    QTest::newRow("640 x 480") << QSize(640, 480) << QSize(160, 120);
    QTest::newRow("1280 x 720") << QSize(1280, 720) << QSize(160, 90);
    QTest::newRow("small, made larger") << QSize(80, 60) << QSize(160, 120);
}

void TestFileLister::thumbnailSizes()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, thumbnail);
    QTemporaryDir folder;
    CameraDriveBuilder drive(folder.path());
    const QString path = drive.addTrailerJpeg("IMG.jpg", "KivVorlen", "", picture);
    const QImage image = ThumbnailMaker::makeThumbnail(path);
    QCOMPARE(image.size(), thumbnail);
    // The rounded corners need an alpha channel, so the format is fixed even though a JPEG has
    // none.
    QCOMPARE(image.format(), QImage::Format_ARGB32);
}

void TestFileLister::thumbnailCornersAreTransparent()
{
    QTemporaryDir folder;
    CameraDriveBuilder drive(folder.path());
    const QImage image = ThumbnailMaker::makeThumbnail(drive.addTrailerJpeg("IMG.jpg", "KivVorlen"));
    // Alpha 0 at two opposite corners and 255 in the middle: the rounding cuts the corners away
    // and leaves the picture itself opaque.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
}

void TestFileLister::videosGiveTheirFirstFrame_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("mp4") << "VID_0005.mp4";
    QTest::newRow("avi") << "VID_0006.avi";
}

void TestFileLister::videosGiveTheirFirstFrame()
{
    QFETCH(QString, name);
    const QImage frame = ThumbnailMaker::videoFirstFrame(m_dcim + name);
    QVERIFY(!frame.isNull());
    QCOMPARE(frame.size(), QSize(160, 120));
    // The frames are written in OpenCV's blue-green-red order as (40, 90, 200):
    // red once in RGB order, with a white block at the top left.
    const QColor centre(frame.pixel(120, 90));
    // The pixel at (120, 90) lies three quarters across and down, clear of the white block. With
    // red and blue swapped it would read about 40 red and 200 blue and fail both bounds.
    QVERIFY2(centre.red() > 150 && centre.blue() < 100, qPrintable(centre.name()));
    QVERIFY(QColor(frame.pixel(20, 20)).lightness() > 200);
    // makeThumbnail takes a video's path as well. The frame already measures 160 x 120, so it
    // keeps its size as a tile.
    QCOMPARE(ThumbnailMaker::makeThumbnail(m_dcim + name).size(), QSize(160, 120));
}

void TestFileLister::damagedFilesShowTheErrorPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("picture with a trailer but no picture") << "IMG_0012.jpg";
    QTest::newRow("junk") << "junk_0009.jpg";
    QTest::newRow("missing") << "gone.jpg";
    QTest::newRow("video that is no video") << "fake.mp4";
}

void TestFileLister::damagedFilesShowTheErrorPicture()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    CameraDriveBuilder drive(folder.path());
    drive.addRaw("fake.mp4", QByteArray(2000, '\x11'));
    // Names from the shared drive are used there, and the others in this test's own folder.
    // fake.mp4 exists only here and gone.jpg in neither place, which makes it the missing file.
    const QString path = QFile::exists(m_dcim + name) ? m_dcim + name : drive.pictureRoot() + name;
    const QImage expected = ThumbnailMaker::roundedTile(ThumbnailMaker::errorPicture(), QSize(160, 120));
    // Two null images compare equal, so without this check the test would pass when the error
    // picture failed to load.
    QVERIFY(!expected.isNull());
    QCOMPARE(ThumbnailMaker::makeThumbnail(path), expected);
}

void TestFileLister::modelRoles()
{
    FileObjModel model;
    auto *first = new FileObjItem;
    first->name = "IMG_1.jpg";
    first->path = "/a/IMG_1.jpg";
    first->thumbnail = QImage(4, 3, QImage::Format_ARGB32);
    model.insertItem(9, first);             // clamped to the end
    auto *second = new FileObjItem;
    second->name = "V.mp4";
    second->local = false;
    model.insertItem(-3, second);           // clamped to the start
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(first->row, 0);
    // Both fields are 0 although first now sits at index 1: inserting in front of an item does not
    // renumber it. A tile's position has to come from the model index and not from this field.
    QCOMPARE(second->row, 0);
    QCOMPARE(model.data(model.index(1), FileObjModel::NameRole).toString(), QStringLiteral("IMG_1.jpg"));
    QCOMPARE(model.data(model.index(1), Qt::ToolTipRole).toString(), QStringLiteral("IMG_1.jpg"));
    QCOMPARE(model.data(model.index(0), FileObjModel::LocalRole).toBool(), false);
    QCOMPARE(model.data(model.index(1), FileObjModel::ThumbnailRole).value<QImage>().size(), QSize(4, 3));
    // Row 5 does not exist, so index() gives an invalid index and data() has to answer with an
    // empty variant.
    QVERIFY(!model.data(model.index(5), FileObjModel::NameRole).isValid());
    QVERIFY(!model.data(model.index(1), Qt::DisplayRole).isValid());

    // Created after the inserts, so it counts only what setData reports.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0), "/b/V.mp4", FileObjModel::PathRole));
    QVERIFY(model.setData(model.index(0), true, FileObjModel::LocalRole));
    // A value that is no image is accepted and stored as a null image. It still counts as a
    // change.
    QVERIFY(model.setData(model.index(0), QString("not a picture"), FileObjModel::ThumbnailRole));
    QVERIFY(second->thumbnail.isNull());
    QVERIFY(!model.setData(model.index(0), "x", Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(7), "x", FileObjModel::PathRole));
    // Three accepted calls give three signals; the unknown role and the row past the end return
    // false and report nothing.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{FileObjModel::PathRole});
    QCOMPARE(second->path, QStringLiteral("/b/V.mp4"));
    QVERIFY(second->local);
}

void TestFileLister::tilePainting()
{
    FileBrowseListWidget list;
    list.setViewMode(QListView::IconMode);
    list.setSpacing(0);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.resize(400, 300);
    auto *item = new FileObjItem;
    item->name = "IMG_1.jpg";
    // A portrait picture's thumbnail: 90 x 120, centred with 35 pixels of
    // background on each side.
    QImage thumbnail(90, 120, QImage::Format_ARGB32);
    thumbnail.fill(QColor(0, 200, 0));
    item->thumbnail = thumbnail;
    list.insertItem(0, item);
    list.show();
    QVERIFY(TestLimit::windowExposed(&list));
    const QRect tile = list.visualRect(list.model()->index(0, 0));
    // The 160 x 120 picture area has a margin of 6 pixels, so the width is 160 + 12 = 172. In
    // height, 27 pixels are left below the picture.
    QCOMPARE(tile.size(), QSize(172, 153));

    // The pixels are read at the view's own coordinates, which is right only at a device pixel
    // ratio of 1.
    QImage shot = list.viewport()->grab().toImage();
    const int left = tile.left() + 6;
    const int top = tile.top() + 6;
    // 35 pixels of background plus half of the 90 pixel width is the middle of the picture. The
    // next two checks read about the middle of each background strip, 17 pixels in from either
    // side.
    QCOMPARE(QColor(shot.pixel(left + 35 + 45, top + 60)), QColor(0, 200, 0));
    QCOMPARE(QColor(shot.pixel(left + 17, top + 60)), QColor(32, 33, 36));
    QCOMPARE(QColor(shot.pixel(left + 160 - 17, top + 60)), QColor(32, 33, 36));

    // Selected: the orange frame just outside the tile.
    list.selectAll();
    QCOMPARE(list.selectedCount(), 1);
    shot = list.viewport()->grab().toImage();
    const QColor frame(shot.pixel(left - 1, top + 60));
    QVERIFY2(frame.red() > 200 && frame.green() > 80 && frame.green() < 140 && frame.blue() < 60,
             qPrintable(frame.name()));
}

void TestFileLister::cacheIsPrivateAndSweptSafely()
{
    const QString folder = ThumbnailCache::ensureFolder();
    QVERIFY(!folder.isEmpty());
    // The system's temporary folder is shared between users, so the cache must not lie under it.
    QVERIFY(!folder.startsWith(QDir::tempPath() + "/KivDudavez"));
    struct stat status {};
    // lstat describes the entry itself and does not follow a link, so a link to some private
    // folder could not pass for the cache folder. The mask keeps the permission bits and drops the
    // file type.
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), 0700);

    // Loosened by someone: made private again.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QCOMPARE(ThumbnailCache::ensureFolder(), folder);
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), 0700);

    QTemporaryDir outside;
    const QString precious = outside.filePath("precious.jpg");
    QFile(precious).open(QIODevice::WriteOnly);
    const QString adb = ThumbnailCache::adbThumbnailFolder(folder);
    QCOMPARE(adb, folder + "/adb");
    QCOMPARE(::lstat(QFile::encodeName(adb).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), 0700);
    for (const QString &name : {QString("IMG_1.jpg"), QString("V_mp4.jpg")}) {
        QFile file(adb + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFile voice(folder + "/voice.wav");
    QVERIFY(voice.open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(precious, adb + "/link.jpg"));
    // Counts the two regular files only. The link is not counted, its target outside survives, and
    // voice.wav stays because the sweep looks into the adb folder and not beside it.
    QCOMPARE(ThumbnailCache::removeAdbThumbnails(folder), 2);
    QVERIFY(QFile::exists(folder + "/voice.wav"));
    QVERIFY(QFile::exists(precious));
    // Qt's test location outlasts the run, so what was planted is taken away again.
    QFile::remove(folder + "/voice.wav");
    QFile::remove(adb + "/link.jpg");

    // A symbolic link in place of the adb folder is never swept.
    QVERIFY(QDir(adb).removeRecursively());
    QVERIFY(QFile::link(outside.path(), adb));
    QCOMPARE(ThumbnailCache::removeAdbThumbnails(folder), 0);
    // An empty path is the answer when there is no folder to be used, so callers must check for it
    // before adding a file name.
    QVERIFY(ThumbnailCache::adbThumbnailFolder(folder).isEmpty());
    QVERIFY(QFile::exists(precious));
    // Removes the link itself and leaves the folder it points to.
    QFile::remove(adb);
}

QTEST_MAIN(TestFileLister)
#include "tst_filelister.moc"
