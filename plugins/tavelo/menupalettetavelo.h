#pragma once

#include "imageanalysistavelo_global.h"
#include "menupalettepopup.h"

// Palette pop-up of the Tavelo window: the shared seven-palette drop-down.
class IMAGEANALYSISTAVELO_EXPORT MenuPaletteTavelo : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPaletteTavelo(QWidget *parent = nullptr);
};
