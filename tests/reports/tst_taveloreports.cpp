/*
 * Operates the Tavelo analysis window as a user would and checks the reports, CSV files and camera
 * files that it writes. CameraFileBuilder makes photos with known temperatures, tools and texts,
 * open() loads one and waits until it is measured and shown, and the tests then call the window's
 * click handlers. Answers to the dialogs must be queued in m_dialogs before the click that asks
 * for them, while m_desktop records what the window opens afterwards. For saved files, parts()
 * cuts the trailer into its fields so that the state before and after can be compared. Settings,
 * temporary folder and home are redirected in initTestCase(), before a window exists.
 */
#include "alignsettingfile.h"
#include "camerafilebuilder.h"
#include "camerafileerror.h"
#include "cf.h"
#include "cu.h"
#include "desktoprecorder.h"
#include "docxreadback.h"
#include "graphicsview.h"
#include "imganalysistavelo.h"
#include "kitclock.h"
#include "pdfreadback.h"
#include "scripteddialogprovider.h"
#include "trywait.h"
#include "voicenote.h"

#include <QCryptographicHash>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

using Recipe = CameraFileBuilder::FileRecipe;
using Kind = ScriptedDialogProvider::Kind;

namespace {

// Length of the block at the end of each camera file. Its last part, the voice flag, starts at
// 4058 and has four bytes, which makes 4062.
constexpr int TrailerSize = 4062;

// A Tavelo photo of the model from the format tables: the sample trailer
// (tools P1, L2, R3, C4 paired as P1&R3 and L2&C4, picture-in-picture,
// RainBowHC, scale mode 4) without a rotation unless asked.
Recipe photoRecipe(int type, bool quarterTurn = false)
{
    const QSize s = CU::getKivIRSize(type);
    Recipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(s.width(), s.height(), type));
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, 3));
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(s.width(), s.height());
    recipe.raw = CameraFileBuilder::sampleRaw(s.width(), s.height());
    recipe.trailer = CameraFileBuilder::sampleTrailer(CU::getKivdevName(type).toUtf8(), false, type == 8);
    // The size is stored as text with an asterisk, such as 256*192; the report shows it with an x.
    recipe.trailer.irSize = QByteArray::number(s.width()) + '*' + QByteArray::number(s.height());
    recipe.trailer.version = "V1.3";
    // the humidity as cameras normally store it (windows add "%RH" when missing)
    recipe.trailer.humidity = "45%RH";
    // The sample trailer comes with a rotation. Emptied, it leaves the view as the frame was shot,
    // which the corner checks of the CSV test start from.
    if (!quarterTurn)
        recipe.trailer.transform = {};
    return recipe;
}

QByteArray videoBytes(int type)
{
    CameraFileBuilder::TrailerRecipe t;
    t.notes = "video notes";
    t.qr = "qr";
    t.model = CU::getKivdevName(type).toUtf8();
    t.emissivity = "0.95";
    t.irSize = "256*192";
    // The length 16 has to be given because the literal holds zero bytes, at the first of which it
    // would otherwise end. Header and filler only play the part of video data; the trailer is what
    // the window reads and rewrites.
    return QByteArray("RIFF\0\0\0\0AVI LIST", 16) + QByteArray(2048, '\x5a') + CameraFileBuilder::trailer(t);
}

// Creates missing folders first, so tests can name paths in folders of their own. A short write
// counts as failure too.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty result as an empty file, so tests that care
// about the difference ask QFile::exists().
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Taken before and after an action to show that a file was left alone to the last byte.
QByteArray sha(const QString &path)
{
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256);
}

// The bytes 00 00 01 2C give 300. The casts to uchar are needed because a plain char may be
// signed, and a byte from 0x80 up would then fill the higher bits with ones. The caller must make
// sure that four bytes are there.
quint32 be32At(const QByteArray &b, int offset)
{
    return (quint32(uchar(b[offset])) << 24) | (quint32(uchar(b[offset + 1])) << 16)
           | (quint32(uchar(b[offset + 2])) << 8) | quint32(uchar(b[offset + 3]));
}

// The trailer's parts at the offsets of the format tables.
struct TrailerParts
{
    QByteArray notesBlock;         // 0..1476
    QVector<quint32> fields;       // 47 parameter fields, numbered from 1 at index 0
    QVector<QByteArray> toolNames; // per slot: name 12 bytes
    QVector<QByteArray> toolRects; // rectangle 16 bytes
    QVector<QByteArray> pairs;     // pair text 12 bytes
    QByteArray qrBlock;            // 2000..3970
    QByteArray header;             // 3970..4058
    quint32 voiceFlag = 0;
};

