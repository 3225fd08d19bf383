#pragma once

#include "plugincommon_global.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class GraphicsView;
class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TMixAdjustWidget;
class TransparencySlider;

// What an analysis window puts around its picture, built and kept in one
// place: the thermal view (fitted to its room, transparent), the hint bar
// under it (the drawing hint and the checkable fusion-alignment button), the
// transparency slider in the picture's lower left corner, the
// fusion-alignment panel over the picture, the transform buttons at the
// right end of the head row, and the pointer leaving the view through the
// area's margin. Overlays are placed again whenever the window, the head
// row, the picture's area or a further watched widget is resized.
//
// The widgets the area builds are children of the window's form (the
// picture's area widget or its layout's); the area object is a child of
// the window and only points at them. GUI thread only.
class PLUGINCOMMON_EXPORT AnalysisPictureArea : public QObject
{
    Q_OBJECT

public:
    // How a family's picture area looks; the family's window policy states it.
    struct Policy
    {
        Policy() = default;
        Policy(const QSize &scene, const QSize &leastViewSize, const QString &icons = QString())
            : displaySize(scene)
            , minimumViewSize(leastViewSize)
            , iconFolder(icons)
        {
        }

        QSize displaySize = QSize(640, 480);   // the view's scene
        QSize minimumViewSize;                  // the view's least size; empty: none of its own
        // The folder of the alignment button's two icons ("ic_adjust.png",
        // "ic_adjust_check.png"), e.g. ":/tavelores"; empty: the family has
        // no fusion alignment and no hint bar is built.
        QString iconFolder;
        int hintBarHeight = 0;        // a built bar's fixed height; 0: what its row needs
        bool hintBarMargins = false;  // the style's margins around a built bar's row; false: none
        int hintPixelSize = 0;        // the hint's font size in pixels; 0: the inherited font
        bool hasSlider = false;       // the transparency slider (built hidden)
        bool sliderAtMargin = true;   // its left edge at the area layout's left margin; false: at 0
        // A pointer entering the area's left or top margin hides the view's
        // hover readout, so that none lingers beside the picture.
        bool hideHoverInMargin = true;
        // The panel's offsets count only when it was opened with an
        // image-algorithm handle: without one nothing was aligned, and its
        // zeros must not replace the offsets the file gave.
        bool offsetsNeedHandle = false;
    };

    // The window's own widgets the area works with.
    struct Parts
    {
        Parts(QWidget *pictureArea, QBoxLayout *layout)
            : area(pictureArea)
            , viewLayout(layout)
        {
        }
        // The picture's widget: parent of the panel and the slider, its
        // layout's margins are the hover margin and the slider's indent.
        QWidget *area;
        // Where the view goes (at viewIndex, -1: last), and a built hint
        // bar after it.
        QBoxLayout *viewLayout;
        int viewIndex = -1;
        QWidget *tabAfter = nullptr;   // the view follows it in the tab order
        // A hint bar of the form instead of a built one (any may be null).
        QWidget *formBar = nullptr;
        QLabel *formHint = nullptr;
        QPushButton *formButton = nullptr;
        // The alignment button's tooltip in the current language, asked for
        // at the start and on every language change; the text is the
        // window's own (its translation context). Empty: left as it is.
        std::function<QString()> buttonTip;
        // The transform buttons stay at the head row's right end, but never
        // left of the right edge of headLeftLimit (when given).
        QWidget *head = nullptr;
        QWidget *transform = nullptr;
        QWidget *headLeftLimit = nullptr;
        // Further widgets whose resizes move overlays (a video page).
        QList<QWidget *> alsoWatched;
        // What a resize runs: the window's own placement when it places more
        // than the area does (it then calls placeOverlays); empty:
        // placeOverlays.
        std::function<void()> relayout;
    };

    // window: the analysis window, the area's parent; its resizes are watched.
    AnalysisPictureArea(const Policy &policy, const Parts &parts, QWidget *window);
    ~AnalysisPictureArea() override;

    GraphicsView *view() const;
    // The hint shown under the picture (null when the family has none).
    QLabel *hint() const;
    // The checkable alignment button (null without fusion alignment).
    QPushButton *fuseButton() const;
    // The hint bar (null when there is none).
    QWidget *hintBar() const;
    TransparencySlider *slider() const;

    // Opens the fusion-alignment panel over the picture with the window's
    // handle and the two pictures, the button's icon showing it checked.
    // Nothing opens while a panel is open, or without withPanel (nothing
    // to align: only the icon changes). True when a new panel opened; one
    // opened without a thermal picture waits for it (offerPicture).
    bool openFuseAdjust(void *handle, const QImage &thermal, const QImage &visible, bool withPanel = true);
    // The button's icon unchecked; an open panel commits its alignment and
    // closes. True, with the panel's offsets in moved, when a panel was open
    // and its offsets count (Policy::offsetsNeedHandle).
    bool closeFuseAdjust(QPoint *moved);
    bool isFuseAdjustOpen() const { return !m_panel.isNull(); }
    // A panel waiting for its first thermal picture gets this one (a null
    // picture changes nothing).
    void offerPicture(void *handle, const QImage &thermal, const QImage &visible);
    bool fuseAdjustAwaitsPicture() const { return !m_panel.isNull() && m_awaitsPicture; }

    // The transform buttons at the head row's right end; the panel over the
    // picture's area above the hint bar; the slider in the lower left
    // corner of that room.
    void placeOverlays();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHintBar(QBoxLayout *layout);
    void setButtonIcon(bool checked);
    int pictureHeight() const;

    Policy m_policy;
    QPointer<QWidget> m_area;
    QPointer<QWidget> m_head;
    QPointer<QWidget> m_transform;
    QPointer<QWidget> m_headLeftLimit;
    std::function<void()> m_relayout;
    std::function<QString()> m_buttonTip;
    QPointer<GraphicsView> m_view;
    QPointer<QWidget> m_bar;
    QPointer<QLabel> m_hint;
    QPointer<QPushButton> m_button;
    QPointer<TransparencySlider> m_slider;
    QPointer<TMixAdjustWidget> m_panel;
    void *m_panelHandle = nullptr;   // the handle the open panel was given
    bool m_awaitsPicture = false;
    QList<QPointer<QWidget>> m_watched;
};
