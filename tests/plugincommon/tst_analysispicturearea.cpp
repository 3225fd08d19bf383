#include "analysispicturearea.h"
#include "graphicsview.h"
#include "imagealgo.h"
#include "imagealgohandle.h"
#include "showwidget.h"
#include "tmixadjustwidget.h"
#include "transparencyslider.h"
#include "trywait.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window as the families lay it out: a head row with a menu on its left
// and the transform buttons, the picture's area under it (its layout with
// uneven margins), and the area built into them.
struct Host
{
    QWidget window;
    QWidget *head;
    QWidget *menu;
    QWidget *transform;
    QWidget *area;
    AnalysisPictureArea *picture;   // child of the window

    explicit Host(const AnalysisPictureArea::Policy &policy, int menuWidth = 100)
    {
        auto *rows = new QVBoxLayout(&window);
        head = new QWidget;
        head->setFixedHeight(40);
        menu = new QWidget(head);
        menu->setGeometry(0, 0, menuWidth, 40);
        transform = new QWidget(head);
        transform->setFixedSize(120, 30);
        area = new QWidget;
        auto *areaLayout = new QVBoxLayout(area);
        areaLayout->setContentsMargins(9, 7, 4, 4);
        rows->addWidget(head);
        rows->addWidget(area, 1);
        AnalysisPictureArea::Parts parts(area, areaLayout);
        parts.head = head;
        parts.transform = transform;
        parts.headLeftLimit = menu;
        picture = new AnalysisPictureArea(policy, parts, &window);
    }

    // The room of the picture in the area: above the hint bar, if any.
    int pictureHeight() const
    {
        return area->height() - (picture->hintBar() ? picture->hintBar()->height() : 0);
    }
};

AnalysisPictureArea::Policy withAlignment(bool offsetsNeedHandle = false)
{
    AnalysisPictureArea::Policy policy;
    policy.iconFolder = QStringLiteral(":/none");
    policy.offsetsNeedHandle = offsetsNeedHandle;
    return policy;
}

QImage picture(const QSize &size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

QImage preview(TMixAdjustWidget *panel)
{
    return panel->findChild<ShowWidget *>(QStringLiteral("showWidget"))->image();
}

} // namespace

class TestAnalysisPictureArea : public QObject
{
    Q_OBJECT

private slots:
    void overlaysFollowEveryResize_data();
    void overlaysFollowEveryResize();
    void closingReturnsTheOffsets_data();
    void closingReturnsTheOffsets();
    void panelOpenedBeforeThePictureTakesTheFirstOne();
};

void TestAnalysisPictureArea::overlaysFollowEveryResize_data()
{
    QTest::addColumn<bool>("alignment");
    QTest::addColumn<bool>("sliderAtMargin");
    QTest::addColumn<int>("menuWidth");
    QTest::newRow("hint bar, slider at the margin") << true << true << 100;
    QTest::newRow("no hint bar, slider at the edge") << false << false << 100;
    QTest::newRow("head row too narrow for menu and buttons") << true << true << 560;
}

// The transform buttons keep to the head row's right end (never over its
// menu), the alignment panel covers the picture above the hint bar and the
// slider sits in the picture's lower left corner, after the window's first
// layout and after each later resize, with no call from the window.
void TestAnalysisPictureArea::overlaysFollowEveryResize()
{
    QFETCH(bool, alignment);
    QFETCH(bool, sliderAtMargin);
    QFETCH(int, menuWidth);
    AnalysisPictureArea::Policy policy = alignment ? withAlignment() : AnalysisPictureArea::Policy();
    policy.hasSlider = true;
    policy.sliderAtMargin = sliderAtMargin;
    Host host(policy, menuWidth);
    QCOMPARE(host.picture->fuseButton() != nullptr, alignment);
    host.picture->slider()->show();
    host.window.resize(640, 480);
    host.window.show();
    QVERIFY(TestLimit::windowExposed(&host.window));
    if (alignment)
        QVERIFY(host.picture->openFuseAdjust(nullptr, QImage(), QImage()));
    auto *panel = host.area->findChild<TMixAdjustWidget *>();
    QCOMPARE(panel != nullptr, alignment);

    for (const QSize &size : {QSize(640, 480), QSize(900, 700), QSize(500, 400)}) {
        host.window.resize(size);
        TV_TRY_COMPARE(host.window.size(), size);
        const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const int right = host.head->width() - host.transform->width();
        QCOMPARE(host.transform->pos(), QPoint(qMax(menuWidth, right), 1));
        if (panel)
            QCOMPARE(panel->geometry(), QRect(0, 0, host.area->width(), host.pictureHeight()));
        TransparencySlider *slider = host.picture->slider();
        QVERIFY2(slider->parentWidget() == host.area, qPrintable(at));
        QCOMPARE(slider->pos(), QPoint(sliderAtMargin ? 9 : 0, host.pictureHeight() - slider->height()));
    }
}