// The offsets fit together without a gap: 47 fields of 4 bytes take 188 from 1476, six tool slots
// of 56 bytes run from 1664 to 2000, and the QR block, header and flag follow. The file has to be
// at least as long as a trailer, as the fields are read without a length check.
TrailerParts parts(const QByteArray &file)
{
    const QByteArray t = file.right(TrailerSize);
    TrailerParts p;
    p.notesBlock = t.left(1476);
    for (int i = 0; i < 47; ++i)
        p.fields << be32At(t, 1476 + 4 * i);
    for (int i = 0; i < 6; ++i) {
        const int slot = 1476 + 188 + 56 * i;
        p.toolNames << t.mid(slot, 12);
        p.toolRects << t.mid(slot + 12, 16);
        // The pair text is the last 12 bytes of a slot. The 16 bytes between rectangle and pair
        // are not taken out, so comparisons made through this struct do not cover them.
        p.pairs << t.mid(slot + 44, 12);
    }
    p.qrBlock = t.mid(2000, 1970);
    p.header = t.mid(3970, 88);
    p.voiceFlag = be32At(t, 4058);
    return p;
}

// The pixel records and the visible picture: everything between the
// display JPEG and the trailer.
QByteArray bodyAfterDisplay(const QByteArray &file, int pixelCount)
{
    // Counts back from the end, because the JPEGs at the front vary in length. A frame of 256 x
    // 192 has 49152 pixels of eight bytes each, so 393216 bytes just before the trailer.
    return file.mid(file.size() - TrailerSize - pixelCount * 8, pixelCount * 8);
}

QString oneLineCsvCell(const QByteArray &csv, int row, int column)
{
    // Row and column count from 0 and must exist. The comma behind the last value gives one more,
    // empty cell at the end of a line, which the tests do not ask for.
    return QString::fromLatin1(csv.split('\n').at(row).split(',').at(column));
}

} // namespace

// The folders serve the whole run, but the dialogs and the desktop recorder are made anew around
// each test, so that questions and opened files are counted from zero. The tests hold their
// windows in local variables, which are therefore gone before cleanup() takes the recorders away.
class TstTaveloReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pdfReport();
    void wordReport_data();
    void wordReport();
    void csvFollowsTheView_data();
    void csvFollowsTheView();
    void settingsFolderChangeResetsDialogs();

    void saveInPlaceKeepsEveryTrailerField_data();
    void saveInPlaceKeepsEveryTrailerField();
    void savedFramesFollowEmissivity();
    void saveAsPhoto();
    void saveToUnwritableFolderReported();
    void saveOfVanishedFileReported();
    void saveAsVideoTouchesOnlyTheCopy();
    void uniformFrameSaves();
    void saveKeepsVisibleBytesAndStoredPlaces();

private:
    std::unique_ptr<ImgAnalySisTavelo> open(const QString &path);
    QString writePhoto(const QString &name, const Recipe &recipe);

    // this process's own temporary folder: other tests running beside it
    // export reports too, and their scratch folders must not count here
    QTemporaryDir m_temp;
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    // A subfolder of m_files that is also stored in the settings as the report folder, so it is
    // where export dialogs start unless something changes that.
    QString m_reports;
    // Answers the dialogs in place of a user and keeps each question, with its title, filter,
    // directory and text, for the tests to look at.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<DesktopRecorder> m_desktop;
};

void TstTaveloReports::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_temp.isValid());
    // Must come before the first export. The three folders of this class were made together with
    // the object and so still lie in the ordinary temporary folder.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QVERIFY(m_home.isValid());
    QVERIFY(m_files.isValid());
    // KEEP_REPORTS=1 keeps the written reports and files for a look
    m_files.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_REPORTS"));
    if (!m_files.autoRemove())
        qInfo("files kept in %s", qPrintable(m_files.path()));
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    // The store has to be chosen before the values below are written, or they would go to whatever
    // settings file was in use before.
    CF::setStoreFilePath(m_home.filePath("settings.ini"));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    m_reports = m_files.filePath("reports");
    QVERIFY(QDir().mkpath(m_reports));
    CF::SRTE_PDFPath(m_reports);
    CF::SRTE_CompanyName(QStringLiteral("Acme Thermal"));
    CF::SRTE_UserName(QStringLiteral("Li Wei"));
    KitClock::setTimeScale(0.0);
}

void TstTaveloReports::init()
{
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    m_desktop = std::make_unique<DesktopRecorder>();
}

void TstTaveloReports::cleanup()
{
    // Taken down in the opposite order to init(). Qt Test calls this after a failed test as well.
    m_desktop.reset();
    m_dialogs.reset();
    // The CSV test switches the unit to Fahrenheit. Setting it back here, and not at the end of
    // that test, also covers the case where it stops at a failed check.
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
}

