/*
 * Builds a popup QMenu whose single action embeds a MenuWidget holding the entries. They are added
 * once and later renamed in place under the same fixed keys, so a language change does not affect
 * code that compares keys.
 */
#include "mimglistmenu.h"

#include <menuwidget.h>

#include <QMenu>
#include <QWidgetAction>

const char *const MImgListMenu::AddKey = "addImg";
const char *const MImgListMenu::DelKey = "delImg";
const char *const MImgListMenu::ModifKey = "modifImg";
const char *const MImgListMenu::RmAllKey = "rmAllImg";

MImgListMenu::MImgListMenu(QWidget *owner)
    : m_menu(new QMenu(owner))
{
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_menu->setStyleSheet(QStringLiteral("background: transparent;"));
    m_menuWidget = new MenuWidget(m_menu, 170);
    auto *action = new QWidgetAction(m_menu);
    // The action takes ownership of the widget, and goes with the menu, its parent.
    action->setDefaultWidget(m_menuWidget);
    m_menu->addAction(action);
    m_menuWidget->addActionName(QLatin1String(AddKey), tr("新增图片"));
    m_menuWidget->addActionName(QLatin1String(DelKey), tr("删除图片"));
    m_menuWidget->addActionName(QLatin1String(ModifKey), tr("修改图片"));
    m_menuWidget->addActionName(QLatin1String(RmAllKey), tr("删除所有"));
}

// An entry added in the constructor needs its line here too, or its text stays in the old
// language.
void MImgListMenu::retranslate()
{
    m_menuWidget->updateActionName(QLatin1String(AddKey), tr("新增图片"));
    m_menuWidget->updateActionName(QLatin1String(DelKey), tr("删除图片"));
    m_menuWidget->updateActionName(QLatin1String(ModifKey), tr("修改图片"));
    m_menuWidget->updateActionName(QLatin1String(RmAllKey), tr("删除所有"));
}
