// The Ressik window's reports and the state it puts back: the PDF and the
// Word report read back with poppler-utils and python3-docx (the ambient
// rows only for device type 1), the CSV bytes of the frame as the view
// shows it, the fusion distance box in metres and feet, and the restore of
// the state the file was loaded with.

#include <QRectF>
#include <QSize>
#include <QSizeF>

#include "../reports/desktoprecorder.h"
#include "../reports/docxreadback.h"
#include "../reports/pdfreadback.h"
#include "ressikfilebuilder.h"
#include "trywait.h"

#include <cf.h>
#include <cu.h>
#include <graphicsview.h>
#include <imganalysis.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>
#include <toolpanelcontroller.h>
#include <undostack.h>

#include <QAbstractButton>
#include <QDir>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The tests read the tool list through these item roles, so they have to match the roles the
// window fills. The maximum is text and stays empty until the tool has been measured, which open()
// waits for.
constexpr int NameRole = Qt::UserRole;
constexpr int MaxRole = Qt::UserRole + 2;

// A file that cannot be opened reads as empty, so a report that was not written fails at the
// comparison of its bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstRessikReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pdfReport_data();
    void pdfReport();
    void wordReport_data();
    void wordReport();
    void csvFollowsTheView_data();
    void csvFollowsTheView();
    void csvNameWithoutSuffix();
    void distanceBox_data();
    void distanceBox();
    void restorePutsBackTheLoadedState();

private:
    // Gives back a shown window whose tools are measured, or null if writing, loading or waiting
    // failed. Callers must check it before use.
    std::unique_ptr<ImgAnalySis> open(const QString &name, const RessikFileBuilder::Recipe &recipe);

    QTemporaryDir m_home;
    // All rows share this directory until the run ends. Photos and reports therefore need names of
    // their own, all the more as an export to an existing report is refused.
    QTemporaryDir m_files;
    QString m_reports;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<DesktopRecorder> m_desktop;
};

void TstRessikReports::initTestCase()
{
    // Test mode and the two environment variables keep the run away from the user's own files.
    // They are set first, before any window exists.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    QVERIFY(m_files.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    // The settings file has to be chosen before the values below are stored, so that they land in
    // the temporary directory.
    CF::setStoreFilePath(m_home.filePath("settings.ini"));
    m_reports = m_files.filePath("reports");
    QVERIFY(QDir().mkpath(m_reports));
    CF::SRTE_PDFPath(m_reports);
    CF::SRTE_CompanyName(QStringLiteral("Acme Thermal"));
    CF::SRTE_UserName(QStringLiteral("Li Wei"));
    KitClock::setTimeScale(0.0);
}

// QtTest calls this before each data row. Resetting the units here is needed because the CSV test
// leaves ℉ behind and the distance test can leave feet.
void TstRessikReports::init()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    CF::SRTE_UnitDistence(QStringLiteral("m"));
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    m_desktop = std::make_unique<DesktopRecorder>();
}

void TstRessikReports::cleanup()
{
    m_desktop.reset();
    m_dialogs.reset();
}

std::unique_ptr<ImgAnalySis> TstRessikReports::open(const QString &name, const RessikFileBuilder::Recipe &recipe)
{
    const QString path = m_files.filePath(name);
    // The names contain a subdirectory such as "pdf0/", which has to exist before the photo can be
    // written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(RessikFileBuilder::file(recipe)) <= 0)
        return nullptr;
    // Closing writes out the buffered bytes. Without it the window could load a file that is still
    // incomplete.
    f.close();
    auto window = std::make_unique<ImgAnalySis>(nullptr);
    window->setObjectName(QStringLiteral("Ressik1700000000001"));
    if (!window->loadImageAnalysis(path))
        return nullptr;
    window->resize(1062, 770);
    window->show();
    // the tools are measured and the picture shown before anything is exported
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    // The count is tested first because item(3) is null while the list has fewer than four
    // entries. The last tool's maximum then serves as the sign that measuring is done.
    auto measured = [&] {
        return tools->count() == 4 && !tools->item(3)->data(MaxRole).toString().isEmpty();
    };
    // Both waits keep the event loop running, which the window needs to measure and draw, and each
    // has its own time limit.
    if (!QTest::qWaitFor(measured, TestLimit::ms()) || !QTest::qWaitFor([&] { return !window->thermalView()->getBgImg().isNull(); }, TestLimit::ms()))
        return nullptr;
    return window;
}

void TstRessikReports::pdfReport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A name without a suffix is completed to ".pdf", and one that already has it must not get a
    // second.
    QTest::newRow("type 0, no suffix typed") << 0 << "ressik0" << "ressik0.pdf";
    QTest::newRow("type 1, lower-case suffix") << 1 << "ressik1.pdf" << "ressik1.pdf";
}