// The name may include a folder, which is created on the way. Each test uses its own one, so
// photos that are all called IMG_0001.jpg do not overwrite each other.
QString TstTaveloReports::writePhoto(const QString &name, const Recipe &recipe)
{
    const QString path = m_files.filePath(name);
    writeFile(path, CameraFileBuilder::file(recipe));
    return path;
}

// Returns null when the file does not load or the waiting runs out of time, so callers check the
// window before they use it. The waiting expects the four tools of the sample trailer; the video
// test, which has none, builds its window by itself.
std::unique_ptr<ImgAnalySisTavelo> TstTaveloReports::open(const QString &path)
{
    auto window = std::make_unique<ImgAnalySisTavelo>(nullptr);
    // The window passes this name along with its updateFileImg signal, where the save test looks
    // for it.
    window->setObjectName(QStringLiteral("Tavelo1700000000001"));
    if (!window->loadImageAnalysis(path))
        return nullptr;
    // A fixed size gives each window the same layout, which matters where two saves of the same
    // file are compared.
    window->resize(1062, 767);
    window->show();
    // the tools are measured and the picture shown before anything is exported
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    // The role after UserRole + 1 holds the maximum as text. It is empty until a tool is measured,
    // so a filled last row is the sign that the values have arrived.
    auto measured = [&] { return tools->count() == 4 && !tools->item(3)->data(Qt::UserRole + 2).toString().isEmpty(); };
    if (!QTest::qWaitFor(measured, TestLimit::ms())
        || !QTest::qWaitFor([&] { return !window->thermalView()->getBgImg().isNull(); }, TestLimit::ms()))
        return nullptr;
    return window;
}

void TstTaveloReports::pdfReport()
{
    auto window = open(writePhoto("pdf/IMG_0001.jpg", photoRecipe(4)));
    QVERIFY(window);
    // Answered without a suffix, so the .pdf in the path checked below was added by the window.
    m_dialogs->answerText(m_reports + "/window");
    window->exportMClicked();

    const QString path = m_reports + "/window.pdf";
    QCOMPARE(m_desktop->opened, QStringList{path});
    // One question only, the file dialog: a new file needs no confirmation and a successful export
    // shows no message.
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("KivVestro (*.pdf);;KivVestro (*.docx)"));
    QCOMPARE(m_dialogs->questions().at(0).directory, m_reports);
    QCOMPARE(PdfReadback::pageCount(path), 2);
    const QString one = PdfReadback::pageText(path, 1);
    // The 80.5 is the hot spot that the sample temperatures contain, so the value in the report
    // comes from the frame and not from a text in the file.
    for (const QString &line : {QString("KivVestro 报告"), QString("文件名称 IMG_0001.jpg"), QString("红外分辨率 256x192"),
                                QString("高温点 ") + CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C),
                                QString("发射率 0.87"), QString("二维码 https://example.invalid/asset/4711"),
                                QString("湿度 45%RH"), QString("环境温度"), QString("Acme Thermal 使用人:Li Wei")})
        QVERIFY2(one.contains(line), qPrintable(line + " not in:\n" + one));
    const QString two = PdfReadback::pageText(path, 2);
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    // Takes the expected numbers from the window's own list, so the report has to agree with what
    // the user sees and not with constants written down here.
    for (int i = 0; i < tools->count(); ++i) {
        const QString name = tools->item(i)->data(Qt::UserRole).toString();
        const QString max = tools->item(i)->data(Qt::UserRole + 2).toString();
        // Name, kind and maximum must follow each other at the start of a line. The kind is any
        // word without a space, and the maximum is escaped because its point would otherwise match
        // any character.
        const QRegularExpression row("(^|\\n)" + name + " \\S+ " + QRegularExpression::escape(max) + " ℃");
        QVERIFY2(row.match(two).hasMatch(), qPrintable(name + " " + max + " not in:\n" + two));
    }
    QVERIFY(two.contains("P1△R3 "));
    QVERIFY(two.contains("L2△C4 "));
}

void TstTaveloReports::wordReport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("imageRows");
    QTest::newRow("type 3: no ambient rows") << 3 << 5;
    QTest::newRow("type 8: ambient rows in Word") << 8 << 7;
}

