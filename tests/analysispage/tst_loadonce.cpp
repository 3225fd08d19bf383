// Every family's window opens its file one way, through the page's add
// tile: the window opens the file once, and a damaged file gets the
// window's one message and stays as it was. One row per registered family
// and kind of file; a family without a fixture here fails its row.
//
// The opens are counted by the kernel (inotify on the file), from the
// moment the page makes the window in its stack until the add ends, so the
// page's own look at the file (its probe, the tile's picture) is not
// counted.

#include "analysis/analysislistwidget.h"
#include "analysispagedriver.h"
#include "familysample.h"
#include "fileopencounter.h"
#include "trywait.h"

#include "analysiswindowfamilies.h"
#include "camerafilebuilder.h"
#include "camerafileerror.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <analysiswindowregistry.h>
#include <kivcatalogue.h>

#include <QCryptographicHash>
#include <QHash>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

QByteArray sha(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace

class TestLoadOnce : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowReadsItsFileOnce_data();
    void windowReadsItsFileOnce();

private:
    QTemporaryDir m_home;
    int m_fileCount = 0;
};

void TestLoadOnce::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestLoadOnce::windowReadsItsFileOnce_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("message");
    for (const QString &family : analysisWindowFamilyNames()) {
        QTest::newRow(qPrintable(family + QStringLiteral(" photo"))) << family << false << QString();
        QTest::newRow(qPrintable(family + QStringLiteral(" damaged")))
            << family << true << CameraFileError::damaged();
    }
}

void TestLoadOnce::windowReadsItsFileOnce()
{
    QFETCH(QString, family);
    QFETCH(bool, damaged);
    QFETCH(QString, message);
    // a damaged sample is cut short of the photo, or none is written
    const QString path =
        writeFamilySample(m_home.filePath(QStringLiteral("album/L%1").arg(++m_fileCount)), family, damaged);
    QVERIFY2(!path.isEmpty(), "no sample file for this family");
    const QByteArray before = sha(path);

    ScriptedDialogProvider dialogs;
    KivDudavez main;
    main.resize(1366, 768);
    AnalysisPageDriver page(&main, &dialogs);
    QVERIFY(TestLimit::windowExposed(&main));
    auto *stack = page.page()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    OpenCounter opens(path);
    QVERIFY(opens.isValid());
    WindowMadeFilter made(&opens);
    stack->installEventFilter(&made);
    dialogs.answerText(path);
    if (damaged)
        dialogs.answerButton(QMessageBox::Ok);
    page.clickAddTile();
    AnalysisWindowAdapter *adapter = page.currentAdapter();
    stack->removeEventFilter(&made);

    QVERIFY2(made.pageOpens >= 0, "the page made no window");
    if (!damaged && adapter) {
        // the tile's picture is read after the window's one read, off the
        // GUI thread: wait for it, so that its open is counted, once
        auto *list = page.page()->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
        QVERIFY(list);
        TV_TRY_COMPARE(list->tilePicturesPending(), 0);
        QCOMPARE(opens.take(), 2);
    } else {
        QCOMPARE(opens.take(), 1);
    }
    // the page's file dialog, then the window's message for a damaged file
    QCOMPARE(dialogs.questions().size(), damaged ? 2 : 1);
    if (damaged) {
        QCOMPARE(adapter, nullptr);
        const ScriptedDialogProvider::Question q = dialogs.questions().last();
        QCOMPARE(q.icon, QMessageBox::Critical);
        QCOMPARE(q.title, QStringLiteral("分析"));
        QCOMPARE(q.text, CameraFileError::aboutFile(path, message));
        QCOMPARE(q.answered, true);
    } else {
        QVERIFY(adapter);
    }
    QCOMPARE(sha(path), before);
}

QTEST_MAIN(TestLoadOnce)
#include "tst_loadonce.moc"
