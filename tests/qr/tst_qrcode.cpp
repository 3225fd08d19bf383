#include "cf.h"
#include "exportnotice.h"
#include "qrcodedialog.h"
#include "qrcodepdfwriter.h"
#include "qrcodeshowwidget.h"
#include "qrcodewidget.h"
#include "qrsymbol.h"
#include "scripteddialogprovider.h"
#include "trashcontents.h"
#include "trywait.h"

#include <atomicfilewriter.h>
#include <filedoor.h>

#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// The message of an export that could not write path.
QString notExported(const QString &path)
{
    return QStringLiteral("无法导出 %1\n无法写入文件").arg(path);
}

// Texts of several kinds and sizes; the last needs a large symbol version.
void addTextRows()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short ascii") << QStringLiteral("KIV-0001");
    QTest::newRow("link") << QStringLiteral("https://example.com/inspection?site=12&panel=A-7");
    QTest::newRow("chinese") << QStringLiteral("配电柜 3 号 接线端子过热，温度 86.4℃");
    QTest::newRow("long text") << QString(QStringLiteral("Transformer T2 bushing B, inspected. ")).repeated(16);
}

struct DarkBox
{
    QRect box;  // bounding box of the dark pixels
    bool ok = false;
};

DarkBox darkBox(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    DarkBox result;
    result.ok = right >= 0;
    result.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return result;
}
} // namespace

class TestQrCode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void symbolVersionFollowsText_data();
    void symbolVersionFollowsText();
    void widgetDrawsCellsInsideFrame();

    void exportedPictureKeepsQuietZoneAndDecodes_data();
    void exportedPictureKeepsQuietZoneAndDecodes();
    void tooSmallPictureIsRefused();

    void panelLaysOutSymbolAndText();
    void panelWithoutTextCentresEditButton();
    void panelShowsLongTextElidedAndPlain();
    void panelEditAcceptsAndCancels();
    void panelPdfDecodes_data();
    void panelPdfDecodes();
    void panelExportFailuresAreReported_data();
    void panelExportFailuresAreReported();
    void panelWithoutTextDoesNotExport();
    void exportWithoutSuffixGetsPdf_data();
    void exportWithoutSuffixGetsPdf();
    void exportOverAFileKeepsItInTheTrash_data();
    void exportOverAFileKeepsItInTheTrash();

    void dialogKeepsAtMostThousandBytes_data();
    void dialogKeepsAtMostThousandBytes();
    void dialogPdfDecodesAndContinuesOnNextPage();
    void dialogExportFailuresAreReported_data();
    void dialogExportFailuresAreReported();
    void dialogSplitsTextInLinesOfThirty_data();
    void dialogSplitsTextInLinesOfThirty();

private:
    // Decodes the picture with zbarimg; a null string when nothing decodes.
    QString decode(const QImage &image);
    QImage renderPdfPage(const QString &path, int page, int *pageCount = nullptr);

    QTemporaryDir m_dir;
    QString m_zbar;
    int m_files = 0;
};

void TestQrCode::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // the trash a replaced file goes to is the test's own
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("home"))));
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    CF::setStoreFilePath(m_dir.filePath(QStringLiteral("settings.ini")));
    m_zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
}

void TestQrCode::init()
{
    CF::SRTE_PDFPath(m_dir.path());
}

QString TestQrCode::decode(const QImage &image)
{
    const QString file = m_dir.filePath(QStringLiteral("decode%1.png").arg(++m_files));
    if (!image.save(file))
        return QString();
    QProcess zbar;
    zbar.start(m_zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    if (!zbar.waitForFinished(TestLimit::ms()) || zbar.exitCode() != 0)
        return QString();
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QImage TestQrCode::renderPdfPage(const QString &path, int page, int *pageCount)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::NoError)
        return QImage();
    if (pageCount)
        *pageCount = document.pageCount();
    // At the export's own resolution the symbol's cells are whole pixels.
    const QSizeF points = document.pageSize(page);
    const QSize size = (points * 110.0 / 72.0).toSize();
    QImage image = document.render(page, size);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

void TestQrCode::symbolVersionFollowsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modules");
    QTest::newRow("short text still version 2") << QStringLiteral("A") << 25;
    QTest::newRow("100 bytes at level H") << QString(100, QLatin1Char('x')) << 57;  // version 10
    QTest::newRow("empty text gives none") << QString() << 0;
    QTest::newRow("too long for level H") << QString(1300, QLatin1Char('x')) << 0;
}

