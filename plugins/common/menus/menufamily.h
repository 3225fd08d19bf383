#pragma once

#include "sharedmenuforms.h"

// What the shared menus (ToolStripMenu, ImageBarMenu, MarkStripMenu,
// ScaleDropDownMenu, MenuPalettePopup and the palette and scale bars,
// menupalettescalebase.h) take from the window that shows
// them, a family's or the live page's: where its icons are and how its
// drop-downs and its bar differ. A family states it once, as a constant in
// its menus header, and each of its menus is a shared one made with it
// (familymenu.h).
struct MenuFamily
{
    // The object names of the bar's two pop-ups, the palette's and the
    // colour scale's (their drop-down menus add "menu").
    struct PopupNames
    {
        const char *palette = nullptr;
        const char *scale = nullptr;
    };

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

    constexpr MenuFamily(const char *folder, PopupNames popupNames, MenuForms::DropDownEntries dropDownEntries,
                         MenuForms::ScaleDropDownLook scale = {}, Bar bar = {})
        : folder(folder)
        , popupNames(popupNames)
        , dropDownEntries(dropDownEntries)
        , scale(scale)
        , bar(bar)
    {
    }
    // A window without the bar.
    constexpr MenuFamily(const char *folder, MenuForms::DropDownEntries dropDownEntries,
                         MenuForms::ScaleDropDownLook scale = {})
        : MenuFamily(folder, {}, dropDownEntries, scale)
    {
    }

    const char *folder;  // resource folder of the icons, under the forms' file names
    PopupNames popupNames;
    MenuForms::DropDownEntries dropDownEntries;
    MenuForms::ScaleDropDownLook scale;
    Bar bar;
};
