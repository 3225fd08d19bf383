/*
 * Sets up the video page of an analysis window and runs it. play() ties the player to the surface
 * and raises the page, then place() lays both out from the rectangles of areaGeometry().
 * showThumbnail(), place(), pressed() and stop() do nothing while another page is up.
 */
#include "videopane.h"

#include "analysiswindowbase.h"
#include "ui_analysisvideopage.h"

#include <playercontrol.h>
#include <showwidget.h>

#include <QStackedWidget>

VideoPane::Pages VideoPane::buildPages(QWidget *parent, const PagesLook &look)
{
    Ui::AnalysisVideoPage form;
    auto *stack = new QStackedWidget(parent);
    form.setupUi(stack);
    form.mainVLayout->setSpacing(look.pictureSpacing);
    form.mainVLayout->setContentsMargins(look.pictureMargins);
    Pages pages;
    pages.picture = form.imgWidget;
    pages.pictureLayout = form.mainVLayout;
    pages.video = {stack, 1, form.videoWidget, form.displayWidget, form.videoControl};
    return pages;
}

void VideoPane::areaGeometry(const QSize &area, const QSize &displaySize, QRect *surface, QRect *bar)
{
    const QSize shown = displaySize.scaled(area, Qt::KeepAspectRatio);
    // A 240 x 320 display in a 300 x 600 area is scaled to 300 x 400, so the surface starts at x =
    // 0 and y = (600 - 400 - 2) / 2 + 1 = 100.
    const QRect s((area.width() - shown.width() - 2) / 2 + 1, (area.height() - shown.height() - 2) / 2 + 1,
                  shown.width(), shown.height());
    if (surface)
        *surface = s;
    if (bar)
        *bar = QRect(s.x(), s.height() - 48, s.width(), 48);
}

VideoPane::VideoPane(const Parts &parts, const QSize &displaySize, BarPlace place, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_displaySize(displaySize)
    , m_place(place)
{
}

bool VideoPane::isShown() const
{
    return m_parts.stack->currentIndex() == m_parts.videoPage;
}

void VideoPane::play(const QString &path)
{
    m_parts.bar->setVideoFile(path);
    // play() runs once per video on the same widgets; without UniqueConnection the second video
    // would have each picture drawn twice.
    connect(m_parts.bar, &PlayerControl::sendImgToShow, m_parts.surface, &ShowWidget::showImg,
            Qt::UniqueConnection);
    connect(m_parts.bar, &PlayerControl::endPlaySignal, this, &VideoPane::showThumbnail, Qt::UniqueConnection);
    m_parts.bar->show();
    m_parts.stack->setCurrentIndex(m_parts.videoPage);
    // Comes after the page change, because place() returns early while the page is not shown.
    place();
}

void VideoPane::setThumbnail(const QImage &image)
{
    m_thumbnail = image;
    m_parts.surface->showImg(image);
}

void VideoPane::showThumbnail()
{
    if (isShown())
        m_parts.surface->showImg(m_thumbnail);
}

void VideoPane::place()
{
    if (!isShown())
        return;
    QRect surface, bar;
    areaGeometry(m_parts.area->size(), m_displaySize, &surface, &bar);
    m_parts.surface->setGeometry(surface);
    // With the surface at y = 100 and 400 high the bar starts at 452; areaGeometry() would put it
    // at 352.
    if (m_place == BarPlace::SurfaceFoot)
        bar = QRect(surface.x(), surface.bottom() + 1 - 48, surface.width(), 48);
    m_parts.bar->setGeometry(bar);
}

void VideoPane::pressed(QWidget *window, const QPoint &pos)
{
    if (!isShown())
        return;
    if (m_parts.area->rect().contains(m_parts.area->mapFrom(window, pos)))
        m_parts.bar->setVisible(!m_parts.bar->isVisible());
}

void VideoPane::stop()
{
    if (isShown())
        m_parts.bar->setStopThis();
}
