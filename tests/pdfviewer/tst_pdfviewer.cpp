/*
 * Tests the PDF viewer widget mostly on documents written here, whose pages measure a known number
 * of pixels at scale 1.0, so positions, sizes and render counts can be worked out by hand. The
 * cases load a file, zoom through delScaled() or a wheel event, scroll, and compare the page
 * labels and counters with those sums. Others load something unreadable after a good document and
 * expect an empty viewer. The generated files lie in one temporary folder and are reused between
 * tests by name. The last case opens the documents that ship with the program.
 */
#include "settings/pdfscrollarea.h"
#include "settings/pdfwidget.h"
#include "settings/settingdialog.h"
#include "trywait.h"

#include "messagecatcher.h"
#include "pipewatch.h"

#include <QtTest>

#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace {

// Writes a PDF whose pages have the given sizes in points (1/72 inch), so a
// page shown at scale 1.0 is exactly that many pixels.
bool writePdf(const QString &path, const QList<QSize> &pageSizes)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The first page takes its size when the painter begins, so it is set before that. ExactMatch
    // prevents snapping to a similar standard size.
    writer.setPageSize(QPageSize(QSizeF(pageSizes.first()), QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 0; i < pageSizes.size(); ++i) {
        // A new size applies from the next page on, so it has to be set before newPage().
        if (i > 0) {
            writer.setPageSize(QPageSize(QSizeF(pageSizes.at(i)), QPageSize::Point, QString(),
                                         QPageSize::ExactMatch));
            writer.newPage();
        }
        painter.fillRect(QRect(10, 10, 40, 40), Qt::black);
        painter.drawText(QPoint(60, 40), QString::number(i + 1));
    }
    // Ending the painter completes the file, so its result tells whether the PDF was written.
    return painter.end();
}

QList<QSize> uniformPages(int count, QSize size = QSize(200, 300))
{
    QList<QSize> pages;
    for (int i = 0; i < count; ++i)
        pages << size;
    return pages;
}

// Counts the labels in the widget tree and not in the viewer's own list, so labels left over from
// an earlier document show up.
int directLabelCount(const QWidget *content)
{
    return content->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size();
}

// Sends a wheel turn to the middle of the target. delta is an angle in eighths of a degree, so 120
// is the usual notch of 15 degrees; the pixel delta stays empty.
void sendWheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF pos(target->width() / 2, target->height() / 2);
    QWheelEvent event(pos, target->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestPdfViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loadShowsEveryPageAtItsOwnSize();
    void zoomSteps_data();
    void zoomSteps();
    void ctrlWheelZoomsOtherWheelsScroll_data();
    void ctrlWheelZoomsOtherWheelsScroll();
    void zoomKeepsEachPageAtItsOwnSize();
    void zoomRendersOnlyPagesNearTheView();
    void reloadRebuildsAtScaleOne();
    void badFileAfterValidOneLeavesAnEmptyViewer_data();
    void badFileAfterValidOneLeavesAnEmptyViewer();
    void pipesAndDevicesAreNeverOpened_data();
    void pipesAndDevicesAreNeverOpened();
    void shippedDocumentsOpen_data();
    void shippedDocumentsOpen();

private:
    // Returns the path of the named PDF and writes it on first use only. A later call with the
    // same name ignores pages, so a name must always go with the same sizes.
    QString pdf(const QString &name, const QList<QSize> &pages);
    QTemporaryDir m_dir;
};

void TestPdfViewer::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestPdfViewer::pdf(const QString &name, const QList<QSize> &pages)
{
    const QString path = m_dir.filePath(name);
    if (!QFileInfo::exists(path))
        writePdf(path, pages);
    return path;
}

