/*
 * Wraps pop-up widgets in QMenus, attaches them to tool buttons and places them itself.
 * createPopupMenu records each menu's name with its button; the event filter uses that record to
 * place a menu when it shows, and hideAllMenu uses it to close them.
 */
#include "menupopuphostbase.h"

#include "menuselectionbase.h"

#include <QButtonGroup>
#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

MenuPopupHostBase::MenuPopupHostBase(QWidget *parent)
    : QWidget(parent)
{
}

// The pop-up needs its object name before this call, distinct within the host, because the menu's
// name is derived from it and later identifies the menu. The QWidgetAction takes ownership of the
// pop-up.
QMenu *MenuPopupHostBase::createPopupMenu(QWidget *popup, QToolButton *button)
{
    auto *menu = new QMenu(this);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setStyleSheet(QStringLiteral("background:rgba(255, 255, 255, 20);border:none"));
    menu->setObjectName(popup->objectName() + QStringLiteral("menu"));
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(popup);
    menu->addAction(action);
    menu->installEventFilter(this);
    // a choice closes the drop-down, so the next click acts where it lands
    // instead of only closing the menu
    if (auto *selection = qobject_cast<MenuSelectionBase *>(popup))
        connect(selection->buttonGroup(), &QButtonGroup::idClicked, menu, &QMenu::hide);
    // Recorded even without a button: hideAllMenu can then still close the menu, while its
    // position is left to Qt.
    m_dropDowns.append({menu->objectName(), button});
    if (button) {
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return menu;
}

// Centres the menu under the button with a gap of 6. A 40 x 40 button at (100, 200) and a menu 168
// wide give x = 100 + 20 - 84 = 36 and y = 200 + 40 + 6 = 246.
QPoint MenuPopupHostBase::dropDownPosition(const QMenu *menu, const QToolButton *button) const
{
    const QPoint origin = button->mapToGlobal(QPoint(0, 0));
    return QPoint(origin.x() + button->width() / 2 - menu->width() / 2, origin.y() + button->height() + 6);
}

bool MenuPopupHostBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        for (const DropDown &dropDown : qAsConst(m_dropDowns)) {
            if (watched->objectName() != dropDown.name)
                continue;
            auto *menu = qobject_cast<QMenu *>(watched);
            if (!menu || !dropDown.button)
                break;
            menu->move(dropDownPosition(menu, dropDown.button));
            // Ends the Show event here, so the menu's own handler doesn't get it after the move.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MenuPopupHostBase::hideAllMenu()
{
    for (const DropDown &dropDown : qAsConst(m_dropDowns)) {
        // Direct children suffice, since createPopupMenu makes this host the parent of its menus.
        if (QMenu *menu = findChild<QMenu *>(dropDown.name, Qt::FindDirectChildrenOnly))
            menu->hide();
    }
}

void MenuPopupHostBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}