void TestQrCode::symbolVersionFollowsText()
{
    QFETCH(QString, text);
    QFETCH(int, modules);
    const QrSymbol symbol = QrSymbol::encode(text);
    QCOMPARE(symbol.width(), modules);
    QCOMPARE(symbol.isNull(), modules == 0);
    if (modules)
        QCOMPARE(symbol.version(), (modules - 17) / 4);
}

void TestQrCode::widgetDrawsCellsInsideFrame()
{
    QrCodeWidget widget;
    widget.resize(152, 152);
    widget.setQrCode(QStringLiteral("KIV-0001"));
    QCOMPARE(widget.symbol().width(), 25);
    const QImage image = widget.grab().toImage();
    // Cells of 148 / 25 = 5 pixels from 13 pixels in; the finder pattern is
    // 7 dark modules across, then a light separator.
    QCOMPARE(QColor(image.pixel(13, 13)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(12, 13)), QColor(246, 247, 252));
    QCOMPARE(QColor(image.pixel(13 + 7 * 5 - 1, 13)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(13 + 7 * 5, 13)), QColor(246, 247, 252));
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(226, 226, 226));

    widget.setQrCode(QString());
    const QImage empty = widget.grab().toImage();
    QCOMPARE(QColor(empty.pixel(13, 13)), QColor(246, 247, 252));
    QVERIFY(widget.toImage(400).isNull());
}

void TestQrCode::exportedPictureKeepsQuietZoneAndDecodes_data()
{
    addTextRows();
}

void TestQrCode::exportedPictureKeepsQuietZoneAndDecodes()
{
    QFETCH(QString, text);
    QrCodeWidget widget;
    widget.setQrCode(text);
    const int modules = widget.symbol().width();
    QVERIFY(modules > 0);
    for (int size : {400, 25 * 8 + 3, modules + 8}) {
        const QImage image = widget.toImage(size);
        QCOMPARE(image.size(), QSize(size, size));
        const DarkBox dark = darkBox(image);
        QVERIFY(dark.ok);
        // The whole symbol: every module a whole square cell.
        QCOMPARE(dark.box.width() % modules, 0);
        QCOMPARE(dark.box.width(), dark.box.height());
        const int cell = dark.box.width() / modules;
        QVERIFY(cell >= 1);
        const int margin = qMin(qMin(dark.box.left(), dark.box.top()),
                                qMin(size - 1 - dark.box.right(), size - 1 - dark.box.bottom()));
        QVERIFY2(margin >= QrSymbol::QuietZoneModules * cell,
                 qPrintable(QStringLiteral("size %1: margin %2 px, cell %3 px").arg(size).arg(margin).arg(cell)));
        if (size == modules + 8)
            break;  // one pixel per module: too small for a reader, checked for the layout only
    }
    if (m_zbar.isEmpty())
        QSKIP("zbarimg (zbar-tools) is not installed");
    QCOMPARE(decode(widget.toImage(400)), text);
}

void TestQrCode::tooSmallPictureIsRefused()
{
    const QrSymbol symbol = QrSymbol::encode(QStringLiteral("KIV-0001"));
    QVERIFY(symbol.toImage(25 + 8 - 1).isNull());
    QVERIFY(!symbol.toImage(25 + 8).isNull());
}