void TstTaveloReports::wordReport()
{
    QFETCH(int, type);
    QFETCH(int, imageRows);
    auto window = open(writePhoto(QStringLiteral("word%1/IMG_0001.jpg").arg(type), photoRecipe(type)));
    QVERIFY(window);
    const QString path = m_reports + QStringLiteral("/word-%1.DOCX").arg(type);
    // The typed .DOC has to become .DOCX, with its capitals kept. The file is then a Word report
    // although the suffix is written in neither of the usual ways.
    m_dialogs->answerText(m_reports + QStringLiteral("/word-%1.DOC").arg(type));
    window->exportMClicked();
    QCOMPARE(m_desktop->opened, QStringList{path});
    QString error;
    const QJsonObject doc = DocxReadback::read(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString model = CU::getKivdevName(type);
    QCOMPARE(DocxReadback::paragraphTexts(doc),
             QStringList({model + " 报告", "设备信息", "图像讯息", "图片", "备注", "测温讯息", "测温对比"}));
    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, "图像讯息")).size(), imageRows);
    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, "备注")).at(0).at(0),
             QString::fromUtf8("炉膛 inspection, north wall"));
    QCOMPARE(DocxReadback::tableAfter(doc, "图片").value("pictures").toArray().at(0).toArray(), QJsonArray({1, 1}));
    const QVector<QStringList> tools = DocxReadback::rows(DocxReadback::tableAfter(doc, "测温讯息"));
    // The heading row and the four tools of the sample trailer.
    QCOMPARE(tools.size(), 5);
    // The rows are searched by name and not by position, so the order of the tools does not matter
    // here.
    for (const QStringList &row : tools.mid(1)) {
        if (row.at(0) == "P1") {
            QCOMPARE(row.at(1), QStringLiteral("点"));
            // A point covers a single spot, so its maximum, minimum and average have to be the
            // same text.
            QCOMPARE(row.at(2), row.at(3));
            QCOMPARE(row.at(3), row.at(4));
            QVERIFY(row.at(2).endsWith(" ℃"));
        }
    }
    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, "测温对比")).size(), 3);
    // the scratch pictures went with their export
    QCOMPARE(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                 .entryList({"KivDudavez-report-*"}, QDir::Dirs | QDir::Hidden),
             QStringList());
}

void TstTaveloReports::csvFollowsTheView_data()
{
    QTest::addColumn<int>("turns");
    QTest::newRow("as shot: 192 lines of 256") << 0;
    QTest::newRow("a quarter turn: 256 lines of 192") << 1;
    QTest::newRow("a half turn") << 2;
}

void TstTaveloReports::csvFollowsTheView()
{
    QFETCH(int, turns);
    // the display unit does not change the file: Celsius
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    const Recipe recipe = photoRecipe(4);
    auto window = open(writePhoto(QStringLiteral("csv%1/IMG_0001.jpg").arg(turns), recipe));
    QVERIFY(window);
    // Each click turns the view by a quarter clockwise, so the number of clicks is the number of
    // quarter turns.
    for (int i = 0; i < turns; ++i)
        window->turnMClicked();
    const QString path = m_reports + QStringLiteral("/frame-%1.csv").arg(turns);
    m_dialogs->answerText(path);
    window->excelMClicked();
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("KivVestro (*.csv)"));

    const QByteArray csv = readAll(path);
    const bool quarter = turns % 2 == 1;
    const int w = 256, h = 192;
    // Width and height change places after an odd number of quarter turns: 256 x 192 becomes 192
    // columns in 256 lines.
    const int columns = quarter ? h : w, rows = quarter ? w : h;
    QCOMPARE(csv.count('\n'), rows);
    QVERIFY(csv.endsWith(",\n"));
    // As each value is followed by a comma, commas count values: 49152 for each of the turns. The
    // first line is counted by itself further on, since the total alone could not tell rows from
    // columns.
    QCOMPARE(csv.count(','), rows * columns);
    const QList<QByteArray> lines = csv.split('\n');
    QCOMPARE(lines.first().count(','), columns);
    // Reads the original frame by its unturned coordinates, row after row, and formats the value
    // with one decimal like the file.
    auto source = [&](int x, int y) { return QString::number(double(recipe.temperatures.at(y * w + x)), 'f', 1); };
    // the corners follow the turn (a quarter turn clockwise puts the
    // bottom-left pixel top left)
    switch (turns) {
    case 0:
        QCOMPARE(oneLineCsvCell(csv, 0, 0), source(0, 0));
        QCOMPARE(oneLineCsvCell(csv, h - 1, w - 1), source(w - 1, h - 1));
        QCOMPARE(oneLineCsvCell(csv, h / 3, w / 3), QStringLiteral("80.5"));
        break;
    case 1:
        // Three corners are needed to settle the direction. Clockwise the bottom left goes to the
        // top left, the top left to the top right and the bottom right to the bottom left; a turn
        // the other way would swap them.
        QCOMPARE(oneLineCsvCell(csv, 0, 0), source(0, h - 1));
        QCOMPARE(oneLineCsvCell(csv, 0, columns - 1), source(0, 0));
        QCOMPARE(oneLineCsvCell(csv, rows - 1, 0), source(w - 1, h - 1));
        break;
    case 2:
        QCOMPARE(oneLineCsvCell(csv, 0, 0), source(w - 1, h - 1));
        QCOMPARE(oneLineCsvCell(csv, rows - 1, columns - 1), source(0, 0));
        break;
    }
}