void TestAnalysisPictureArea::closingReturnsTheOffsets_data()
{
    QTest::addColumn<bool>("offsetsNeedHandle");
    QTest::addColumn<bool>("withHandle");
    QTest::addColumn<bool>("counts");
    QTest::addColumn<QPoint>("moved");
    const int step = IA_ALIGN_STEP;
    QTest::newRow("moved with a handle") << false << true << true << QPoint(2 * step, step);
    QTest::newRow("moved with a handle, handle required") << true << true << true << QPoint(2 * step, step);
    QTest::newRow("no handle: the panel's zeros") << false << false << true << QPoint(0, 0);
    QTest::newRow("no handle, handle required: nothing") << true << false << false << QPoint(-5, 5);
}

// Closing commits the panel's alignment and hands back its offsets once; the
// button shows the panel's state throughout.
void TestAnalysisPictureArea::closingReturnsTheOffsets()
{
    QFETCH(bool, offsetsNeedHandle);
    QFETCH(bool, withHandle);
    QFETCH(bool, counts);
    QFETCH(QPoint, moved);
    Host host(withAlignment(offsetsNeedHandle));
    host.window.resize(640, 480);
    host.window.show();
    QVERIFY(TestLimit::windowExposed(&host.window));
    ImageAlgoHandle handle;
    if (withHandle)
        QVERIFY(handle.createWholePicture());
    QPushButton *button = host.picture->fuseButton();
    QCOMPARE(button->objectName(), QStringLiteral("fuseAdjustButton"));
    QVERIFY(button->isCheckable());
    const QImage thermal = picture(QSize(320, 240), Qt::red);
    const QImage visible = picture(QSize(640, 480), Qt::blue);
    QVERIFY(host.picture->openFuseAdjust(handle.get(), thermal, visible));
    QVERIFY(!host.picture->openFuseAdjust(handle.get(), thermal, visible));   // one panel at a time
    auto *panel = host.area->findChild<TMixAdjustWidget *>();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    panel->optFun(TMixAdjustWidget::TMixRight);
    panel->optFun(TMixAdjustWidget::TMixRight);
    panel->optFun(TMixAdjustWidget::TMixDown);

    QPoint offsets(-5, 5);
    QCOMPARE(host.picture->closeFuseAdjust(&offsets), counts);
    QCOMPARE(offsets, moved);
    QVERIFY(!host.picture->isFuseAdjustOpen());
    TV_TRY_VERIFY(!host.area->findChild<TMixAdjustWidget *>());
    // a second close has nothing to hand back
    QPoint again(7, 7);
    QVERIFY(!host.picture->closeFuseAdjust(&again));
    QCOMPARE(again, QPoint(7, 7));
}

// A panel opened before the window had a thermal picture takes the first
// one offered and keeps it: later pictures do not replace what is aligned.
void TestAnalysisPictureArea::panelOpenedBeforeThePictureTakesTheFirstOne()
{
    Host host(withAlignment());
    host.window.resize(640, 480);
    host.window.show();
    QVERIFY(TestLimit::windowExposed(&host.window));
    ImageAlgoHandle handle;
    QVERIFY(handle.createWholePicture());
    const QImage visible = picture(QSize(640, 480), Qt::blue);
    host.picture->offerPicture(handle.get(), picture(QSize(320, 240), Qt::green), visible);   // no panel yet
    QVERIFY(host.picture->openFuseAdjust(handle.get(), QImage(), visible));
    auto *panel = host.area->findChild<TMixAdjustWidget *>();
    QVERIFY(panel);
    QVERIFY(host.picture->fuseAdjustAwaitsPicture());
    QVERIFY(preview(panel).isNull());

    host.picture->offerPicture(handle.get(), QImage(), visible);
    QVERIFY(host.picture->fuseAdjustAwaitsPicture());
    host.picture->offerPicture(handle.get(), picture(QSize(320, 240), Qt::red), visible);
    QVERIFY(!host.picture->fuseAdjustAwaitsPicture());
    const QImage first = preview(panel);
    QVERIFY(!first.isNull());
    host.picture->offerPicture(handle.get(), picture(QSize(320, 240), Qt::white), visible);
    QCOMPARE(preview(panel), first);
}

QTEST_MAIN(TestAnalysisPictureArea)
#include "tst_analysispicturearea.moc"