void TestQrCode::panelLaysOutSymbolAndText()
{
    QrCodeShowWidget panel;
    panel.resize(255, 240);
    panel.setQrCodeValue(QStringLiteral("A1"));
    auto *symbol = panel.findChild<QrCodeWidget *>(QStringLiteral("qrcodeW"));
    auto *label = panel.findChild<QLabel *>(QStringLiteral("qrCodeValue"));
    auto *edit = panel.findChild<QToolButton *>(QStringLiteral("editQrBtn"));
    auto *title = panel.findChild<QWidget *>(QStringLiteral("titleW"));
    QVERIFY(symbol && label && edit && title);
    // S = min(255 - 40, 240 - (10 + 10 + 25 + 25)) = 170, held to 152.
    QCOMPARE(symbol->geometry(), QRect(42, 35, 152, 152));
    QCOMPARE(title->pos(), QPoint((255 - 90) / 2, 10));
    QCOMPARE(label->text(), QStringLiteral("A1"));
    // Label and button form one group, tw + 32 wide, centred.
    const int tw = label->width();
    QCOMPARE(label->x(), 255 / 2 - (tw + 32) / 2);
    QCOMPARE(edit->geometry(), QRect(label->x() + tw + 6, label->y(), 26, 26));
    QCOMPARE(label->y(), 205);
}

void TestQrCode::panelWithoutTextCentresEditButton()
{
    QrCodeShowWidget panel;
    panel.resize(255, 240);
    panel.setQrCodeValue(QString());
    auto *edit = panel.findChild<QToolButton *>(QStringLiteral("editQrBtn"));
    auto *label = panel.findChild<QLabel *>(QStringLiteral("qrCodeValue"));
    QCOMPARE(edit->geometry(), QRect(255 / 2 - 13, 205, 26, 26));
    QCOMPARE(label->text(), QString());
    QVERIFY(panel.findChild<QrCodeWidget *>(QStringLiteral("qrcodeW"))->symbol().isNull());
}

void TestQrCode::panelShowsLongTextElidedAndPlain()
{
    QrCodeShowWidget panel;
    panel.resize(200, 240);
    const QString text = QStringLiteral("<b>bold</b> ") + QString(80, QLatin1Char('w'));
    panel.setQrCodeValue(text);
    auto *label = panel.findChild<QLabel *>(QStringLiteral("qrCodeValue"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->text().contains(QChar(0x2026)));
    QVERIFY(label->text().startsWith(QStringLiteral("<b>")));
    QVERIFY(label->width() <= 200 - 46);
}

void TestQrCode::panelEditAcceptsAndCancels()
{
    ScriptedDialogProvider dialogs;
    QrCodeShowWidget panel;
    panel.resize(255, 240);
    panel.setQrCodeValue(QStringLiteral("old"));
    QSignalSpy updated(&panel, &QrCodeShowWidget::updateQrCodeValue);
    auto *edit = panel.findChild<QToolButton *>(QStringLiteral("editQrBtn"));

    dialogs.answerCancel();
    edit->click();
    QCOMPARE(updated.count(), 0);
    QCOMPARE(dialogs.questions().at(0).title, QStringLiteral("二维码"));
    QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("请输入:"));
    QCOMPARE(dialogs.questions().at(0).value.toString(), QStringLiteral("old"));

    dialogs.answerText(QStringLiteral("new"));
    edit->click();
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toString(), QStringLiteral("new"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("qrCodeValue"))->text(), QStringLiteral("new"));

    // An empty text is accepted too and leaves no symbol.
    dialogs.answerText(QString(""));
    edit->click();
    QCOMPARE(updated.count(), 2);
    QCOMPARE(updated.at(1).at(0).toString(), QString());
    QVERIFY(panel.findChild<QrCodeWidget *>(QStringLiteral("qrcodeW"))->symbol().isNull());
}

void TestQrCode::panelPdfDecodes_data()
{
    addTextRows();
}

