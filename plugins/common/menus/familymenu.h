#pragma once

#include "menufamily.h"

#include <QWidget>

// A family's menu: the shared menu Menu (ToolStripMenu, ImageBarMenu,
// MarkStripMenu, PaletteScaleBarMenu, ...) made with the family's
// description, for the windows and forms that make their menus by type
// from a parent alone. It adds nothing to Menu, whose class it keeps
// (className, qobject_cast, translation contexts); its object name is the
// one the window gives it.
template <class Menu, const MenuFamily &Family>
class FamilyMenu : public Menu
{
public:
    explicit FamilyMenu(QWidget *parent = nullptr)
        : Menu(nullptr, Family, parent)
    {
    }
};