void TestPdfViewer::loadShowsEveryPageAtItsOwnSize()
{
    PdfWidget viewer;
    viewer.loadPdf(pdf("mixed.pdf", {QSize(200, 300), QSize(300, 200), QSize(250, 400)}));

    QCOMPARE(viewer.pageCount(), 3);
    QCOMPARE(viewer.zoomFactor(), 1.0);
    // Loading renders every page once, whether it is in view or not.
    QCOMPARE(viewer.renderCount(), 3);
    QCOMPARE(viewer.renderedFlags(), QVector<bool>({true, true, true}));
    // This is the size of the third page, not the largest width, which is 300.
    QCOMPARE(viewer.basePageSize(), QSize(250, 400));
    // As wide as the widest page and as high as all pages together: 300 + 200 + 400 = 900.
    QCOMPARE(viewer.contentWidget()->size(), QSize(300, 900));

    const QVector<QLabel *> labels = viewer.pageLabels();
    QCOMPARE(labels.size(), 3);
    // Pages are centred in the width of 300, so the left edges are (300 - 200) / 2 = 50, 0 and
    // (300 - 250) / 2 = 25. Each page starts where the one before it ends.
    QCOMPARE(labels[0]->geometry(), QRect(50, 0, 200, 300));
    QCOMPARE(labels[1]->geometry(), QRect(0, 300, 300, 200));
    QCOMPARE(labels[2]->geometry(), QRect(25, 500, 250, 400));
    QCOMPARE(labels[1]->pixmap(Qt::ReturnByValue).size(), QSize(300, 200));
    QCOMPARE(directLabelCount(viewer.contentWidget()), 3);
}

void TestPdfViewer::zoomSteps_data()
{
    // The list holds the counts passed to delScaled(). The sign alone picks the direction, a step
    // is 0.5, and the factor stays between 1.0 and 2.0.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<double>("factor");
    QTest::newRow("one step in") << QList<int>{15} << 1.5;
    QTest::newRow("two steps in reach the top") << QList<int>{15, 15} << 2.0;
    QTest::newRow("a step past the top keeps 2.0") << QList<int>{15, 15, 15} << 2.0;
    QTest::newRow("a step out at the bottom keeps 1.0") << QList<int>{-15} << 1.0;
    // Only a count above zero zooms in: 15 leads to 1.5, and the 0 then takes it back to 1.0.
    QTest::newRow("a zero count steps out") << QList<int>{15, 0} << 1.0;
    QTest::newRow("in, in, out") << QList<int>{15, 15, -15} << 1.5;
}

void TestPdfViewer::zoomSteps()
{
    QFETCH(QList<int>, steps);
    QFETCH(double, factor);

    PdfWidget viewer;
    viewer.loadPdf(pdf("uniform4.pdf", uniformPages(4)));
    for (int step : steps)
        viewer.delScaled(step);

    QCOMPARE(viewer.zoomFactor(), factor);
    const QSize page(int(200 * factor), int(300 * factor));
    QCOMPARE(viewer.currentPageSize(), page);
    QCOMPARE(viewer.contentWidget()->size(), QSize(page.width(), 4 * page.height()));
    // The pages follow each other without a gap; at 1.5 their tops are 0, 450, 900 and 1350.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(viewer.pageLabels().at(i)->geometry(), QRect(QPoint(0, i * page.height()), page));
}

void TestPdfViewer::ctrlWheelZoomsOtherWheelsScroll_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("factor");
    QTest::newRow("Ctrl, forward") << 120 << int(Qt::ControlModifier) << 1.5;
    QTest::newRow("Ctrl, backward at the bottom") << -120 << int(Qt::ControlModifier) << 1.0;
    // Ctrl has to be the only modifier. With Shift added, the wheel must not zoom.
    QTest::newRow("Ctrl and Shift") << 120 << int(Qt::ControlModifier | Qt::ShiftModifier) << 1.0;
    QTest::newRow("no modifier") << 120 << int(Qt::NoModifier) << 1.0;
}