void TestQrCode::panelPdfDecodes()
{
    QFETCH(QString, text);
    ScriptedDialogProvider dialogs;
    QrCodeShowWidget panel;
    panel.setQrCodeValue(text);
    const QString path = m_dir.filePath(QStringLiteral("panel%1.PDF").arg(++m_files));
    dialogs.answerText(path);
    panel.findChild<QToolButton *>(QStringLiteral("exportBtn"))->click();

    QCOMPARE(dialogs.questions().size(), 1);  // the file dialog, no message
    QCOMPARE(dialogs.questions().at(0).kind, ScriptedDialogProvider::Kind::SaveFileName);
    QCOMPARE(dialogs.questions().at(0).title, QStringLiteral("导出二维码"));
    QCOMPARE(dialogs.questions().at(0).directory, m_dir.path());
    QCOMPARE(dialogs.questions().at(0).filter, QStringLiteral("(*.pdf)"));
    // the written file is named in a toast
    QCOMPARE(ExportNotice::lastMessage(), QStringLiteral("已导出：") + QFileInfo(path).fileName());

    int pages = 0;
    const QImage page = renderPdfPage(path, 0, &pages);
    QVERIFY(!page.isNull());
    QCOMPARE(pages, 1);
    if (m_zbar.isEmpty())
        QSKIP("zbarimg (zbar-tools) is not installed");
    QCOMPARE(decode(page), text);
}

void TestQrCode::panelExportFailuresAreReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder missing") << QStringLiteral("KIV-0001") << QStringLiteral("missing/panel.PDF")
                                    << notExported(m_dir.filePath(QStringLiteral("missing/panel.PDF")));
    QTest::newRow("text without symbol") << QString(1300, QLatin1Char('x')) << QStringLiteral("nosymbol.PDF")
                                         << QStringLiteral("导出失败，请重试!");
}

void TestQrCode::panelExportFailuresAreReported()
{
    QFETCH(QString, text);
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    ScriptedDialogProvider dialogs;
    QrCodeShowWidget panel;
    panel.setQrCodeValue(text);
    const QString path = m_dir.filePath(fileName);
    dialogs.answerText(path);
    dialogs.answerButton(QMessageBox::Ok);
    panel.findChild<QToolButton *>(QStringLiteral("exportBtn"))->click();

    QCOMPARE(dialogs.questions().size(), 2);
    const auto box = dialogs.questions().at(1);
    QCOMPARE(box.kind, ScriptedDialogProvider::Kind::MessageBox);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("导出二维码"));
    QCOMPARE(box.text, message);
    QVERIFY(!QFile::exists(path));
}

void TestQrCode::exportWithoutSuffixGetsPdf_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "plain" << "plain.pdf";
    QTest::newRow("upper case kept") << "upper.PDF" << "upper.PDF";
    QTest::newRow("another suffix typed") << "note.txt" << "note.txt";
}

