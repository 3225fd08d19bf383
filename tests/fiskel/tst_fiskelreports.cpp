/*
 * Exports reports from a real analysis window and compares the text and tables read back from the
 * written files with what the window shows. Each test gets its window from open(), which returns
 * only once the tools are measured and the picture is there. The answers for the dialogs are
 * queued before exportMClicked, since the export asks for its file name during that call. The
 * suffix of the answered name selects the format, and DesktopRecorder notes which file was handed
 * to the desktop.
 */
#include "camerafilebuilder.h"
#include "desktoprecorder.h"
#include "docxreadback.h"
#include "fiskelfilebuilder.h"
#include "imganalysisfiskel.h"
#include "pdfreadback.h"
#include "trywait.h"

#include <camerafileerror.h>
#include <cf.h>
#include <cu.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The PDF and Word reports of a Fiskel photo, read back: the PDF with
// poppler-utils, the Word document with python3-docx.
class TestFiskelReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pdfReport();
    void wordReport();
    void wordReportNeedsTheMultiImageFolder();

private:
    std::unique_ptr<ImgAnalysisFiskel> open(const QString &name);

    QTemporaryDir m_home;
    QString m_reports;
    QString m_scratch;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<DesktopRecorder> m_desktop;
};

// Points the home folder, the settings file and the report folders into the temporary directory,
// so the user's own settings stay untouched. The store path is set before the first value is
// written, otherwise that value would go to another store.
void TestFiskelReports::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath("settings.ini"));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    m_reports = m_home.filePath("reports");
    m_scratch = m_home.filePath("mimg");
    QVERIFY(QDir().mkpath(m_reports));
    QVERIFY(QDir().mkpath(m_scratch));
    CF::SRTE_PDFPath(m_reports);
    CF::SRTE_CompanyName(QStringLiteral("Acme Thermal"));
    CF::SRTE_UserName(QStringLiteral("Li Wei"));
    // A scale of zero makes the kit's pauses instant.
    KitClock::setTimeScale(0.0);
}

void TestFiskelReports::init()
{
    // Fresh objects for each test, so the questions and opened files are counted from zero.
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    m_desktop = std::make_unique<DesktopRecorder>();
    // Set again before each test because wordReportNeedsTheMultiImageFolder clears it.
    CF::SRTE_MimgFilePath(m_scratch);
}

void TestFiskelReports::cleanup()
{
    m_desktop.reset();
    m_dialogs.reset();
}

// Writes a type 10 photo under the given name and opens it in a visible window. Returns null when
// writing, loading or waiting fails, so callers check the pointer before using it.
std::unique_ptr<ImgAnalysisFiskel> TestFiskelReports::open(const QString &name)
{
    const QString path = m_home.filePath(name);
    QFile file(path);
    const QByteArray bytes = CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(10));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return nullptr;
    // Closing flushes the buffered bytes, which the window is about to read by path.
    file.close();
    auto window = std::make_unique<ImgAnalysisFiskel>();
    window->setObjectName(QStringLiteral("fiskel1700000000001"));
    if (!window->loadImageAnalysis(path, KivDevType(10)))
        return nullptr;
    window->resize(1062, 720);
    window->show();
    // the tools measured and the picture shown before anything is exported
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    // The rows alone are not enough: the third one must also have its maximum text, which the PDF
    // test compares with the printed table.
    auto measured = [&] { return tools->count() == 3 && !tools->item(2)->data(Qt::UserRole + 2).toString().isEmpty(); };
    if (!QTest::qWaitFor(measured, TestLimit::ms()) || !QTest::qWaitFor([&] { return !window->thermalView()->getBgImg().isNull(); }, TestLimit::ms()))
        return nullptr;
    return window;
}

