/*
 * Shows the sort entries in a frameless pop-up under a tool button and passes on the id of the
 * entry chosen. The constructor wraps the MimgSortMenu in a widget action of a QMenu, so a choice
 * first leaves as sortTypeChang and then closes the pop-up. The event filter places the pop-up
 * when it is shown.
 */
#include "mimgsortbutton.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

MimgSortButton::MimgSortButton(QWidget *parent)
    : QToolButton(parent)
    , m_arrow(QStringLiteral(":/img/base/ic_downArrow_b.png"))
{
    m_sortMenu = new MimgSortMenu(this);
    m_menu = new QMenu(this);
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_menu->setStyleSheet(QStringLiteral("background:rgba(255, 255, 255, 20);border:none"));
    m_menu->setObjectName(m_sortMenu->objectName() + QStringLiteral("menu"));
    auto *action = new QWidgetAction(m_menu);
    action->setDefaultWidget(m_sortMenu);
    m_menu->addAction(action);
    setMenu(m_menu);
    m_menu->installEventFilter(this);
    connect(m_sortMenu, &MimgSortMenu::mimgSortTypeSignal, this, &MimgSortButton::sortTypeChang);
    // The menu closes after a choice like after any action.
    connect(m_sortMenu, &MimgSortMenu::mimgSortTypeSignal, m_menu, &QMenu::close);
}

void MimgSortButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Integer division comes first: a width of 50 gives 12 * 3 = 36, so the white strip is 14
    // pixels wide.
    const int left = width() / 4 * 3;
    painter.drawRect(QRect(left, 0, width() - left, height()));
    QPoint at(width() - m_arrow.width() - 2, (height() - m_arrow.height()) / 2);
    if (isDown())
        at += QPoint(1, 1);
    painter.drawPixmap(at, m_arrow);
}

bool MimgSortButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == m_menu
        && watched->objectName() == QLatin1String("MimgSortMenumenu")) {
        // The place is worked out at show time, from where the button then stands; returning true
        // keeps the event from QMenu itself.
        m_menu->move(mapToGlobal(QPoint(0, 0)) + QPoint(4, height() + 2));
        return true;
    }
    return QToolButton::eventFilter(watched, event);
}

void MimgSortButton::changeEvent(QEvent *event)
{
    // The pop-up translates itself.
    if (event->type() == QEvent::LanguageChange)
        return;
    QToolButton::changeEvent(event);
}
