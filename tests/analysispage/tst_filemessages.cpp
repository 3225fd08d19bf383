// What the program says of a camera file it cannot read or write, for every
// registered family, driven through the real main window: the image-analysis
// page, the family window's own load step, the multi-image page and the file
// lister all judge an empty or cut file alike, and each message names the
// file with the reason; a save that cannot be written says so in the window,
// naming the file and why.

#include "analysispagedriver.h"
#include "familyphotos.h"
#include "filebrowser/dudavezlister.h"
#include "multiimage/mimganalysisform.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimgmanager.h"

#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <camerafileerror.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFileMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageNamesTheFileAndWhy_data();
    void everyPageNamesTheFileAndWhy();
    void failedSaveNamesTheFileAndWhy_data();
    void failedSaveNamesTheFileAndWhy();

private:
    QString writeSample(const QString &family, const QByteArray &bytes, const QString &suffix);

    QTemporaryDir m_home;
    int m_folders = 0;
};

void TestFileMessages::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
    CF::SRTE_MimgFilePath(m_home.filePath(QStringLiteral("mimg")));
}

QString TestFileMessages::writeSample(const QString &family, const QByteArray &bytes, const QString &suffix)
{
    // one folder per row: the lister sees the row's file alone
    return AnalysisPageDriver::writeFile(m_home.filePath(QStringLiteral("album/%1%2").arg(family).arg(++m_folders)),
                                         QStringLiteral("IMG_20240109_101010") + suffix, bytes);
}

void TestFileMessages::everyPageNamesTheFileAndWhy_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("cut");      // bytes cut off the end; -1: no bytes at all
    QTest::addColumn<QString>("reason");
    for (const QString &family : analysisWindowFamilyNames()) {
        QTest::addRow("%s empty", qPrintable(family)) << family << -1 << CameraFileError::empty();
        // the model one byte nearer the end, where another layout keeps it
        QTest::addRow("%s cut by 1 byte", qPrintable(family)) << family << 1 << CameraFileError::damaged();
        QTest::addRow("%s cut by 100 bytes", qPrintable(family)) << family << 100 << CameraFileError::damaged();
        // no model left, the body of its layout in front
        QTest::addRow("%s cut by half", qPrintable(family)) << family << 0 << CameraFileError::damaged();
    }
}

void TestFileMessages::everyPageNamesTheFileAndWhy()
{
    QFETCH(QString, family);
    QFETCH(int, cut);
    QFETCH(QString, reason);
    const std::function<FamilyPhoto()> sample = familyPhoto(family);
    QVERIFY2(sample, "no sample file for this family");
    const FamilyPhoto photo = sample();
    const QByteArray bytes = cut < 0 ? QByteArray("") : photo.bytes.chopped(cut > 0 ? cut : photo.bytes.size() / 2);
    const QString path = writeSample(family, bytes, photo.suffix);
    QVERIFY(!path.isEmpty());
    const QString said = CameraFileError::aboutFile(path, reason);

    // the file lister leaves out what the analysis page refuses
    const QString folder = QFileInfo(path).absolutePath();
    QCOMPARE(DudavezLister::listDudavezFiles(folder, DudavezLister::nameFilters(), 11).size(), 0);

    ScriptedDialogProvider dialogs;
    KivDudavez main;
    AnalysisPageDriver page(&main, &dialogs);
    // page 2's add tile
    const QList<ScriptedDialogProvider::Question> asked = page.addRefusedFile(path);
    QCOMPARE(page.page()->objectCount(), 0);
    QVERIFY(!asked.isEmpty());
    QCOMPARE(asked.last().icon, QMessageBox::Warning);
    QCOMPARE(asked.last().text, said);

    // the family window's own load step, given the file as the page gives
    // the ones it opens
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    std::unique_ptr<AnalysisWindowAdapter> adapter(registry.createFamily(family, nullptr));
    QVERIFY(adapter);
    const int type = registry.devTypes(family).value(0, -1);
    dialogs.answerButton(QMessageBox::Ok);
    const int before = dialogs.questions().size();
    QVERIFY(!adapter->loadImageAnalysis(path, type));
    QCOMPARE(dialogs.questions().size(), before + 1);
    QCOMPARE(dialogs.questions().last().icon, QMessageBox::Critical);
    QCOMPARE(dialogs.questions().last().text, said);
    adapter.reset();

    // page 3's add button
    gMImgManager.resetAll();
    MImgAnalysisWidget multi;
    dialogs.answerFiles({path});
    dialogs.answerButton(QMessageBox::Ok);
    multi.form()->addImgButton->click();
    const QString told = dialogs.questions().last().text;
    QVERIFY2(told.contains(said), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("以下图片无法读取")), qPrintable(told));

    QCOMPARE(readBytes(path), bytes);
}

void TestFileMessages::failedSaveNamesTheFileAndWhy_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("fileGone");   // the opened file removed, else save-as into a missing folder
    for (const QString &family : analysisWindowFamilyNames()) {
        QTest::addRow("%s save-as into a missing folder", qPrintable(family)) << family << false;
        QTest::addRow("%s save of a removed file", qPrintable(family)) << family << true;
    }
}

// A save that cannot be written: nothing is written, and the window says
// which file and why, in the user's language.
void TestFileMessages::failedSaveNamesTheFileAndWhy()
{
    QFETCH(QString, family);
    QFETCH(bool, fileGone);
    const std::function<FamilyPhoto()> sample = familyPhoto(family);
    QVERIFY2(sample, "no sample file for this family");
    const FamilyPhoto photo = sample();
    const QString path = writeSample(family, photo.bytes, photo.suffix);
    QVERIFY(!path.isEmpty());

    ScriptedDialogProvider dialogs;
    KivDudavez main;
    AnalysisPageDriver page(&main, &dialogs);
    AnalysisWindowAdapter *adapter = page.addFile(path);
    QVERIFY(adapter);
    AnalysisWindowBase *window = adapter->window();
    QVERIFY(window);
    const QString target = m_home.filePath(QStringLiteral("no/such/folder/IMG_copy") + photo.suffix);
    const int before = dialogs.questions().size();
    QString said;
    if (fileGone) {
        dialogs.answerButton(QMessageBox::Ok);
        QVERIFY(QFile::remove(path));
        window->saveMClicked();
        QVERIFY(!QFile::exists(path));
        said = CameraFileError::aboutFile(path, QStringLiteral("文件不存在，保存失败!"));
    } else {
        dialogs.answerText(target);
        dialogs.answerButton(QMessageBox::Ok);
        window->toSaveMClicked();
        QVERIFY(!QFile::exists(target));
        QCOMPARE(readBytes(path), photo.bytes);
        said = CameraFileError::saveFailed(target, CameraFileError::cannotWrite());
    }
    QVERIFY(dialogs.questions().size() > before);
    const ScriptedDialogProvider::Question told = dialogs.questions().last();
    QCOMPARE(told.icon, QMessageBox::Critical);
    QCOMPARE(told.title, QStringLiteral("保存"));
    QCOMPARE(told.text, said);
}

QTEST_MAIN(TestFileMessages)
#include "tst_filemessages.moc"
