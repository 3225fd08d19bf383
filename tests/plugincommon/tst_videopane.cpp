// The video page shared by the windows that play videos: where the surface
// and the player bar go for each bar placement, the bar shown and hidden by
// a press on the video, and the first frame back on the surface when
// playing ends. Only while the video page is the one shown.
#include "playercontrol.h"
#include "showwidget.h"
#include "trywait.h"
#include "videopane.h"

#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(VideoPane::BarPlace)

namespace {

// A window laid out as the family forms are: a stack whose page 1 is the
// video area holding the surface and the bar.
struct VideoWindow
{
    QWidget window;
    QStackedWidget *stack = new QStackedWidget(&window);
    QWidget *picturePage = new QWidget;
    QWidget *area = new QWidget;
    ShowWidget *surface = new ShowWidget(area);
    PlayerControl *bar = new PlayerControl(area);
    VideoPane *pane;

    VideoWindow(const QSize &areaSize, const QSize &displaySize, VideoPane::BarPlace place)
    {
        stack->addWidget(picturePage);
        stack->addWidget(area);
        stack->setGeometry(QRect(QPoint(30, 40), areaSize));
        area->resize(areaSize);
        pane = new VideoPane({stack, 1, area, surface, bar}, displaySize, place, &window);
    }
};

QImage filled(QColor colour)
{
    QImage image(24, 32, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TstVideoPane : public QObject
{
    Q_OBJECT

private slots:
    void placesSurfaceAndBar_data();
    void placesSurfaceAndBar();
    void pressOnTheVideoTogglesTheBar();
    void firstFrameComesBackWhenPlayingEnds();

private:
    QTemporaryDir m_dir;
};

void TstVideoPane::placesSurfaceAndBar_data()
{
    QTest::addColumn<VideoPane::BarPlace>("place");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QRect>("surface");
    QTest::addColumn<QRect>("bar");

    // a wide area: the surface centred across, as high as the area
    QTest::newRow("landscape, wide area") << VideoPane::BarPlace::AreaGeometry << QSize(1000, 600) << QSize(640, 480)
                                          << QRect(100, 0, 800, 600) << QRect(100, 552, 800, 48);
    // a tall area: the surface centred down; the two placements part here
    QTest::newRow("portrait, tall area, area's geometry")
        << VideoPane::BarPlace::AreaGeometry << QSize(600, 900) << QSize(240, 320) << QRect(0, 50, 600, 800)
        << QRect(0, 752, 600, 48);
    QTest::newRow("portrait, tall area, surface's foot")
        << VideoPane::BarPlace::SurfaceFoot << QSize(600, 900) << QSize(240, 320) << QRect(0, 50, 600, 800)
        << QRect(0, 802, 600, 48);
}

void TstVideoPane::placesSurfaceAndBar()
{
    QFETCH(VideoPane::BarPlace, place);
    QFETCH(QSize, area);
    QFETCH(QSize, display);
    QFETCH(QRect, surface);
    QFETCH(QRect, bar);

    VideoWindow w(area, display, place);
    // the picture page shown: nothing is moved
    const QRect barBefore = w.bar->geometry();
    w.pane->place();
    QVERIFY(!w.pane->isShown());
    QCOMPARE(w.bar->geometry(), barBefore);

    w.pane->play(m_dir.filePath(QStringLiteral("missing.avi")));
    QVERIFY(w.pane->isShown());
    QCOMPARE(w.surface->geometry(), surface);
    QCOMPARE(w.bar->geometry(), bar);
}

void TstVideoPane::pressOnTheVideoTogglesTheBar()
{
    VideoWindow w(QSize(800, 600), QSize(640, 480), VideoPane::BarPlace::AreaGeometry);
    w.window.resize(900, 700);
    w.window.show();
    QVERIFY(TestLimit::windowExposed(&w.window));
    const QPoint onVideo(30 + 400, 40 + 300);   // window coordinates
    const QPoint beside(10, 10);

    w.bar->show();
    w.pane->pressed(&w.window, onVideo);
    QVERIFY(!w.bar->isHidden());   // the picture page shown: no effect

    w.pane->play(m_dir.filePath(QStringLiteral("missing.avi")));
    QVERIFY(!w.bar->isHidden());
    w.pane->pressed(&w.window, onVideo);
    QVERIFY(w.bar->isHidden());
    w.pane->pressed(&w.window, beside);
    QVERIFY(w.bar->isHidden());
    w.pane->pressed(&w.window, onVideo);
    QVERIFY(!w.bar->isHidden());
}

void TstVideoPane::firstFrameComesBackWhenPlayingEnds()
{
    VideoWindow w(QSize(640, 480), QSize(640, 480), VideoPane::BarPlace::AreaGeometry);
    const QImage first = filled(Qt::red);
    w.pane->setThumbnail(first);
    QCOMPARE(w.surface->image(), first);

    // the end of playing while the picture page shows leaves the surface
    w.surface->showImg(filled(Qt::blue));
    w.pane->showThumbnail();
    QCOMPARE(w.surface->image(), filled(Qt::blue));

    w.pane->play(m_dir.filePath(QStringLiteral("missing.avi")));
    emit w.bar->sendImgToShow(filled(Qt::green));
    QCOMPARE(w.surface->image(), filled(Qt::green));
    emit w.bar->endPlaySignal();
    QCOMPARE(w.surface->image(), first);
}

QTEST_MAIN(TstVideoPane)
#include "tst_videopane.moc"
