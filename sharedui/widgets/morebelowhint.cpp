#include "morebelowhint.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QToolButton>

namespace {

// across the edge it sits on, and along it
constexpr int ArrowLength = 28;
constexpr int ArrowDepth = 16;

} // namespace

MoreBelowHint *MoreBelowHint::attach(QAbstractScrollArea *area, Qt::Orientation along)
{
    if (!area)
        return nullptr;
    for (auto *hint : area->findChildren<MoreBelowHint *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (hint->orientation() == along)
            return hint;
    }
    return new MoreBelowHint(area, along);
}

MoreBelowHint::MoreBelowHint(QAbstractScrollArea *area, Qt::Orientation along)
    : QObject(area)
    , m_along(along)
    , m_viewport(area->viewport())
    , m_bar(along == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar())
{
    const bool down = along == Qt::Vertical;
    // a child of the area, not of its viewport: it stays at the edge while
    // the content scrolls under it
    m_arrow = new QToolButton(area);
    m_arrow->setObjectName(down ? QStringLiteral("moreBelowHint") : QStringLiteral("moreRightHint"));
    m_arrow->setArrowType(down ? Qt::DownArrow : Qt::RightArrow);
    m_arrow->setAutoRaise(true);
    m_arrow->setFocusPolicy(Qt::NoFocus);
    m_arrow->setCursor(Qt::PointingHandCursor);
    if (down) {
        m_arrow->setFixedSize(ArrowLength, ArrowDepth);
        m_arrow->setStyleSheet(QStringLiteral("QToolButton{background: rgba(226, 226, 226, 220); border: none;"
                                              "border-top-left-radius: 6px; border-top-right-radius: 6px;}"
                                              "QToolButton:hover{background: rgb(203, 203, 203);}"));
    } else {
        m_arrow->setFixedSize(ArrowDepth, ArrowLength);
        m_arrow->setStyleSheet(QStringLiteral("QToolButton{background: rgba(226, 226, 226, 220); border: none;"
                                              "border-top-left-radius: 6px; border-bottom-left-radius: 6px;}"
                                              "QToolButton:hover{background: rgb(203, 203, 203);}"));
    }
    m_arrow->hide();
    QScrollBar *bar = m_bar;
    connect(m_arrow, &QToolButton::clicked, this, [bar] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); });
    connect(bar, &QScrollBar::valueChanged, this, &MoreBelowHint::follow);
    connect(bar, &QScrollBar::rangeChanged, this, &MoreBelowHint::follow);
    m_viewport->installEventFilter(this);
    follow();
}

bool MoreBelowHint::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched == m_viewport.data())
        follow();
    return QObject::eventFilter(watched, event);
}

void MoreBelowHint::follow()
{
    if (!m_viewport || !m_bar)
        return;
    const bool more = m_bar->maximum() > m_bar->minimum() && m_bar->value() < m_bar->maximum();
    // the viewport's place in the area, whose child the arrow is
    const QRect viewport = m_viewport->geometry();
    if (m_along == Qt::Vertical)
        m_arrow->move(viewport.center().x() - ArrowLength / 2, viewport.bottom() + 1 - ArrowDepth);
    else
        m_arrow->move(viewport.right() + 1 - ArrowDepth, viewport.center().y() - ArrowLength / 2);
    m_arrow->setVisible(more);
    if (more)
        m_arrow->raise();
}