void TestPdfViewer::ctrlWheelZoomsOtherWheelsScroll()
{
    QFETCH(int, delta);
    QFETCH(int, modifiers);
    QFETCH(double, factor);

    PdfWidget viewer;
    viewer.resize(300, 300);
    viewer.loadPdf(pdf("uniform4.pdf", uniformPages(4)));
    QSignalSpy steps(viewer.scrollArea(), &PdfScrollArea::wheelSrollNum);

    // A scroll area receives its wheel events through the viewport.
    sendWheel(viewer.scrollArea()->viewport(), delta, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(viewer.zoomFactor(), factor);
    if (modifiers == int(Qt::ControlModifier)) {
        QCOMPARE(steps.size(), 1);
        // The signal carries whole degrees: 120 / 8 = 15 and -120 / 8 = -15. It is also sent when
        // the zoom is already at its limit, as in the backward row.
        QCOMPARE(steps.at(0).at(0).toInt(), delta / 8);
    } else {
        QCOMPARE(steps.size(), 0);
    }
}

void TestPdfViewer::zoomKeepsEachPageAtItsOwnSize()
{
    PdfWidget viewer;
    viewer.loadPdf(pdf("mixed.pdf", {QSize(200, 300), QSize(300, 200), QSize(250, 400)}));
    viewer.delScaled(15);
    viewer.delScaled(15);

    QCOMPARE(viewer.zoomFactor(), 2.0);
    // Twice the size at scale 1.0, which was 300 by 900.
    QCOMPARE(viewer.contentWidget()->size(), QSize(600, 1800));
    const QVector<QLabel *> labels = viewer.pageLabels();
    // The margins are worked out again for the width of 600: (600 - 400) / 2 = 100 here and (600 -
    // 500) / 2 = 50 for the third page, whose top is 600 + 400 = 1000.
    QCOMPARE(labels[0]->geometry(), QRect(100, 0, 400, 600));
    QCOMPARE(labels[1]->geometry(), QRect(0, 600, 600, 400));
    QCOMPARE(labels[2]->geometry(), QRect(50, 1000, 500, 800));
    // Pages near the view were rendered at the new factor, at their own size.
    QCOMPARE(labels[0]->pixmap(Qt::ReturnByValue).size(), QSize(400, 600));
}

void TestPdfViewer::zoomRendersOnlyPagesNearTheView()
{
    PdfWidget viewer;
    // Which pages count as near depends on the real geometry, so the viewer gets a fixed size and
    // is shown before loading.
    viewer.resize(400, 400);
    viewer.show();
    QVERIFY(TestLimit::windowExposed(&viewer));
    viewer.loadPdf(pdf("uniform20.pdf", uniformPages(20)));
    QCOMPARE(viewer.renderCount(), 20);

    // Page height 450 at 1.5: from the top, pages whose top lies in [0, 450].
    viewer.delScaled(15);
    // The 20 renders from loading plus pages 0 and 1, whose tops are 0 and 450. Page 2 starts at
    // 900 and is left out.
    QCOMPARE(viewer.renderCount(), 22);
    QVector<bool> expected(20, false);
    expected[0] = expected[1] = true;
    QCOMPARE(viewer.renderedFlags(), expected);
    // A page that is not near keeps its picture from scale 1.0 until it is scrolled close.
    QCOMPARE(viewer.pageLabels().at(2)->pixmap(Qt::ReturnByValue).size(), QSize(200, 300));

    // Scrolling to page 4 renders the pages whose top lies in [0, 1800 + 5 * 450].
    QScrollBar *bar = viewer.scrollArea()->verticalScrollBar();
    // The scroll range must already cover the zoomed height of 9000, or setValue() below would be
    // cut to the old range.
    QCOMPARE(bar->maximum() + bar->pageStep(), 20 * 450);
    bar->setValue(1800);
    // Tops up to 4050 belong to pages 0 to 9. Two of these ten were done before, so eight are
    // added: 22 + 8 = 30.
    QCOMPARE(viewer.renderCount(), 30);
    for (int i = 0; i < 20; ++i)
        expected[i] = i <= 9;
    QCOMPARE(viewer.renderedFlags(), expected);
    QCOMPARE(viewer.pageLabels().at(9)->pixmap(Qt::ReturnByValue).size(), QSize(300, 450));

    // Each page is rendered once per factor: going back renders nothing.
    bar->setValue(0);
    bar->setValue(1800);
    QCOMPARE(viewer.renderCount(), 30);

    // The same relative position stays in view after a zoom step.
    viewer.delScaled(15);
    // The position 1800 of 9000 is a fifth of the way down, and a fifth of the new height of 12000
    // is 2400.
    QCOMPARE(bar->value(), int(20 * 600 * (1800.0f / (20 * 450))));
}

void TestPdfViewer::reloadRebuildsAtScaleOne()
{
    PdfWidget viewer;
    const QString path = pdf("uniform4.pdf", uniformPages(4));
    viewer.loadPdf(path);
    viewer.delScaled(15);
    viewer.delScaled(15);
    // Kept only to compare addresses; these labels must not be used after the next load.
    const QVector<QLabel *> before = viewer.pageLabels();

    viewer.loadPdf(path);

    QCOMPARE(viewer.zoomFactor(), 1.0);
    QCOMPARE(viewer.pageCount(), 4);
    // Labels of the first load still in the content widget would make this 8.
    QCOMPARE(directLabelCount(viewer.contentWidget()), 4);
    for (QLabel *label : viewer.pageLabels()) {
        QVERIFY(!before.contains(label));
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(200, 300));
    }
    QCOMPARE(viewer.contentWidget()->size(), QSize(200, 1200));
}

