#pragma once

#include "plugincommon_global.h"

#include <QImage>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class PlayerControl;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class ShowWidget;

// The video page of a family window that plays recorded videos: the page
// (videoPage of the window's stack) holds an area with the video surface
// and the player bar over it. The surface shows the video's first frame
// until playing starts and again when it ends; a press inside the area
// shows or hides the bar. The surface keeps the family's display size,
// scaled into the area with its aspect kept and centred; where the bar
// goes is the family's (BarPlace). The pane owns none of the widgets.
// GUI thread only.
class PLUGINCOMMON_EXPORT VideoPane : public QObject
{
    Q_OBJECT

public:
    enum class BarPlace {
        // areaGeometry's bar: 48 high, its top the
        // surface's height less 48 from the area's top
        AreaGeometry,
        // over the lowest 48 pixels of the surface itself
        SurfaceFoot,
    };

    struct Parts
    {
        QStackedWidget *stack = nullptr;
        int videoPage = 1;
        QWidget *area = nullptr;
        ShowWidget *surface = nullptr;
        PlayerControl *bar = nullptr;
    };

    // The picture page's layout, where a family's differs from the style's
    // (-1: the style's).
    struct PagesLook
    {
        int pictureSpacing = -1;
        QMargins pictureMargins = QMargins(-1, -1, -1, -1);
    };
    // The window's stack "stackedWidget" from the shared form, a child of
    // parent not yet in any layout (made in the part whose layout takes it,
    // putting it there moves nothing): page 0 "imgWidget" (the picture, its
    // layout "mainVLayout" empty) and page 1 "videoWidget" with the surface
    // "displayWidget" and the bar "videoControl".
    struct Pages
    {
        QWidget *picture = nullptr;
        QVBoxLayout *pictureLayout = nullptr;
        Parts video;
    };
    static Pages buildPages(QWidget *parent, const PagesLook &look);

    // Where the video surface and the player bar go in a video area of the
    // given size: the display size scaled into it with the aspect ratio
    // kept and centred, the bar (48 high) along the surface's lower edge as
    // measured from the top of the area.
    static void areaGeometry(const QSize &area, const QSize &displaySize, QRect *surface, QRect *bar);

    VideoPane(const Parts &parts, const QSize &displaySize, BarPlace place, QObject *parent);

    // Whether the stack shows the video page.
    bool isShown() const;
    // Hands path to the player (surface fed by it, its end shows the first
    // frame again), shows the bar, raises the video page and places both.
    void play(const QString &path);
    // The video's first frame: kept and shown on the surface.
    void setThumbnail(const QImage &image);
    // The kept first frame on the surface again, while the page shows.
    void showThumbnail();
    // Surface and bar in the area as it is now, while the page shows.
    void place();
    // A press at pos (window's coordinates) inside the area shows or hides
    // the bar, while the page shows.
    void pressed(QWidget *window, const QPoint &pos);
    // Stops the player while the page shows (before the window goes).
    void stop();

private:
    Parts m_parts;
    QSize m_displaySize;
    BarPlace m_place;
    QImage m_thumbnail;
};