void TstRessikReports::pdfReport()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // Only the directory depends on the type. The file name stays IMG_0001.jpg because the report
    // prints it and the test looks for it.
    auto window = open(QStringLiteral("pdf%1/IMG_0001.jpg").arg(type), RessikFileBuilder::sample(type));
    QVERIFY(window);
    // The answer has to be queued before the export starts, since the export asks for the file
    // name while it runs.
    m_dialogs->answerText(m_reports + QLatin1Char('/') + typed);
    window->exportMClicked();

    const QString path = m_reports + QLatin1Char('/') + written;
    // Comparing the whole list shows that one file was opened, once, under the completed name.
    QCOMPARE(m_desktop->opened, QStringList{path});
    const QString model = CU::getKivdevName(type);
    QCOMPARE(m_dialogs->questions().at(0).filter, model + " (*.pdf);;" + model + " (*.docx)");
    QCOMPARE(PdfReadback::pageCount(path), 2);
    const QString one = PdfReadback::pageText(path, 1);
    // The resolution is that of the stored frame, before any turn: 320 x 240 for type 0 and 256 x
    // 192 for type 1.
    const QString size = type == 0 ? QStringLiteral("320x240") : QStringLiteral("256x192");
    for (const QString &line : {model + " 报告", QString("文件名称 IMG_0001.jpg"), "红外分辨率 " + size,
                                QString("Acme Thermal 使用人:Li Wei"), QString("备注")})
        QVERIFY2(one.contains(line), qPrintable(line + " not in:\n" + one));
    // the ambient temperature (25.5 °F in the file) and humidity rows only for type 1
    QCOMPARE(one.contains(QStringLiteral("环境温度")), type == 1);
    QCOMPARE(one.contains(QStringLiteral("湿度")), type == 1);
    // 25.5 °F is about -3.6 °C. The expected text is made with the CU functions, so it follows
    // their rounding and unit sign and no digits are fixed here.
    if (type == 1)
        QVERIFY(one.contains("环境温度 " + CU::TempconverC2FkToStrUint(CU::TempconverFk2C(25.5f, TEMP_UNIT_F), TEMP_UNIT_C)));

    const QString two = PdfReadback::pageText(path, 2);
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    for (int i = 0; i < tools->count(); ++i) {
        const QString name = tools->item(i)->data(NameRole).toString();
        const QString max = tools->item(i)->data(MaxRole).toString();
        // A row is the tool's name, one word and the maximum. The name must start a line, and "\n"
        // is spelled out because "^" alone matches only the start of the text. The maximum is
        // escaped, or its decimal point would match any character.
        const QRegularExpression row("(^|\\n)" + name + " \\S+ " + QRegularExpression::escape(max) + " ℃");
        QVERIFY2(row.match(two).hasMatch(), qPrintable(name + " " + max + " not in:\n" + two));
    }
    // The sample also holds a difference between tools P1 and R3, which has a row of its own. The
    // trailing space makes sure that the name ends there.
    QVERIFY2(two.contains("P1△R3 "), qPrintable(two));
    // the report picture and both pictures of page one are in the file
    QVERIFY(PdfReadback::pictures(path).size() >= 3);
}

void TstRessikReports::wordReport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("imageRows");
    // Type 1 has two rows more, the ambient temperature and the humidity.
    QTest::newRow("type 0: five image rows") << 0 << 5;
    QTest::newRow("type 1: ambient and humidity rows") << 1 << 7;
}