void TstTaveloReports::settingsFolderChangeResetsDialogs()
{
    auto window = open(writePhoto("folders/IMG_0001.jpg", photoRecipe(4)));
    QVERIFY(window);
    const QString other = m_files.filePath("elsewhere");
    QVERIFY(QDir().mkpath(other));
    // A finished export to another folder is what makes the next dialog start there. The cancelled
    // ones after it only serve to read the starting folder.
    m_dialogs->answerText(other + "/one.pdf");
    window->exportMClicked();
    m_dialogs->answerCancel();
    window->exportMClicked();
    QCOMPARE(m_dialogs->questions().at(1).directory, other);
    // The folder in the settings has not changed, it is still m_reports. This call alone has to
    // make the window forget the folder used last, for the report and for the CSV dialog.
    window->toPdfDirChanged();
    m_dialogs->answerCancel();
    window->exportMClicked();
    m_dialogs->answerCancel();
    window->excelMClicked();
    QCOMPARE(m_dialogs->questions().at(2).directory, m_reports);
    QCOMPARE(m_dialogs->questions().at(3).directory, m_reports);
}

void TstTaveloReports::saveInPlaceKeepsEveryTrailerField_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("quarterTurn");
    QTest::addColumn<bool>("voice");
    QTest::newRow("type 4 with a voice note") << 4 << false << true;
    QTest::newRow("type 4 turned a quarter") << 4 << true << false;
    QTest::newRow("type 8 with meters") << 8 << false << false;
    QTest::newRow("type 3") << 3 << false << false;
}

void TstTaveloReports::saveInPlaceKeepsEveryTrailerField()
{
    QFETCH(int, type);
    QFETCH(bool, quarterTurn);
    QFETCH(bool, voice);
    Recipe recipe = photoRecipe(type, quarterTurn);
    // The flag in the trailer and the note's file beside the photo are set together, so the file
    // is consistent before it is opened.
    recipe.trailer.voiceFlag = voice ? 1 : 0;
    // the point away from the view's edges, where nothing clamps it
    recipe.trailer.tools[0].rect = {300, 200, 4, 4};
    const QString path = writePhoto(QStringLiteral("roundtrip%1%2/IMG_0001.jpg").arg(type).arg(quarterTurn), recipe);
    if (voice)
        QVERIFY(writeFile(VoiceNote::pathFor(path), "RIFF-voice"));
    const QByteArray original = readAll(path);
    const int pixels = recipe.temperatures.size();

    QByteArray first;
    {
        // The block destroys the window before the file is opened a second time, so the second
        // window can know only what was written to disk.
        auto window = open(path);
        QVERIFY(window);
        QSignalSpy changed(window.get(), &ImgAnalySisTavelo::updateFileImg);
        window->saveMClicked();
        // No question at all: saving in place asks for no name or confirmation, and an error would
        // have shown a message.
        QCOMPARE(m_dialogs->questions().size(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), window->objectName());
        QCOMPARE(changed.at(0).at(1).toString(), path);
        first = readAll(path);
    }
    const TrailerParts o = parts(original), s = parts(first);
    // the notes block (notes, reserved bytes, fusion offsets, rotation,
    // meter text), the QR text and the camera header come back byte for
    // byte; a rotation the user did not change, even none at all (all
    // zero), is written back as it was read
    QCOMPARE(s.notesBlock, o.notesBlock);
    QCOMPARE(s.qrBlock, o.qrBlock);
    QCOMPARE(s.header, o.header);
    QCOMPARE(s.voiceFlag, quint32(voice ? 1 : 0));
    QCOMPARE(QFile::exists(VoiceNote::pathFor(path)), voice);
    // the analysis state: marks, modes, palette, picture-in-picture frame,
    // reserved values and transparency; the tools with their geometry and pairs
    for (int field : {1, 3, 4, 5, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47})
        QVERIFY2(s.fields.at(field - 1) == o.fields.at(field - 1),
                 qPrintable(QStringLiteral("field %1: %2 != %3")
                                .arg(field)
                                .arg(s.fields.at(field - 1))
                                .arg(o.fields.at(field - 1))));
    QCOMPARE(s.fields.at(2 - 1), o.fields.at(38 - 1));   // field 2 repeats the image mode
    QCOMPARE(s.toolNames, o.toolNames);
    QCOMPARE(s.pairs, o.pairs);
    for (int i = 1; i < 4; ++i)   // lines, rectangles and circles keep their geometry
        QCOMPARE(s.toolRects.at(i), o.toolRects.at(i));
    // a point is stored as a box around it: the box may differ, its centre not
    auto centre = [](const QByteArray &r) {
        // The casts to a signed type matter because a box may begin left of or above the origin;
        // -5 read as unsigned would be a number above four thousand million. A box at 300 with
        // width 4 gives 302.
        return QPointF(qint32(be32At(r, 0)) + qint32(be32At(r, 8)) / 2.0,
                       qint32(be32At(r, 4)) + qint32(be32At(r, 12)) / 2.0);
    };
    QCOMPARE(centre(s.toolRects.at(0)), centre(o.toolRects.at(0)));
    // the frames are written back unchanged
    QCOMPARE(bodyAfterDisplay(first, pixels), bodyAfterDisplay(original, pixels));

    // opened and saved again, nothing moves any more
    {
        auto window = open(path);
        QVERIFY(window);
        // Read through the second window, so the saved texts are not only in the right place but
        // also understood when the file is loaded.
        QCOMPARE(window->getAnalysisFileInfo()->notes, QString::fromUtf8("炉膛 inspection, north wall"));
        QCOMPARE(window->currentRecord().getEmissivity(), 0.87f);
        window->saveMClicked();
    }
    const QByteArray second = readAll(path);
    const TrailerParts again = parts(second);
    QCOMPARE(again.notesBlock, s.notesBlock);
    // fields 6 to 33 are the colour-scale bar's widget rectangles, laid out
    // anew by the bar of each window; every other field stays put
    for (int field = 1; field <= 47; ++field)
        if (field < 6 || field > 33)
            QVERIFY2(again.fields.at(field - 1) == s.fields.at(field - 1),
                     qPrintable(QStringLiteral("field %1: %2 != %3")
                                    .arg(field)
                                    .arg(again.fields.at(field - 1))
                                    .arg(s.fields.at(field - 1))));
    QCOMPARE(again.toolNames, s.toolNames);
    // All six slots are compared this time, the point and the unused ones too. Its box may change
    // in the first save but has to settle there, or it would wander a little with each one.
    for (int i = 0; i < 6; ++i)
        QVERIFY2(again.toolRects.at(i) == s.toolRects.at(i),
                 qPrintable(QStringLiteral("slot %1: %2 != %3")
                                .arg(i)
                                .arg(QString(again.toolRects.at(i).toHex()), QString(s.toolRects.at(i).toHex()))));
    QCOMPARE(again.qrBlock, s.qrBlock);
    QCOMPARE(again.header, s.header);
    QCOMPARE(again.pairs, s.pairs);
    QCOMPARE(again.voiceFlag, s.voiceFlag);
    QCOMPARE(bodyAfterDisplay(second, pixels), bodyAfterDisplay(first, pixels));
}

