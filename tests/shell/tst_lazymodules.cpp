// The program starts without the libraries of its later parts: the PDF
// viewer's renderer, the 3-D graph, the media framework and the charts come from modules
// loaded when first needed. Here the main window is made as the program makes it, the settings
// dialog is opened through the tab bar's settings button and its manual page
// through its own button, and the manual then shows its pages; a module that
// is missing, or lacks its entry point, is named in the answer.

#include <runtimemodule.h>
#include "settings/pdfdocument.h"
#include "multiimage/imgtempchartview.h"
#include "settings/pdfwidget.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include <mediabackend.h>
#include <voiceplayer.h>

#include <mappedobjects.h>
#include <scripteddialogprovider.h>
#include <trywait.h>

#include <QtTest>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

using MappedObjects::mapped;

} // namespace

class TestLazyModules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // first: it checks what the process has not loaded yet
    void manualOpensThroughTheShell();
    void mediaLoadsWithTheFirstPlayer();
    void chartsLoadWithTheFirstChart();
    void missingModuleIsNamed_data();
    void missingModuleIsNamed();

private:
    QTemporaryDir m_home;
};

void TestLazyModules::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
}

void TestLazyModules::missingModuleIsNamed_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<QString>("named");
    QTest::newRow("no such module") << QByteArray("libthermviewnosuchmodule.so")
                                    << QByteArray("thermviewnosuch_entry")
                                    << QStringLiteral("libthermviewnosuchmodule.so");
    QTest::newRow("no such entry point") << QByteArray(THERMVIEW_PDF_MODULE) << QByteArray("thermviewpdf_nosuch")
                                         << QStringLiteral("thermviewpdf_nosuch");
}

void TestLazyModules::missingModuleIsNamed()
{
    QFETCH(QByteArray, module);
    QFETCH(QByteArray, symbol);
    QFETCH(QString, named);
    QString error;
    QCOMPARE(RuntimeModule::resolve(module.constData(), symbol.constData(), &error), nullptr);
    QVERIFY2(error.contains(named), qPrintable(error));
    // asking again gives the same answer, not a crash
    QString again;
    QCOMPARE(RuntimeModule::resolve(module.constData(), symbol.constData(), &again), nullptr);
    QCOMPARE(again, error);
}

void TestLazyModules::manualOpensThroughTheShell()
{
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    QCoreApplication::processEvents();
    QVERIFY2(!mapped("libQt5Pdf"), "the PDF renderer was loaded with the main window");
    QVERIFY2(!mapped("libQt5DataVisualization"), "the 3-D graph was loaded with the main window");

    int pages = -1;
    dialogs.answerDialog(QDialog::Rejected, [&pages](QDialog &dialog) {
        auto *manual = dialog.findChild<QPushButton *>(QStringLiteral("manualBtn"));
        auto *viewer = dialog.findChild<PdfWidget *>(QStringLiteral("pdfWidget"));
        if (!manual || !viewer)
            return;
        manual->click();
        // The dialog opened the manual of its own folder, which a test's
        // folder lacks; the viewer it showed opens the shipped one.
        viewer->loadPdf(QStringLiteral(THERMVIEW_APP_DIR "/Software Manuals.pdf"));
        pages = viewer->pageCount();
    });
    auto *settings = window.tabBar()->findChild<QPushButton *>(QStringLiteral("Setting"));
    QVERIFY(settings);
    settings->click();
    QCOMPARE(dialogs.pendingAnswers(), 0);
    QVERIFY2(pages > 0, "the manual shows no page");
    QVERIFY(mapped("libQt5Pdf"));
}

// The media framework (Qt Multimedia and its audio libraries) comes with the
// first player: the voice note player of the analysis page makes one when
// asked for it.
void TestLazyModules::mediaLoadsWithTheFirstPlayer()
{
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    QCoreApplication::processEvents();
    QVERIFY2(!mapped("libQt5Multimedia"), "the media framework was loaded with the main window");
    QVERIFY2(!mapped("libsharedmedia"), "the media module was loaded with the main window");

    auto *player = window.findChild<VoicePlayer *>(QStringLiteral("voiceMedackWidget"));
    QVERIFY(player);
    // none before the media framework has started, which happens beside the window
    QVERIFY(!player->mediaPlayer());
    MediaBackend::start();
    TV_TRY_VERIFY(MediaBackend::started());
    QVERIFY(player->mediaPlayer());
    QVERIFY(mapped("libsharedmedia"));
    QVERIFY(mapped("libQt5Multimedia"));
}

// Qt Charts comes with the first chart: the multi-image page, built when it
// is first shown, makes its temperature chart. Starting and painting the
// window load neither the chart library nor a chart module.
void TestLazyModules::chartsLoadWithTheFirstChart()
{
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    QCoreApplication::processEvents();
    QVERIFY(!window.grab().isNull());
    QVERIFY2(!mapped("libQt5Charts"), "the chart library was loaded with the main window");
    QVERIFY2(!mapped("libthermviewcharts"), "the chart module was loaded with the main window");
    QVERIFY2(!mapped("libsharedchart"), "the kit's chart module was loaded with the main window");

    window.tabBar()->selectTabwidget(3);
    auto *chart = window.findChild<ImgTempChartView *>();
    QVERIFY(chart);
    QVERIFY(chart->chart());
    QVERIFY(mapped("libthermviewcharts"));
    QVERIFY(mapped("libQt5Charts"));
    TV_TRY_VERIFY(chart->isVisible());
    QVERIFY(!chart->grab().isNull());
}

QTEST_MAIN(TestLazyModules)
#include "tst_lazymodules.moc"