void TestFiskelReports::pdfReport()
{
    auto window = open(QStringLiteral("IMG_0009.jpg"));
    QVERIFY(window);
    // The name is given without a suffix and the report is expected as fiskel.pdf.
    m_dialogs->answerText(m_reports + "/fiskel");
    window->exportMClicked();

    const QString path = m_reports + "/fiskel.pdf";
    // The list must equal this one path, so a second opened file would fail as well.
    QCOMPARE(m_desktop->opened, QStringList{path});
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("导出"));
    const QString model = CU::getDisplayKivdevName(10);
    QCOMPARE(PdfReadback::pageCount(path), 2);
    const QString one = PdfReadback::pageText(path, 1);
    for (const QString &line : {model + " 报告", QString("文件名称 IMG_0009.jpg"), QString("红外分辨率 192x256"),
                                QString("发射率 0.91"), QString("Acme Thermal 使用人:Li Wei")})
        QVERIFY2(one.contains(line), qPrintable(line + " not in:\n" + one));
    // five rows in the PDF: no ambient temperature, no humidity
    QVERIFY2(!one.contains("湿度"), qPrintable(one));
    QVERIFY2(!one.contains("环境温度"), qPrintable(one));
    const QString two = PdfReadback::pageText(path, 2);
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    for (int i = 0; i < tools->count(); ++i) {
        const QString name = tools->item(i)->data(Qt::UserRole).toString();
        const QString max = tools->item(i)->data(Qt::UserRole + 2).toString();
        // The name has to start a line and be followed by one further word and the maximum. The
        // maximum is escaped because the dot in a number would otherwise match any character.
        const QRegularExpression row("(^|\\n)" + name + " \\S+ " + QRegularExpression::escape(max) + " ℃");
        QVERIFY2(row.match(two).hasMatch(), qPrintable(name + " " + max + " not in:\n" + two));
    }
}

void TestFiskelReports::wordReport()
{
    auto window = open(QStringLiteral("IMG_0010.jpg"));
    QVERIFY(window);
    const QString path = m_reports + "/fiskel.docx";
    m_dialogs->answerText(path);
    window->exportMClicked();
    QCOMPARE(m_desktop->opened, QStringList{path});
    QString error;
    const QJsonObject doc = DocxReadback::read(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString model = CU::getDisplayKivdevName(10);
    QCOMPARE(DocxReadback::paragraphTexts(doc),
             QStringList({model + " 报告", "设备信息", "图像讯息", "图片", "备注", "测温讯息"}));
    const QVector<QStringList> info = DocxReadback::rows(DocxReadback::tableAfter(doc, "图像讯息"));
    // Seven rows here against five in the PDF: the ambient temperature at index 5 and the humidity
    // at index 6 are the two additional ones.
    QCOMPARE(info.size(), 7);
    QCOMPARE(info.at(6), QStringList({"湿度", "45%RH"}));
    QCOMPARE(info.at(5).at(0), QStringLiteral("环境温度"));
    QVERIFY(info.at(5).at(1).endsWith(QStringLiteral("℃")));
    const QVector<QStringList> tools = DocxReadback::rows(DocxReadback::tableAfter(doc, "测温讯息"));
    // One heading row and the three tools of the sample photo, so the first tool is at index 1.
    QCOMPARE(tools.size(), 1 + 3);
    QCOMPARE(tools.at(1).at(0), QStringLiteral("P1"));
    // thermal and visible picture side by side
    QCOMPARE(DocxReadback::tableAfter(doc, "图片").value("pictures").toArray().at(0).toArray(), QJsonArray({1, 1}));
}

void TestFiskelReports::wordReportNeedsTheMultiImageFolder()
{
    // Cleared before the window opens; init() sets the folder again for the next test.
    CF::SRTE_MimgFilePath(QString());
    auto window = open(QStringLiteral("IMG_0011.jpg"));
    QVERIFY(window);
    m_dialogs->answerText(m_reports + "/nofolder.docx");
    m_dialogs->answerButton(QMessageBox::Ok);
    window->exportMClicked();
    // The first question is the file name, the second the message about the failed export.
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).text,
             CameraFileError::exportFailed(m_reports + "/nofolder.docx", CameraFileError::cannotWrite()));
    QVERIFY(!QFile::exists(m_reports + "/nofolder.docx"));
    QVERIFY(m_desktop->opened.isEmpty());

    // the PDF does not need it
    m_dialogs->answerText(m_reports + "/nofolder.pdf");
    // The same window exports again, so the failed Word report must not leave it unusable.
    window->exportMClicked();
    QCOMPARE(m_desktop->opened, QStringList{m_reports + "/nofolder.pdf"});
}

QTEST_MAIN(TestFiskelReports)
#include "tst_fiskelreports.moc"
