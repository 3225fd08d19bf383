// The reports of the Obrano window, read back as a user's program would:
// the PDF with poppler's pdftotext, the Word document with python3-docx, the
// CSV as text.
#include <QtTest>

#include "../reports/desktoprecorder.h"
#include "../reports/docxreadback.h"
#include "../reports/pdfreadback.h"
#include "imganalysisobrano.h"
#include "obranofilebuilder.h"
#include "trywait.h"

#include <cf.h>
#include <cu.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A test gets its window from open(), queues the answer to the coming file question in m_dialogs,
// triggers the export and reads the written file back. Qt Test runs init() and cleanup() around
// each data row too, so questions().at(0) and the list in m_desktop belong to that row alone.
class TestObranoReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_home.isValid());
        QVERIFY(m_files.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // The store path is set before the settings below, so that they go to the temporary home.
        CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
        CF::SRTE_UnitTemp(QStringLiteral("℃"));
        m_reports = m_files.filePath(QStringLiteral("reports"));
        QVERIFY(QDir().mkpath(m_reports));
        CF::SRTE_PDFPath(m_reports);
        // The company and the user come back on page one of the PDF, where pdf() looks for both in
        // one line.
        CF::SRTE_CompanyName(QStringLiteral("Acme Thermal"));
        CF::SRTE_UserName(QStringLiteral("Li Wei"));
        KitClock::setTimeScale(0.0);
        // The model name is looked up rather than written out, because the report title and the
        // CSV filter are compared with it. An empty name would weaken those checks, so the run
        // stops here.
        m_model = CU::getDisplayKivdevName(2);
        QVERIFY(!m_model.isEmpty());
    }
    void init()
    {
        m_dialogs = std::make_unique<ScriptedDialogProvider>();
        m_desktop = std::make_unique<DesktopRecorder>();
    }
    void cleanup()
    {
        // This is the reverse of the order in init(). The window is a local of the test function
        // and is gone by now.
        m_desktop.reset();
        m_dialogs.reset();
    }

    void pdf_data()
    {
        QTest::addColumn<bool>("withTools");
        QTest::newRow("tools and a pair") << true;
        QTest::newRow("no tools: the second page holds the picture only") << false;
    }
    void pdf()
    {
        QFETCH(bool, withTools);
        // The bool is formatted as 1 or 0, giving IMG_1.bmp and IMG_0.bmp, so the two rows keep
        // separate photos in the shared folder.
        auto window = open(QStringLiteral("IMG_%1.bmp").arg(withTools), withTools);
        QVERIFY(window);
        const QString path = m_reports + QStringLiteral("/report-%1.pdf").arg(withTools);
        // The answer must be waiting before the click, since the question is asked while
        // exportMClicked() runs.
        m_dialogs->answerText(path);
        window->exportMClicked();
        // Comparing the whole list also shows that nothing else was opened.
        QCOMPARE(m_desktop->opened, QStringList{path});
        QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("保存文件"));
        QCOMPARE(PdfReadback::pageCount(path), 2);
        const QString one = PdfReadback::pageText(path, 1);
        for (const QString &line :
             {m_model + QStringLiteral(" 报告"), QStringLiteral("文件名称 IMG_%1.bmp").arg(withTools),
              QStringLiteral("红外分辨率 384x288"), QStringLiteral("拍摄时间 2023/11/14 22:13:20"),
              QStringLiteral("发射率 0.92"), QStringLiteral("二维码 obrano-qr-17"),
              QStringLiteral("Acme Thermal 使用人:Li Wei")})
            QVERIFY2(one.contains(line), qPrintable(line + " not in:\n" + one));
        // Ambient temperature and humidity must be absent from page one, with tools and without.
        QVERIFY(!one.contains(QStringLiteral("环境温度")));
        QVERIFY(!one.contains(QStringLiteral("湿度")));
        const QString two = PdfReadback::pageText(path, 2);
        // Comparing with withTools checks both directions: the two headings must appear with tools
        // and must be gone without them.
        QCOMPARE(two.contains(QStringLiteral("测温讯息")), withTools);
        QCOMPARE(two.contains(QStringLiteral("测温对比")), withTools);
        if (withTools) {
            // Without the multiline option ^ matches only the start of the text, so the pattern
            // accepts a line feed as well. \S+ asks for some reading without fixing its value.
            QVERIFY2(QRegularExpression(QStringLiteral("(^|\\n)P1 点 \\S+ ℃")).match(two).hasMatch(), qPrintable(two));
            QVERIFY2(QRegularExpression(QStringLiteral("(^|\\n)R2 矩形 \\S+ ℃")).match(two).hasMatch(), qPrintable(two));
            QVERIFY(two.contains(QStringLiteral("P1△R2 ")));
        }
    }

    void word()
    {
        auto window = open(QStringLiteral("IMG_word.bmp"), true);
        QVERIFY(window);
        const QString path = m_reports + QStringLiteral("/word.docx");
        // The answer ends in .doc, yet the report is expected under .docx, both on disk and in the
        // path handed to the desktop.
        m_dialogs->answerText(m_reports + QStringLiteral("/word.doc"));
        window->exportMClicked();
        QCOMPARE(m_desktop->opened, QStringList{path});
        QString error;
        const QJsonObject doc = DocxReadback::read(path, &error);
        // Checked before the content, so that a failed read shows its own message and not a
        // missing paragraph.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The full list is compared, so an extra paragraph or a changed order fails too.
        QCOMPARE(DocxReadback::paragraphTexts(doc),
                 QStringList({m_model + QStringLiteral(" 报告"), QStringLiteral("设备信息"), QStringLiteral("图像讯息"),
                              QStringLiteral("图片"), QStringLiteral("备注"), QStringLiteral("测温讯息"),
                              QStringLiteral("测温对比")}));
        const QVector<QStringList> device = DocxReadback::rows(DocxReadback::tableAfter(doc, QStringLiteral("设备信息")));
        QCOMPARE(device.at(1), QStringList({QStringLiteral("红外分辨率"), QStringLiteral("384x288")}));
        QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, QStringLiteral("图像讯息"))).size(), 5);
        // One row more than there are entries: three for the two tools, and two below for the
        // single pair.
        QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, QStringLiteral("测温讯息"))).size(), 3);
        QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, QStringLiteral("测温对比"))).size(), 2);
    }

    void csv_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("values");
        QTest::newRow("as shot") << 0 << 288 << 384;
        // A quarter turn swaps the sides: the 288 lines of 384 values become 384 lines of 288.
        QTest::newRow("a quarter turn") << 1 << 384 << 288;
    }
    void csv()
    {
        QFETCH(int, turns);
        QFETCH(int, lines);
        QFETCH(int, values);
        auto window = open(QStringLiteral("IMG_csv%1.bmp").arg(turns), false);
        QVERIFY(window);
        // The turns go through the window before the export, so the file has to follow the turned
        // picture.
        for (int i = 0; i < turns; ++i)
            window->turnMClicked();
        const QString path = m_reports + QStringLiteral("/frame-%1.CSV").arg(turns);
        m_dialogs->answerText(path);
        window->excelMClicked();
        QCOMPARE(m_dialogs->questions().at(0).filter, m_model + QStringLiteral("(*.csv)"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The piece after the last separator is empty but counted: 288 lines split into 289 parts,
        // and a row of 384 values into 385.
        const QList<QByteArray> rows = f.readAll().split('\n');
        QCOMPARE(rows.size(), lines + 1);   // the last line feed ends the file
        QVERIFY(rows.last().isEmpty());
        QCOMPARE(rows.first().split(',').size(), values + 1);   // each row ends with ","
        QVERIFY(rows.first().endsWith(','));
    }

private:
    // Writes the photo, loads it into a shown window and waits until it is measured and drawn.
    // Failures come back as null for the caller's QVERIFY, because that macro returns without a
    // value and cannot be used in a function with a result.
    std::unique_ptr<ImgAnalysisObrano> open(const QString &name, bool withTools)
    {
        ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
        r.transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
        // The sample recipe brings two tools of its own, which the count awaited below relies on.
        if (!withTools)
            r.tools = {};
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(ObranoFileBuilder::file(r)) < 0)
            return nullptr;
        // Closing flushes the buffered bytes, so the window reads a complete photo.
        f.close();
        auto window = std::make_unique<ImgAnalysisObrano>();
        window->setObjectName(QStringLiteral("Obrano1700000000001"));
        if (!window->loadImageAnalysis(path))
            return nullptr;
        window->resize(1184, 720);
        window->show();
        auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
        const int expected = withTools ? 2 : 0;
        // Ready means the right number of tools and, if there are some, a text in the last one's
        // reading role. The test for zero comes first, so item(-1) is not asked for.
        auto measured = [&] {
            return tools->count() == expected
                   && (expected == 0 || !tools->item(expected - 1)->data(Qt::UserRole + 2).toString().isEmpty());
        };
        // qWaitFor runs the event loop while it polls, so the window can go on measuring and
        // drawing. An export before both conditions hold could miss readings or the picture.
        if (!QTest::qWaitFor(measured, TestLimit::ms())
            || !QTest::qWaitFor([&] { return !window->thermalView()->getBgImg().isNull(); }, TestLimit::ms()))
            return nullptr;
        return window;
    }

    QTemporaryDir m_home;
    QTemporaryDir m_files;
    // One folder serves the whole run, so each test and row picks its own file name.
    QString m_reports;
    QString m_model;
    // Both exist only between init() and cleanup().
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<DesktopRecorder> m_desktop;
};

QTEST_MAIN(TestObranoReports)
#include "tst_obranoreports.moc"