void TstRessikReports::wordReport()
{
    QFETCH(int, type);
    QFETCH(int, imageRows);
    auto window = open(QStringLiteral("word%1/IMG_0001.jpg").arg(type), RessikFileBuilder::sample(type));
    QVERIFY(window);
    // a typed ".DOC" becomes ".docx"
    const QString path = m_reports + QStringLiteral("/word-%1.DOCX").arg(type);
    m_dialogs->answerText(m_reports + QStringLiteral("/word-%1.DOC").arg(type));
    window->exportMClicked();
    QCOMPARE(m_desktop->opened, QStringList{path});
    QString error;
    const QJsonObject doc = DocxReadback::read(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString model = CU::getKivdevName(type);
    // The list fixes the order of the headings as well as their texts. The lookups below use the
    // same headings to find the table that follows each of them.
    QCOMPARE(DocxReadback::paragraphTexts(doc),
             QStringList({model + " 报告", "设备信息", "图像讯息", "图片", "备注", "测温讯息", "测温对比"}));
    const QVector<QStringList> image = DocxReadback::rows(DocxReadback::tableAfter(doc, "图像讯息"));
    QCOMPARE(image.size(), imageRows);
    // Emissivity is the fourth row for both device types, so the extra rows of type 1 must not
    // push it down.
    QCOMPARE(image.at(3), QStringList({"发射率", "0.87"}));
    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, "备注")).at(0).at(0),
             QString::fromUtf8("Ressik 配电柜 notes"));
    QCOMPARE(DocxReadback::tableAfter(doc, "图片").value("pictures").toArray().at(0).toArray(), QJsonArray({1, 1}));
    const QVector<QStringList> tools = DocxReadback::rows(DocxReadback::tableAfter(doc, "测温讯息"));
    // One heading row and the four tools, which is why the loop below starts at row 1.
    QCOMPARE(tools.size(), 5);
    QStringList kinds;
    for (const QStringList &row : tools.mid(1))
        kinds << row.at(0) + "=" + row.at(1);
    // Sorting makes the check independent of the order in which the tools were listed. What counts
    // is that each name has the right kind.
    kinds.sort();
    QCOMPARE(kinds, QStringList({"C4=圆形", "L2=线", "P1=点", "R3=矩形"}));
    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, "测温对比")).size(), 2);

    // a second export to the same name is refused and leaves the file
    const QByteArray first = readAll(path);
    m_dialogs->answerText(path);
    window->exportMClicked();
    QCOMPARE(m_dialogs->questions().last().text, QStringLiteral("文档已存在，导出失败!"));
    // The one entry is from the first export, so the refused one opened nothing.
    QCOMPARE(m_desktop->opened.size(), 1);
    QCOMPARE(readAll(path), first);
}

void TstRessikReports::csvFollowsTheView_data()
{
    QTest::addColumn<int>("turns");
    QTest::newRow("as stored: a quarter turn, 320 lines of 240") << 0;
    QTest::newRow("one more quarter turn: 240 lines of 320") << 1;
}

void TstRessikReports::csvFollowsTheView()
{
    QFETCH(int, turns);
    // the display unit does not change the file: Celsius
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    const RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    auto window = open(QStringLiteral("csv%1/IMG_0001.jpg").arg(turns), recipe);
    QVERIFY(window);
    for (int i = 0; i < turns; ++i)
        window->turnMClicked();
    const QString path = m_reports + QStringLiteral("/frame-%1.CSV").arg(turns);
    m_dialogs->answerText(path);
    window->excelMClicked();
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("KivEmskar (*.csv)"));

    // the frame as the view shows it: the stored transform (x, y) -> (-y, x)
    // is a quarter turn clockwise, and a second one is a half turn
    const QVector<float> &t = recipe.file.temperatures;
    // Size of the stored frame. The temperatures lie row by row, so pixel (x, y) is at y * 320 +
    // x.
    const int w = 320;
    const int h = 240;
    QByteArray expected;
    // After a single quarter turn the sides are swapped: 240 values in each of 320 lines. The half
    // turn has the stored shape again.
    const int outW = turns == 0 ? h : w;
    const int outH = turns == 0 ? w : h;
    for (int row = 0; row < outH; ++row) {
        for (int col = 0; col < outW; ++col) {
            // Output row 0, column 0 comes from stored (0, 239), the bottom left corner, after the
            // quarter turn. After the half turn it comes from (319, 239), the last stored value.
            const int x = turns == 0 ? row : w - 1 - col;
            const int y = turns == 0 ? h - 1 - col : h - 1 - row;
            // Each value has one decimal and a comma after it, including the last of a line. That
            // is why the number of commas below equals the width and is not one less.
            expected += QByteArray::number(double(t.at(y * w + x)), 'f', 1) + ',';
        }
        expected += '\n';
    }
    const QByteArray csv = readAll(path);
    // The shape is checked before the contents, because a wrong number of lines is easier to read
    // than a mismatch in the middle of a long byte array.
    QCOMPARE(csv.count('\n'), outH);
    QCOMPARE(csv.left(csv.indexOf('\n')).count(','), outW);
    QCOMPARE(csv, expected);
    // no report is opened for a CSV file
    QCOMPARE(m_desktop->opened, QStringList());
}

void TstRessikReports::csvNameWithoutSuffix()
{
    auto window = open(QStringLiteral("csvname/IMG_0001.jpg"), RessikFileBuilder::sample(1));
    QVERIFY(window);
    // a name without a suffix gets the filter's ".csv"; the stored quarter
    // turn makes the 256 x 192 frame 256 lines of 192
    m_dialogs->answerText(m_reports + QStringLiteral("/bare"));
    window->excelMClicked();
    const QByteArray csv = readAll(m_reports + QStringLiteral("/bare.csv"));
    QCOMPARE(csv.count('\n'), 256);
    QCOMPARE(csv.left(csv.indexOf('\n')).count(','), 192);
}

