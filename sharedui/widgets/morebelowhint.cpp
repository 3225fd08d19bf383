#include "morebelowhint.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QToolButton>

namespace {

constexpr int ArrowWidth = 28;
constexpr int ArrowHeight = 16;

} // namespace

MoreBelowHint *MoreBelowHint::attach(QAbstractScrollArea *area)
{
    if (!area)
        return nullptr;
    if (auto *hint = area->findChild<MoreBelowHint *>(QString(), Qt::FindDirectChildrenOnly))
        return hint;
    return new MoreBelowHint(area);
}

MoreBelowHint::MoreBelowHint(QAbstractScrollArea *area)
    : QObject(area)
    , m_viewport(area->viewport())
    , m_bar(area->verticalScrollBar())
{
    // a child of the area, not of its viewport: it stays at the foot while
    // the content scrolls under it
    m_arrow = new QToolButton(area);
    m_arrow->setObjectName(QStringLiteral("moreBelowHint"));
    m_arrow->setArrowType(Qt::DownArrow);
    m_arrow->setAutoRaise(true);
    m_arrow->setFocusPolicy(Qt::NoFocus);
    m_arrow->setCursor(Qt::PointingHandCursor);
    m_arrow->setFixedSize(ArrowWidth, ArrowHeight);
    m_arrow->setStyleSheet(QStringLiteral("QToolButton{background: rgba(226, 226, 226, 220); border: none;"
                                          "border-top-left-radius: 6px; border-top-right-radius: 6px;}"
                                          "QToolButton:hover{background: rgb(203, 203, 203);}"));
    m_arrow->hide();
    QScrollBar *bar = area->verticalScrollBar();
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
    m_arrow->move(viewport.center().x() - ArrowWidth / 2, viewport.bottom() + 1 - ArrowHeight);
    m_arrow->setVisible(more);
    if (more)
        m_arrow->raise();
}