void TestPdfViewer::badFileAfterValidOneLeavesAnEmptyViewer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << "missing.pdf" << QByteArray();
    // Starts like a PDF but has no usable structure, so the failure comes from parsing and not
    // from opening.
    QTest::newRow("broken file") << "broken.pdf" << QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog >>\ngarbage");
    QTest::newRow("empty file") << "empty.pdf" << QByteArray("");
    // The content "dir" is a marker: the test makes a folder of that name instead of a file.
    QTest::newRow("a folder") << "folder.pdf" << QByteArray("dir");
}

void TestPdfViewer::badFileAfterValidOneLeavesAnEmptyViewer()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);

    const QString bad = m_dir.filePath(name);
    // The missing file is not created, so its path leads nowhere.
    if (name != QLatin1String("missing.pdf")) {
        if (content == "dir") {
            QDir().mkpath(bad);
        } else {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
    }

    PdfWidget viewer;
    viewer.resize(300, 300);
    viewer.show();
    QVERIFY(TestLimit::windowExposed(&viewer));
    viewer.loadPdf(pdf("uniform20.pdf", uniformPages(20)));
    viewer.delScaled(15);
    // Zoomed and scrolled first, so that the failed load has a factor, a position and extra
    // renders to clear.
    viewer.scrollArea()->verticalScrollBar()->setValue(2000);
    // Shows that zooming and scrolling added renders, so the zero expected later is a real reset.
    QVERIFY(viewer.renderCount() > 20);

    viewer.loadPdf(bad);

    QCOMPARE(viewer.pageCount(), 0);
    QCOMPARE(viewer.pageLabels().size(), 0);
    QCOMPARE(directLabelCount(viewer.contentWidget()), 0);
    QCOMPARE(viewer.renderedFlags(), QVector<bool>());
    // A default QSize is invalid, with both sides -1, which differs from the empty content size of
    // 0 by 0 checked below.
    QCOMPARE(viewer.basePageSize(), QSize());
    QCOMPARE(viewer.zoomFactor(), 1.0);
    QCOMPARE(viewer.contentWidget()->size(), QSize(0, 0));
    QCOMPARE(viewer.renderCount(), 0);

    // Zooming and scrolling an empty viewer do nothing.
    viewer.delScaled(15);
    // Ctrl with a forward notch would zoom to 1.5 if a document were loaded.
    sendWheel(viewer.scrollArea()->viewport(), 120, Qt::ControlModifier);
    viewer.delSetImg(900);
    QCOMPARE(viewer.zoomFactor(), 1.0);
    QCOMPARE(viewer.contentWidget()->size(), QSize(0, 0));
    QCOMPARE(viewer.renderCount(), 0);
    QCOMPARE(viewer.renderedFlags(), QVector<bool>());
}