void TstRessikReports::distanceBox_data()
{
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("used");
    QTest::addColumn<QString>("shown");
    // Out-of-range distances are limited to 15 and 400 cm on loading, and both the window's value
    // and the box must show the limited one.
    QTest::newRow("0 cm becomes 15 cm") << 0.0f << "m" << 15 << "0.15m";
    QTest::newRow("1000 cm becomes 400 cm") << 1000.0f << "m" << 400 << "4.00m";
    QTest::newRow("250 cm in metres") << 250.0f << "m" << 250 << "2.50m";
    // The unit changes only what is shown: 250 * 0.032808 = 8.202, displayed as 8.20, while the
    // window still holds 250 cm.
    QTest::newRow("250 cm in feet") << 250.0f << "ft" << 250 << "8.20ft";
}

void TstRessikReports::distanceBox()
{
    QFETCH(float, stored);
    QFETCH(QString, unit);
    QFETCH(int, used);
    QFETCH(QString, shown);
    CF::SRTE_UnitDistence(unit);
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    // The parameter is number 43 counted from one, hence the - 1 for the index. It is stored as
    // the bit pattern of a float, so a plain integer would be read as another distance.
    recipe.file.trailer.params[43 - 1] = CameraFileBuilder::floatBits(stored);
    // Distance and unit are both part of the name, so the two rows with 250 cm do not share a
    // photo.
    auto window = open(QStringLiteral("distance/%1-%2.jpg").arg(stored).arg(unit), recipe);
    QVERIFY(window);
    auto *box = window->findChild<QDoubleSpinBox *>(QStringLiteral("messDistanceV"));
    QVERIFY(box);
    QCOMPARE(window->fusionDistance(), used);
    QCOMPARE(box->text(), shown);
    // the feet box at 0 ft stands for 0 cm, which uses the 15 cm offset
    if (unit == QLatin1String("ft")) {
        // Typing 0 is not treated like loading 0: the window keeps 0 cm here, whereas a stored 0
        // was raised to 15.
        box->setValue(0.0);
        QCOMPARE(window->fusionDistance(), 0);
    }
}

void TstRessikReports::restorePutsBackTheLoadedState()
{
    auto window = open(QStringLiteral("restore/IMG_0001.jpg"), RessikFileBuilder::sample(0));
    QVERIFY(window);
    // A copy taken before the changes, so it still holds the loaded values when they are compared
    // after the restore.
    const ImageInfoRecord loaded = window->loadedRecord();
    const int distance = window->fusionDistance();
    auto *fusion = window->findChild<QSpinBox *>(QStringLiteral("messFusionV"));
    auto *emissivity = window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
    auto *distanceBox = window->findChild<QDoubleSpinBox *>(QStringLiteral("messDistanceV"));
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    auto *returnM = window->findChild<QToolButton *>(QStringLiteral("returnM"));

    // Picks a mode that differs from the loaded one. Setting the same mode again would prove
    // nothing about the restore.
    window->imgMenuClicked(loaded.getImageMode() == 2 ? 1 : 2);
    fusion->setValue(20);
    emissivity->setValue(0.5);
    distanceBox->setValue(3.0);
    // The palette is chosen the same way, so that the click is a real change whichever index the
    // sample holds.
    window->findChild<QAbstractButton *>(loaded.getColorIndex() == 5 ? "rain_bow" : "lava")->click();
    // The tool has to be removed in both places, from the picture and from the tool panel. The
    // wait below allows for the list shrinking a little later.
    window->thermalView()->delSelectTempTool(QStringLiteral("C4"));
    window->toolPanel()->tempToolClose(QStringLiteral("C4"));
    TV_TRY_COMPARE(tools->count(), 3);
    // The button must be enabled by the edits, otherwise finding it disabled at the end would say
    // nothing.
    QVERIFY(returnM->isEnabled());

    window->recoverMClicked();
    QCOMPARE(window->currentRecord().getImageMode(), loaded.getImageMode());
    QCOMPARE(window->currentRecord().getColorIndex(), loaded.getColorIndex());
    QCOMPARE(window->emissivity(), loaded.getEmissivity());
    QCOMPARE(emissivity->value(), 0.87);
    // 0.53 stored: the box shows 52 %, the blend keeps the stored ratio
    QCOMPARE(fusion->value(), 52);
    // The box must not write its rounded value back during the restore, or the ratio would become
    // 0.52.
    QCOMPARE(window->fusionRatio(), 0.53f);
    QCOMPARE(window->fusionDistance(), distance);
    // The deleted tool returns with the restore, again possibly only after some events have run.
    TV_TRY_COMPARE(tools->count(), 4);
    QVERIFY(!returnM->isEnabled());
    // Restoring also empties the undo history, so the edits made before it can no longer be undone
    // one by one.
    QCOMPARE(window->undoHistory()->size(), 0);
}

QTEST_MAIN(TstRessikReports)
#include "tst_ressikreports.moc"
