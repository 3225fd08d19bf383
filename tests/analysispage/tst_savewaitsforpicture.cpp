// A save the moment a file is open, through the real main window and page
// 2, while the family's worker has not yet given the picture the file starts
// with: the save waits for the picture and writes the whole file, or, when
// none comes, refuses with its message and leaves the file as it was. One
// row per registered family, with a photo of its first model built byte by
// byte for the model's reader.

#include "analysispagedriver.h"
#include "modelphoto.h"
#include "trywait.h"

#include <analysiswindowfamilies.h>
#include <analysiswindowregistry.h>
#include <analysisworkerbase.h>
#include <camerafileerror.h>
#include <cu.h>
#include <graphicsview.h>
#include <kivcatalogue.h>

#include <QDateTime>
#include <QTimer>

namespace {

// Every worker's picture held back while it lives.
struct HeldPictures
{
    HeldPictures() { AnalysisWorkerBase::holdPictures(true); }
    ~HeldPictures() { AnalysisWorkerBase::holdPictures(false); }
};

} // namespace

class TestSaveWaitsForPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void delayedPictureIsWaitedFor_data();
    void delayedPictureIsWaitedFor();
    void missingPictureRefusesTheSave_data();
    void missingPictureRefusesTheSave();

private:
    void familyRows();
    // The photo in a folder of its own, dated in the past so that a save
    // that writes is seen.
    QString placeFile(const QByteArray &bytes, const QString &suffix);
    // Opens path on page 2; the window's view, which shows no picture yet.
    GraphicsView *open(AnalysisPageDriver *page, const QString &path);
    void clickSave(AnalysisPageDriver *page);

    QTemporaryDir m_home;
    int m_fileCount = 0;
};

void TestSaveWaitsForPicture::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestSaveWaitsForPicture::familyRows()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    for (const QString &family : registry.families()) {
        const QList<int> types = registry.devTypes(family);
        QVERIFY2(!types.isEmpty(), qPrintable(family));
        const ModelPhoto photo = modelPhoto(types.first());
        QVERIFY2(!photo.isNull(), qPrintable(QStringLiteral("no sample photo for %1").arg(family)));
        QTest::newRow(qPrintable(family)) << photo.bytes << photo.suffix;
    }
}

QString TestSaveWaitsForPicture::placeFile(const QByteArray &bytes, const QString &suffix)
{
    const QString folder = m_home.filePath(QStringLiteral("photos%1").arg(++m_fileCount));
    const QString path = AnalysisPageDriver::writeFile(folder, QStringLiteral("IMG_1") + suffix, bytes);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5)), QFileDevice::FileModificationTime))
        return QString();
    return path;
}

GraphicsView *TestSaveWaitsForPicture::open(AnalysisPageDriver *page, const QString &path)
{
    page->mainWindow()->resize(1366, 768);
    page->showPage();
    if (!TestLimit::windowExposed(page->mainWindow()) || !page->addFile(path) || !page->currentWindow())
        return nullptr;
    return page->currentWindow()->findChild<GraphicsView *>();
}

void TestSaveWaitsForPicture::clickSave(AnalysisPageDriver *page)
{
    auto *button = page->currentWindow()->findChild<QAbstractButton *>(QStringLiteral("saveM"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void TestSaveWaitsForPicture::delayedPictureIsWaitedFor_data()
{
    familyRows();
}

// The picture comes a while after the save began: the file written starts
// with it.
void TestSaveWaitsForPicture::delayedPictureIsWaitedFor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    const QString path = placeFile(bytes, suffix);
    QVERIFY(!path.isEmpty());
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    AnalysisPageDriver page(&window, &dialogs);
    {
        HeldPictures held;
        GraphicsView *view = open(&page, path);
        QVERIFY(view);
        QVERIFY(view->getBgImg().isNull());
        const int asked = dialogs.questions().size();
        // the program's own wait, in real time on any clock
        QTimer::singleShot(300, [] { AnalysisWorkerBase::holdPictures(false); });
        clickSave(&page);
        QCOMPARE(dialogs.questions().size(), asked);
    }
    QVERIFY2(QFileInfo(path).lastModified().date().year() > 2020, "the save wrote nothing");
    const QByteArray saved = AnalysisPageDriver::bytesOf(path);
    const QImage picture = QImage::fromData(saved);
    QVERIFY2(!picture.isNull(), "the saved file does not start with a picture");
    QVERIFY(saved.size() > picture.width());
}

void TestSaveWaitsForPicture::missingPictureRefusesTheSave_data()
{
    familyRows();
}

// No picture comes within the program's limit: the save says so and the
// file keeps every byte.
void TestSaveWaitsForPicture::missingPictureRefusesTheSave()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    const QString path = placeFile(bytes, suffix);
    QVERIFY(!path.isEmpty());
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    AnalysisPageDriver page(&window, &dialogs);
    HeldPictures held;
    GraphicsView *view = open(&page, path);
    QVERIFY(view);
    const int asked = dialogs.questions().size();
    dialogs.answerButton(QMessageBox::Ok);
    // the program's whole limit passes (no clock of the test shortens it)
    clickSave(&page);
    QCOMPARE(dialogs.questions().size(), asked + 1);
    QCOMPARE(dialogs.questions().last().text, CameraFileError::saveFailed(path, CameraFileError::noPicture()));
    QCOMPARE(AnalysisPageDriver::bytesOf(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified().date().year(), 2001);
}

QTEST_MAIN(TestSaveWaitsForPicture)
#include "tst_savewaitsforpicture.moc"