void TstTaveloReports::savedFramesFollowEmissivity()
{
    // a save right after a new emissivity writes the frames rescaled for it,
    // together with its text: the file never pairs one with the other's frames
    const Recipe recipe = photoRecipe(4);
    const QString path = writePhoto("emissivity/IMG_0001.jpg", recipe);
    auto window = open(path);
    QVERIFY(window);
    // The save follows at once, with no return to the event loop, so it cannot count on a
    // rescaling that is still waiting for its turn.
    window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->setValue(0.5);
    window->saveMClicked();
    const QByteArray saved = readAll(path);
    // The emissivity is text at bytes 30 to 40 of the header, filled up with zero bytes: the three
    // characters of 0.5 and seven zeros.
    QCOMPARE(parts(saved).header.mid(30, 10), QByteArray("0.5").leftJustified(10, '\0'));
    const QByteArray body = bodyAfterDisplay(saved, recipe.temperatures.size());
    const int hot = (192 / 3) * 256 + 256 / 3;
    quint32 bits = be32At(body, hot * 8);
    float value;
    // The first four bytes of a record are a float stored with the highest byte first. Copying the
    // bits is the permitted way to read them as a float; casting the pointer would break the
    // language's aliasing rules.
    std::memcpy(&value, &bits, 4);
    // The expected value is 80.5 times the square root of 0.87 / 0.5, about 106.19: a lower
    // emissivity means a higher temperature for the same radiation.
    QVERIFY2(qAbs(value - 80.5f * std::sqrt(0.87f) / std::sqrt(0.5f)) < 0.01f, qPrintable(QString::number(value)));
}

