#pragma once

#include "sharedmenuforms.h"

// What the shared menus (sharedmenus.h, menupalettepopup.h and the palette
// and scale bar of menupalettescalebase.h) take from the window that shows
// them, a family's or the live page's: where its icons are and how its
// drop-downs and its bar differ. A family states it once, as a constant in
// its menus header, and each of its menus is a shared one under the
// family's class name.
struct MenuFamily
{
    // How the palette and scale bar sits in its window.
    struct Bar
    {
        // Free: the bar keeps the size it is given; Bounded: between 98 and
        // width wide, 58 high.
        enum Sizing { Free, Bounded };
        // Hidden: the scale drop-down only follows the window's focus calls.
        enum ScaleButton { ScaleShown, ScaleHidden };

        constexpr Bar(int width = 104, Sizing sizing = Bounded, ScaleButton scaleButton = ScaleShown)
            : width(width)
            , sizing(sizing)
            , scaleButton(scaleButton)
        {
        }

        int width;
        Sizing sizing;
        ScaleButton scaleButton;
    };

    constexpr MenuFamily(const char *folder, MenuForms::DropDownEntries dropDownEntries,
                         MenuForms::ScaleDropDownLook scale = {}, Bar bar = {})
        : folder(folder)
        , dropDownEntries(dropDownEntries)
        , scale(scale)
        , bar(bar)
    {
    }

    const char *folder;  // resource folder of the icons, under the forms' file names
    MenuForms::DropDownEntries dropDownEntries;
    MenuForms::ScaleDropDownLook scale;
    Bar bar;
};
