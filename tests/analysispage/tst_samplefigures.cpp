// The sample photos samplegen writes read alike on page 2 and page 3: each
// sample, opened in its family's analysis window, shows for the frame's
// readouts and for every tool the figures the multi-image page shows for
// the same file, and the page shows no "--" where the window has a value.
// A family whose files carry their own figures (the Lorvan record) shows
// those on page 3, so its sample must store what its pixels measure.

#include "analysis/analysisfileprobe.h"
#include "analysis/analysisobjrecord.h"
#include "analysis/analysiswidget.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimgmanager.h"
#include "multiimage/simginfo.h"
#include "trywait.h"

#include "analysispagedriver.h"
#include "pagefigures.h"
#include "samplecatalog.h"

#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <analysiswindowfamilies.h>
#include <analysiswindowregistry.h>
#include <cf.h>
#include <cu.h>
#include <graphicsview.h>
#include <kivcatalogue.h>
#include <scripteddialogprovider.h>
#include <temptoolname.h>
#include <toolpanelcontroller.h>
#include <toolresults.h>

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using KivCatalogue::DeviceInfo;
using namespace PageFigures;

class TestSampleFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everySampleReadsAlikeOnBothPages_data();
    void everySampleReadsAlikeOnBothPages();

private:
    QTemporaryDir m_home;
    QStringList m_samples;
};

void TestSampleFigures::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestSampleFigures::init()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    gMImgManager.resetAll();
}

void TestSampleFigures::everySampleReadsAlikeOnBothPages_data()
{
    QTest::addColumn<QString>("path");

    // every photo the tool writes, as it writes them for a first start
    if (m_samples.isEmpty()) {
        QString message;
        QVERIFY2(SampleCatalog::writeAll(m_home.filePath(QStringLiteral("samples")), &m_samples, &message),
                 qPrintable(message));
    }
    QSet<QString> families;
    for (const QString &path : qAsConst(m_samples)) {
        // a clip carries no temperatures: nothing to read on either page
        if (AnalysisFileProbe::isVideoName(path))
            continue;
        const AnalysisFileProbe::Result probe = AnalysisFileProbe::probe(path);
        if (probe.outcome == AnalysisFileProbe::UnsupportedName)
            continue;   // the voice note beside a photo
        QCOMPARE(probe.outcome, AnalysisFileProbe::Recognised);
        const DeviceInfo *info = KivCatalogue::deviceInfo(probe.devType);
        QVERIFY2(info && info->family, qPrintable(path));
        families.insert(QString::fromLatin1(info->family));
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(info->family), QFileInfo(path).fileName())))
            << path;
    }
    // a sample of every family a window is registered for
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    for (const QString &family : registry.families())
        QVERIFY2(families.contains(family), qPrintable(family + QStringLiteral(" has no sample photo")));
}

void TestSampleFigures::everySampleReadsAlikeOnBothPages()
{
    QFETCH(QString, path);

    // page 3 through its own page
    MImgAnalysisWidget pageThree;
    pageThree.addImageFiles({path}, MImgAnalysisWidget::MaxImageCount);
    QCOMPARE(gMImgManager.imgCount(), 1);
    const SImgInfo info = *gMImgManager.imgInfoList(0)->first();

    // page 2 opens it in its family's window
    ScriptedDialogProvider dialogs;
    AnalysisWidget page;
    page.show();
    page.addImgItem(path);
    QCOMPARE(page.objectCount(), 1);
    QVERIFY(page.objectRecord(0)->window);
    AnalysisWindowBase *window = page.objectRecord(0)->window->window();
    QVERIFY(window);
    GraphicsView *view = window->findChild<GraphicsView *>();
    QVERIFY(view);
    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    QVERIFY2(!tools.isEmpty(), "every sample photo carries tools");
    const ToolPanelController::Parts &parts = window->toolPanel()->parts();
    for (const SendTempToolInfo &tool : qAsConst(tools))
        TV_TRY_VERIFY(window->toolPanel()->readings().contains(tool.toolName));

    // the frame's readouts
    TV_TRY_VERIFY(parts.maxLabel->text() != QLatin1String("--"));
    QCOMPARE(parts.maxLabel->text(), readoutText(info.values[0], TEMP_UNIT_C));
    QCOMPARE(parts.minLabel->text(), readoutText(info.values[1], TEMP_UNIT_C));
    QCOMPARE(parts.centreLabel->text(), readoutText(info.values[2], TEMP_UNIT_C));

    // every tool: the window's row and the page's figures, none "--"
    QSet<int> compared;
    for (const SendTempToolInfo &tool : qAsConst(tools)) {
        const QString name = tool.toolName;
        const int index = pageIndexOf(name);
        QVERIFY2(index >= 0, qPrintable(name));
        const bool point = TempToolName::kindOf(name) == 0;
        const QString maxFigure = figureText(info.values[size_t(index)], TEMP_UNIT_C);
        const QString minFigure = point ? maxFigure : figureText(info.values[size_t(index + 1)], TEMP_UNIT_C);
        const QString avgFigure = point ? maxFigure : figureText(info.values[size_t(index + 2)], TEMP_UNIT_C);
        TV_TRY_COMPARE(shownRow(window, name).maxText, maxFigure);
        const ToolItemInfo row = shownRow(window, name);
        QCOMPARE(row.name, name);
        QVERIFY2(row.maxText != QLatin1String("--"), qPrintable(name));
        QCOMPARE(row.minText, minFigure);
        QCOMPARE(row.avgText, avgFigure);
        for (int i = index; i < index + (point ? 1 : 3); ++i)
            compared.insert(i);
    }
    // and the page shows no tool the window does not
    for (int i = 3; i < SImgInfo::ValueCount; ++i) {
        if (!compared.contains(i))
            QVERIFY2(SImgInfo::isAbsent(info.values[size_t(i)]), qPrintable(QString::number(i)));
    }
    QCOMPARE(dialogs.questions().size(), 0);
}

QTEST_MAIN(TestSampleFigures)
#include "tst_samplefigures.moc"