// A named pipe without a writer, a device or a link to either, named as a
// PDF: the viewer is left empty and the log says why, and the pipe is never
// opened (an open would wait for a writer, and the settings dialog with it).
void TestPdfViewer::pipesAndDevicesAreNeverOpened_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"named pipe", "link to a named pipe", "link to a device"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestPdfViewer::pipesAndDevicesAreNeverOpened()
{
    QFETCH(QString, kind);
    // Each row has a folder of its own, so pipe.pdf and manual.pdf do not meet those of the row
    // before.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PipeWatch pipe(dir.filePath(QStringLiteral("pipe.pdf")));
    QVERIFY(pipe.isValid());
    QString path = pipe.path();
    // The two link rows load manual.pdf, which points to the pipe or to /dev/zero; the first row
    // loads the pipe by its own name.
    if (kind != QLatin1String("named pipe")) {
        path = dir.filePath(QStringLiteral("manual.pdf"));
        QVERIFY(QFile::link(kind == QLatin1String("link to a device") ? QStringLiteral("/dev/zero") : pipe.path(), path));
    }
    PdfWidget viewer;
    // A good document is loaded first, so the empty viewer below is the work of the second load.
    viewer.loadPdf(pdf("uniform4.pdf", uniformPages(4)));
    QCOMPARE(viewer.pageCount(), 4);

    // Created after the good load, so it catches only what the load of the special file logs.
    MessageCatcher messages;
    viewer.loadPdf(path);

    QVERIFY2(!pipe.wasOpened(), "the named pipe was opened");
    QCOMPARE(viewer.pageCount(), 0);
    QCOMPARE(directLabelCount(viewer.contentWidget()), 0);
    // One message names the path, so the refusal is reported once and not repeated.
    QCOMPARE(messages.containing(path).size(), 1);
    QVERIFY(messages.containing(path).first().contains(QStringLiteral("nothing shown")));
}

void TestPdfViewer::shippedDocumentsOpen_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("dialogPath");
    // A row pairs the document's place in the program's folder with the path the settings dialog
    // works out for it.
    QTest::newRow("user manual") << "Software Manuals.pdf" << SettingDialog::manualPath();
    QTest::newRow("user agreement") << "agreement/UserAgreementAndPrivacyPolicy.pdf" << SettingDialog::agreementPath();
}

void TestPdfViewer::shippedDocumentsOpen()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, dialogPath);

    // The dialog looks for the document under this name in the program's folder.
    QVERIFY2(dialogPath.endsWith(QDir::separator() + QDir::toNativeSeparators(relativePath)), qPrintable(dialogPath));

    // THERMVIEW_APP_DIR is a string literal from the build, joined to the slash at compile time.
    // The document is opened from there and not from dialogPath.
    const QString path = QStringLiteral(THERMVIEW_APP_DIR "/") + relativePath;
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    PdfWidget viewer;
    viewer.loadPdf(path);
    QVERIFY(viewer.pageCount() >= 1);
    // An A4 page at scale 1.0.
    QCOMPARE(viewer.basePageSize(), QSize(595, 842));

    // The first page carries text: it is not a blank sheet.
    const QImage page = viewer.pageLabels().first()->pixmap(Qt::ReturnByValue).toImage();
    // Every second pixel in both directions is looked at, 298 * 421 = 125458 samples for this page
    // size. More than 500 of them, about 0.4 percent, must be darker than mid grey.
    int dark = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            dark += qGray(page.pixel(x, y)) < 128;
    QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
}

QTEST_MAIN(TestPdfViewer)
#include "tst_pdfviewer.moc"