void TestQrCode::exportWithoutSuffixGetsPdf()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QCOMPARE(QrCodePdfWriter::withPdfSuffix(typed), written);
    QTemporaryDir dir;
    ScriptedDialogProvider dialogs;
    QrCodeShowWidget panel;
    panel.setQrCodeValue(QStringLiteral("KIV-0001"));
    dialogs.answerText(dir.filePath(typed));
    panel.findChild<QToolButton *>(QStringLiteral("exportBtn"))->click();
    QVERIFY(QFileInfo::exists(dir.filePath(written)));
    QCOMPARE(QFileInfo::exists(dir.filePath(typed)), typed == written);

    // a name that only now names an existing file is replaced only when agreed
    if (typed != written) {
        const QByteArray before = [&] { QFile f(dir.filePath(written)); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        panel.setQrCodeValue(QStringLiteral("KIV-0002"));
        dialogs.answerText(dir.filePath(typed));
        dialogs.answerButton(QMessageBox::No);
        panel.findChild<QToolButton *>(QStringLiteral("exportBtn"))->click();
        QCOMPARE(dialogs.questions().last().text, QStringLiteral("文件已存在，是否覆盖?"));
        QFile f(dir.filePath(written));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
}

void TestQrCode::exportOverAFileKeepsItInTheTrash_data()
{
    QTest::addColumn<QString>("failure");  // empty: the export replaces the file
    QTest::newRow("replaced") << QString();
    QTest::newRow("write fails") << QStringLiteral("write");
    QTest::newRow("the trash refuses the old file") << QStringLiteral("trash");
}

void TestQrCode::exportOverAFileKeepsItInTheTrash()
{
    QFETCH(QString, failure);
    const bool fails = !failure.isEmpty();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("code.pdf"));
    const QByteArray old("the user's earlier file");
    QVERIFY(writeBytes(target, old));
    const QMap<QString, QByteArray> before = trashContents();
    if (failure == QLatin1String("write"))
        AtomicFileWriter::setCommitFilter([target](const QString &t) { return t != target; });
    if (failure == QLatin1String("trash"))
        FileDoor::setTrashRefusal([](const QString &) { return true; });
    ScriptedDialogProvider dialogs;
    QrCodeShowWidget panel;
    panel.setQrCodeValue(QStringLiteral("KIV-0003"));
    // the file dialog confirmed the name as typed
    dialogs.answerText(target);
    if (fails)
        dialogs.answerButton(QMessageBox::Ok);
    panel.findChild<QToolButton *>(QStringLiteral("exportBtn"))->click();
    AtomicFileWriter::setCommitFilter({});
    FileDoor::setTrashRefusal({});
    const QMap<QString, QByteArray> trashed = trashedSince(before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("code.pdf")});
    if (fails) {
        QCOMPARE(readBytes(target), old);
        QCOMPARE(trashed.keys(), QStringList());
        // the message says which file was not written, and why
        QCOMPARE(dialogs.questions().size(), 2);
        QCOMPARE(dialogs.questions().at(1).text,
                 failure == QLatin1String("trash")
                     ? QStringLiteral("无法导出 %1\n无法将 %1 移到回收站，未替换任何文件").arg(target)
                     : notExported(target));
        return;
    }
    // the new file is a whole PDF
    const QByteArray now = readBytes(target);
    QVERIFY(now.startsWith("%PDF"));
    QVERIFY(now.trimmed().endsWith("%%EOF"));
    QCOMPARE(trashed.keys(), QStringList{target});
    QCOMPARE(trashed.value(target), old);
}

void TestQrCode::panelWithoutTextDoesNotExport()
{
    ScriptedDialogProvider dialogs;
    QrCodeShowWidget panel;
    panel.setQrCodeValue(QString());
    panel.findChild<QToolButton *>(QStringLiteral("exportBtn"))->click();
    QCOMPARE(dialogs.questions().size(), 0);
}

void TestQrCode::dialogKeepsAtMostThousandBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    const QString ascii(1000, QLatin1Char('a'));
    QTest::newRow("exactly 1000 bytes") << ascii << ascii;
    QTest::newRow("1001 ascii bytes") << ascii + QLatin1Char('b') << ascii;
    const QString han = QString(333, QChar(0x4e2d));  // 999 bytes
    QTest::newRow("3-byte character straddling") << han + QChar(0x4e2d) << han;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // 4 bytes, a surrogate pair
    QTest::newRow("surrogate pair straddling") << QString(998, QLatin1Char('a')) + emoji
                                               << QString(998, QLatin1Char('a'));
    QTest::newRow("surrogate pair fitting") << QString(996, QLatin1Char('a')) + emoji + QLatin1Char('z')
                                            << QString(996, QLatin1Char('a')) + emoji;
}

