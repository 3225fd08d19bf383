/*
 * Builds the widgets around an analysis picture and keeps them in place as the window changes
 * size. The constructor makes the view and, as policy and parts ask, a hint bar and a slider, then
 * installs the object as event filter; from then on resizes, pointer moves and language changes
 * arrive in eventFilter. The alignment panel exists only between openFuseAdjust and
 * closeFuseAdjust, and its handle is kept because it can decide whether the offsets count. A panel
 * opened without a thermal picture gets one later through offerPicture.
 */
#include "analysispicturearea.h"

#include "graphicsview.h"
#include "hoverreadout.h"
#include "tmixadjustwidget.h"
#include "transparencyslider.h"

#include <QBoxLayout>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>

AnalysisPictureArea::AnalysisPictureArea(const Policy &policy, const Parts &parts, QWidget *window)
    : QObject(window)
    , m_policy(policy)
    , m_area(parts.area)
    , m_head(parts.head)
    , m_transform(parts.transform)
    , m_headLeftLimit(parts.headLeftLimit)
    , m_relayout(parts.relayout)
    , m_buttonTip(parts.buttonTip)
{
    m_view = new GraphicsView(policy.displaySize, parts.area);
    m_view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    // the picture, turned or not, grows and shrinks with the window, its
    // aspect kept, instead of showing scroll bars
    m_view->setFitToView(true);
    if (!policy.minimumViewSize.isEmpty())
        m_view->setMinimumSize(policy.minimumViewSize);
    parts.viewLayout->insertWidget(parts.viewIndex, m_view, 1);
    if (parts.tabAfter)
        QWidget::setTabOrder(parts.tabAfter, m_view);

    m_bar = parts.formBar;
    m_hint = parts.formHint;
    m_button = parts.formButton;
    if (!parts.formBar && !policy.iconFolder.isEmpty())
        buildHintBar(parts.viewLayout);
    if (m_button && m_buttonTip) {
        m_button->setToolTip(m_buttonTip());
        // the tooltip follows the language with the window's other texts
        m_button->installEventFilter(this);
    }

    if (policy.hasSlider) {
        m_slider = new TransparencySlider(parts.area);
        // its form's width at most (placeOverlays)
        m_slider->setMinimumWidth(0);
        m_slider->hide();
    }

    // Without tracking, Qt sends move events only while a mouse button is down, so a plain hover
    // over the margin would go unnoticed in eventFilter.
    if (policy.hideHoverInMargin)
        parts.area->setMouseTracking(true);
    m_watched << window << parts.area;
    if (parts.head)
        m_watched << parts.head;
    for (QWidget *widget : parts.alsoWatched)
        m_watched << widget;
    // The entries are used unchecked, so the window, the area and the widgets in alsoWatched must
    // not be null.
    for (const QPointer<QWidget> &widget : qAsConst(m_watched))
        widget->installEventFilter(this);
}

AnalysisPictureArea::~AnalysisPictureArea() = default;

GraphicsView *AnalysisPictureArea::view() const
{
    return m_view;
}

QLabel *AnalysisPictureArea::hint() const
{
    return m_hint;
}

QPushButton *AnalysisPictureArea::fuseButton() const
{
    return m_button;
}

QWidget *AnalysisPictureArea::hintBar() const
{
    return m_bar;
}

TransparencySlider *AnalysisPictureArea::slider() const
{
    return m_slider;
}

void AnalysisPictureArea::buildHintBar(QBoxLayout *layout)
{
    m_bar = new QWidget;
    m_bar->setObjectName(QStringLiteral("hintBar"));
    if (m_policy.hintBarHeight > 0)
        m_bar->setFixedHeight(m_policy.hintBarHeight);
    auto *row = new QHBoxLayout(m_bar);
    if (!m_policy.hintBarMargins)
        row->setContentsMargins(0, 0, 0, 0);
    m_hint = new QLabel(m_bar);
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_hint->setFixedHeight(30);
    if (m_policy.hintPixelSize > 0) {
        QFont font = m_hint->font();
        font.setPixelSize(m_policy.hintPixelSize);
        m_hint->setFont(font);
    }
    m_button = new QPushButton(m_bar);
    m_button->setObjectName(QStringLiteral("fuseAdjustButton"));
    m_button->setFixedHeight(30);
    m_button->setCheckable(true);
    setButtonIcon(false);
    m_button->setIconSize(QSize(30, 30));
    row->addWidget(m_hint);
    row->addStretch();
    row->addWidget(m_button);
    layout->addWidget(m_bar);
}

void AnalysisPictureArea::setButtonIcon(bool checked)
{
    if (!m_button || m_policy.iconFolder.isEmpty())
        return;
    const QString name = checked ? QStringLiteral("/ic_adjust_check.png") : QStringLiteral("/ic_adjust.png");
    m_button->setIcon(QIcon(m_policy.iconFolder + name));
}