void TstTaveloReports::saveAsPhoto()
{
    const QString path = writePhoto("saveas/IMG_0001.jpg", photoRecipe(4));
    const QByteArray before = sha(path);
    auto window = open(path);
    QVERIFY(window);
    QSignalSpy folder(window.get(), &ImgAnalySisTavelo::updateToSaveFileDir);
    QSignalSpy changed(window.get(), &ImgAnalySisTavelo::updateFileImg);
    const QString target = m_files.filePath("saveas/copies/IMG_copy");
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    // The name has no suffix, and the copy is looked for with .jpg added.
    m_dialogs->answerText(target);
    window->toSaveMClicked();
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("保存文件"));
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("KivVestro (*.jpg)"));
    // The dialog is offered the photo's own full path, file name included, and not just its
    // folder.
    QCOMPARE(m_dialogs->questions().at(0).directory, path);
    QCOMPARE(folder.count(), 1);
    QCOMPARE(folder.at(0).at(0).toString(), m_files.filePath("saveas/copies") + "/");
    // A copy does not change the open file, so updateFileImg must stay silent and only the folder
    // of the copy is reported, with a slash at its end.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(sha(path), before);
    QCOMPARE(parts(readAll(target + ".jpg")).qrBlock, parts(readAll(path)).qrBlock);

    // the window stays on its own file: a save goes there
    window->saveMClicked();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toString(), path);
    // Opening the copy needs its four tools measured and its picture shown, which is a stronger
    // test than the file being there.
    auto copy = open(target + ".jpg");
    QVERIFY(copy);
}

void TstTaveloReports::saveToUnwritableFolderReported()
{
    const QString path = writePhoto("readonly/IMG_0001.jpg", photoRecipe(4));
    const QByteArray before = sha(path);
    auto window = open(path);
    QVERIFY(window);
    QSignalSpy folder(window.get(), &ImgAnalySisTavelo::updateToSaveFileDir);
    // tests run as root: a folder that is a file stands in for a read-only one
    const QString blocker = m_files.filePath("readonly/not-a-folder");
    QVERIFY(writeFile(blocker, "x"));
    m_dialogs->answerText(blocker + "/IMG_0002.jpg");
    window->toSaveMClicked();
    // The first question is the file dialog and the second the error message, which must name the
    // target the user chose.
    QCOMPARE(m_dialogs->questions().size(), 2);
    const ScriptedDialogProvider::Question box = m_dialogs->questions().at(1);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("保存"));
    QCOMPARE(box.text, CameraFileError::saveFailed(blocker + "/IMG_0002.jpg", CameraFileError::cannotWrite()));
    QCOMPARE(folder.count(), 0);
    QCOMPARE(sha(path), before);
    QCOMPARE(readAll(blocker), QByteArray("x"));
    // The complete listing, hidden files included, shows that the failed save left no scratch file
    // next to the photo.
    QCOMPARE(QDir(m_files.filePath("readonly")).entryList(QDir::Files | QDir::Hidden),
             QStringList({"IMG_0001.jpg", "not-a-folder"}));
}

void TstTaveloReports::saveOfVanishedFileReported()
{
    const QString path = writePhoto("vanished/IMG_0001.jpg", photoRecipe(4));
    auto window = open(path);
    QVERIFY(window);
    QSignalSpy changed(window.get(), &ImgAnalySisTavelo::updateFileImg);
    // Removed only after loading. The window still has everything it needs to write a file, but
    // must report the loss and not bring the photo back.
    QVERIFY(QFile::remove(path));
    window->saveMClicked();
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("保存"));
    QCOMPARE(m_dialogs->questions().at(0).text, CameraFileError::aboutFile(path, QStringLiteral("文件不存在，保存失败!")));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(QFile::exists(path), false);
}