void TestQrCode::dialogKeepsAtMostThousandBytes()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QrCodeDialog dialog;
    dialog.setInitQrCode(text);
    QCOMPARE(dialog.getQrCode(), kept);
    QVERIFY(dialog.getQrCode().toUtf8().size() <= QrCodeDialog::MaxTextBytes);
    auto *symbol = dialog.findChild<QrCodeWidget *>(QStringLiteral("qrCodeWidget"));
    QCOMPARE(symbol->symbol().width(), QrSymbol::encode(kept).width());
    QVERIFY(!symbol->symbol().isNull());

    // Typing at the end of a full editor adds nothing.
    auto *editor = dialog.findChild<QPlainTextEdit *>(QStringLiteral("qrCodeStr"));
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, QStringLiteral("zz"));
    QVERIFY(dialog.getQrCode().toUtf8().size() <= QrCodeDialog::MaxTextBytes);
}

void TestQrCode::dialogPdfDecodesAndContinuesOnNextPage()
{
    ScriptedDialogProvider dialogs;
    QrCodeDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("QrCode"));
    // 40 lines of 30 characters: 19 fit below the symbol, the rest go on.
    const QString text = QString(QStringLiteral("Panel-7 feeder, phase L2: ok. ")).repeated(40).left(990);
    dialog.setInitQrCode(text);
    const QString path = m_dir.filePath(QStringLiteral("dialog.PDF"));
    dialogs.answerText(path);
    dialog.findChild<QPushButton *>(QStringLiteral("exportBtn"))->click();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(ExportNotice::lastMessage(), QStringLiteral("已导出：dialog.PDF"));

    int pages = 0;
    const QImage page = renderPdfPage(path, 0, &pages);
    QVERIFY(!page.isNull());
    QCOMPARE(pages, 2);
    if (m_zbar.isEmpty())
        QSKIP("zbarimg (zbar-tools) is not installed");
    QCOMPARE(decode(page), text);
}

void TestQrCode::dialogExportFailuresAreReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");  // empty: the file dialog is cancelled
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty text") << QString() << QString() << 1 << QStringLiteral("导出二维码不能为空!");
    QTest::newRow("no file chosen") << QStringLiteral("A1") << QString() << 2 << QStringLiteral("请选择正确路径!");
    QTest::newRow("folder missing") << QStringLiteral("A1") << QStringLiteral("missing/dialog.PDF") << 2
                                    << notExported(m_dir.filePath(QStringLiteral("missing/dialog.PDF")));
}

void TestQrCode::dialogExportFailuresAreReported()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(int, questions);
    QFETCH(QString, message);
    ScriptedDialogProvider dialogs;
    QrCodeDialog dialog;
    dialog.setInitQrCode(text);
    if (questions == 2) {
        if (answer.isEmpty())
            dialogs.answerCancel();
        else
            dialogs.answerText(m_dir.filePath(answer));
    }
    dialogs.answerButton(QMessageBox::Ok);
    dialog.findChild<QPushButton *>(QStringLiteral("exportBtn"))->click();
    QCOMPARE(dialogs.questions().size(), questions);
    const auto box = dialogs.questions().constLast();
    QCOMPARE(box.kind, ScriptedDialogProvider::Kind::MessageBox);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("导出二维码"));
    QCOMPARE(box.text, message);
}

void TestQrCode::dialogSplitsTextInLinesOfThirty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("lengths");
    QTest::newRow("29 characters, one line") << QString(29, QLatin1Char('a')) << QList<int>{29};
    QTest::newRow("30 characters") << QString(30, QLatin1Char('a')) << QList<int>{30};
    QTest::newRow("65 characters") << QString(65, QLatin1Char('a')) << QList<int>{30, 30, 5};
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("pair across the break") << QString(29, QLatin1Char('a')) + emoji + QLatin1Char('b')
                                           << QList<int>{29, 3};
}

void TestQrCode::dialogSplitsTextInLinesOfThirty()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, lengths);
    const QStringList lines = QrCodePdfWriter::splitLines(text);
    QList<int> got;
    for (const QString &line : lines)
        got.append(line.length());
    QCOMPARE(got, lengths);
    QCOMPARE(lines.join(QString()), text);
}

QTEST_MAIN(TestQrCode)
#include "tst_qrcode.moc"
