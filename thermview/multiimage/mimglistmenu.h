#pragma once

#include <QCoreApplication>
#include <QString>

class MenuWidget;
class QMenu;
class QWidget;

// The context menu of the multi-image page's picture column: add, remove,
// open and remove all pictures. Its entries are named by the keys below;
// MenuWidget::actionClicked hands the key of the entry chosen.
//
// GUI thread only.
class MImgListMenu
{
    Q_DECLARE_TR_FUNCTIONS(MImgListMenu)
public:
    static const char *const AddKey;
    static const char *const DelKey;
    static const char *const ModifKey;
    static const char *const RmAllKey;

    // The menu, owned by owner (the picture column).
    explicit MImgListMenu(QWidget *owner);

    QMenu *menu() const { return m_menu; }
    MenuWidget *menuWidget() const { return m_menuWidget; }
    // The entries in the current language.
    void retranslate();

private:
    QMenu *m_menu;
    MenuWidget *m_menuWidget;
};