void TstTaveloReports::saveAsVideoTouchesOnlyTheCopy()
{
    const QString path = m_files.filePath("video/REC_0001.avi");
    QVERIFY(writeFile(path, videoBytes(4)));
    const QByteArray before = sha(path);
    ImgAnalySisTavelo window(nullptr);
    window.setObjectName(QStringLiteral("Tavelo9"));
    QVERIFY(window.loadImageAnalysis(path));
    // The notes carry the window's own object name as their address. They change only what the
    // window holds; the video on disk must stay as it is, as the hash shows later.
    window.updateNotes(QStringLiteral("Tavelo9"), QStringLiteral("new notes"));
    QSignalSpy folder(&window, &ImgAnalySisTavelo::updateToSaveFileDir);

    // an existing destination the dialog did not confirm: asked, and kept
    const QString kept = m_files.filePath("video/out/REC_kept.avi");
    QVERIFY(writeFile(kept, "someone else's video"));
    // The name is given without .avi, so the dialog saw no existing file. Once the suffix is added
    // there is one, and the window has to ask by itself; the answer No must leave it alone.
    m_dialogs->answerText(m_files.filePath("video/out/REC_kept"));
    m_dialogs->answerButton(QMessageBox::No);
    window.toSaveMClicked();
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("另存为"));
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("KivVestro (*.avi)"));
    QCOMPARE(readAll(kept), QByteArray("someone else's video"));
    QCOMPARE(folder.count(), 0);

    const QString copy = m_files.filePath("video/out/REC_copy.avi");
    m_dialogs->answerText(copy);
    window.toSaveMClicked();
    QCOMPARE(folder.count(), 1);
    QCOMPARE(folder.at(0).at(0).toString(), m_files.filePath("video/out") + "/");
    QCOMPARE(sha(path), before);
    const QByteArray written = readAll(copy);
    // Everything before the trailer is copied unchanged, and only the last 4062 bytes may differ
    // between the video and its copy.
    QCOMPARE(written.left(written.size() - TrailerSize), videoBytes(4).left(videoBytes(4).size() - TrailerSize));
    QCOMPARE(parts(written).notesBlock.left(9), QByteArray("new notes"));
    // Both folders are listed, so neither the source folder nor the one with the copy may keep a
    // file left over from the copying.
    QCOMPARE(QDir(m_files.filePath("video")).entryList(QDir::Files), QStringList{"REC_0001.avi"});
    QCOMPARE(QDir(m_files.filePath("video/out")).entryList(QDir::Files),
             QStringList({"REC_copy.avi", "REC_kept.avi"}));

    // the video vanished: nothing is asked for a name
    QVERIFY(QFile::remove(path));
    // Drops the earlier questions, so that the single one expected now can only be the error
    // message. A file dialog before it would make two.
    m_dialogs->clear();
    window.toSaveMClicked();
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).icon, QMessageBox::Critical);
    QCOMPARE(m_dialogs->questions().at(0).text, CameraFileError::aboutFile(path, QStringLiteral("文件不存在，保存失败!")));
}

void TstTaveloReports::uniformFrameSaves()
{
    // one temperature everywhere, interval scale mode: the colour bar has
    // an empty range and the picture is still written
    Recipe recipe = photoRecipe(4);
    // Temperatures and raw values are both made uniform, so no part of the frame still has a range
    // that the colour bar could be built from.
    recipe.temperatures.fill(25.0f);
    recipe.raw.fill(8000);
    const QString path = writePhoto("uniform/IMG_0001.jpg", recipe);
    auto window = open(path);
    QVERIFY(window);
    QCOMPARE(window->currentRecord().getScaleMode(), 4);
    // Called directly and not through the click handler, so the result of the save can be checked
    // as such.
    QVERIFY(window->saveImgFile(path));
    QCOMPARE(m_dialogs->questions().size(), 0);
    QImage saved;
    QVERIFY(saved.loadFromData(readAll(path), "JPG"));
    // The saved display picture is 640 x 480, larger than the 256 x 192 one in the recipe, so it
    // was drawn anew and not carried over.
    QCOMPARE(saved.size(), QSize(640, 480));
    auto reopened = open(path);
    QVERIFY(reopened);
}

void TstTaveloReports::saveKeepsVisibleBytesAndStoredPlaces()
{
    // a point tool centred 8 scene units from the left edge, closer than the
    // margin a point placed by hand keeps
    Recipe recipe = photoRecipe(4);
    recipe.trailer.tools[0].name = "P1";
    // The centre is -5 + 26 / 2 = 8. A window that moved the point to the margin on loading would
    // write another rectangle back.
    recipe.trailer.tools[0].rect = {-5, 100, 26, 26};
    const QString path = writePhoto("keep/IMG_0001.jpg", recipe);
    const QByteArray slotBefore = parts(readAll(path)).toolRects.at(0);
    // Three rounds of opening and saving, each with a new window, so that even a small shift on
    // each pass would add up and show.
    for (int save = 0; save < 3; ++save) {
        auto window = open(path);
        QVERIFY(window);
        QVERIFY(window->saveImgFile(path));
    }
    const QByteArray written = readAll(path);
    // The zero byte is part of the comparison: the name ends after two characters, with nothing
    // left behind it from an older name.
    QCOMPARE(parts(written).toolNames.at(0).left(3), QByteArray("P1\0", 3));
    QCOMPARE(parts(written).toolRects.at(0).toHex(), slotBefore.toHex());
    // the visible picture is stored as it came, never encoded again
    const int n = 256 * 192;
    // From the end backwards come the trailer, the pixel records of eight bytes each and then four
    // bytes with the length of the visible JPEG, whose bytes lie directly before that length.
    const int copyAt = written.size() - TrailerSize - n * 8 - 4;
    QCOMPARE(be32At(written, copyAt), quint32(recipe.visibleJpeg.size()));
    QVERIFY(written.mid(copyAt - recipe.visibleJpeg.size(), recipe.visibleJpeg.size()) == recipe.visibleJpeg);
}

QTEST_MAIN(TstTaveloReports)
#include "tst_taveloreports.moc"