int AnalysisPictureArea::pictureHeight() const
{
    // An area 600 high with a bar 40 high leaves 560. The area is not checked here; both callers
    // test it first.
    return m_area->height() - (m_bar ? m_bar->height() : 0);
}

bool AnalysisPictureArea::openFuseAdjust(void *handle, const QImage &thermal, const QImage &visible, bool withPanel)
{
    setButtonIcon(true);
    if (m_panel || !withPanel || !m_area)
        return false;
    m_panel = new TMixAdjustWidget(m_area);
    m_panel->setTMixParam(handle, thermal, visible);
    m_panelHandle = handle;
    m_awaitsPicture = thermal.isNull();
    m_panel->setGeometry(0, 0, m_area->width(), pictureHeight());
    m_panel->show();
    m_panel->raise();
    return true;
}

bool AnalysisPictureArea::closeFuseAdjust(QPoint *moved)
{
    setButtonIcon(false);
    if (!m_panel)
        return false;
    TMixAdjustWidget *panel = m_panel;
    // Cleared before the panel saves and closes, so a call that comes back here meanwhile finds no
    // open panel and returns early instead of closing it twice.
    m_panel = nullptr;
    m_awaitsPicture = false;
    panel->saveThis();
    // With offsetsNeedHandle set and a null handle this is false, and moved keeps what the caller
    // had in it. Without that policy the offsets count for any panel. The caller may pass a null
    // moved.
    const bool counts = m_panelHandle || !m_policy.offsetsNeedHandle;
    if (counts && moved)
        *moved = QPoint(panel->fuseAlginX(), panel->fuseAlginY());
    m_panelHandle = nullptr;
    panel->close();
    // Deletion waits for the event loop, as the panel may still be handling an event further up
    // the call stack.
    panel->deleteLater();
    return counts;
}

void AnalysisPictureArea::offerPicture(void *handle, const QImage &thermal, const QImage &visible)
{
    if (!m_panel || !m_awaitsPicture || thermal.isNull())
        return;
    // Only the first usable picture is taken; later ones leave the panel alone. The new handle
    // replaces the one from opening, so offsets can count even if the panel opened without a
    // handle.
    m_awaitsPicture = false;
    m_panelHandle = handle;
    m_panel->setTMixParam(handle, thermal, visible);
}

void AnalysisPictureArea::placeOverlays()
{
    if (m_head && m_transform) {
        // A head 800 wide and buttons 200 wide give 600. If the limit widget's last pixel column
        // is 649, the buttons start at 650 instead, since right() is the last column inside the
        // widget.
        int left = m_head->width() - m_transform->width();
        // never over the head row's buttons and menus on its left
        if (m_headLeftLimit)
            left = qMax(m_headLeftLimit->geometry().right() + 1, left);
        m_transform->move(left, 1);
    }
    if (!m_area)
        return;
    const int height = pictureHeight();
    if (m_panel)
        m_panel->setGeometry(0, 0, m_area->width(), height);
    if (m_slider) {
        const int left = m_policy.sliderAtMargin && m_area->layout() ? m_area->layout()->contentsMargins().left() : 0;
        // never wider than the picture's area: its bar gives way first
        m_slider->resize(qMin(m_slider->maximumWidth(), m_area->width() - left), m_slider->height());
        // The slider's lower edge meets the picture's: height 560 and a slider 40 high give y 520.
        // A picture lower than the slider gives 0, so its top stays visible.
        m_slider->move(left, qMax(0, height - m_slider->height()));
    }
}

bool AnalysisPictureArea::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // The filter also sits on the alignment button for its tooltip, so a resize counts only
        // when it comes from a widget in the watched list.
        for (const QPointer<QWidget> &widget : qAsConst(m_watched)) {
            if (widget == watched) {
                if (m_relayout)
                    m_relayout();
                else
                    placeOverlays();
                break;
            }
        }
        break;
    case QEvent::MouseMove:
        if (m_policy.hideHoverInMargin && watched == m_area && m_view && m_area->layout()) {
            const QPoint at = static_cast<QMouseEvent *>(event)->pos();
            const QMargins margins = m_area->layout()->contentsMargins();
            // Positions are relative to the area. With a left margin of 9, x 8 hides the readout
            // and x 9 does not.
            if (at.x() < margins.left() || at.y() < margins.top())
                m_view->hover().hide();
        }
        break;
    case QEvent::LanguageChange:
        if (watched == m_button && m_buttonTip)
            m_button->setToolTip(m_buttonTip());
        break;
    default:
        break;
    }
    // QObject's version returns false, so events are only observed here and still reach the
    // watched widget.
    return QObject::eventFilter(watched, event);
}
