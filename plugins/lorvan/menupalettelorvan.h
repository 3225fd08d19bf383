#pragma once

#include "imageanalysislorvan_global.h"
#include "menupalettepopup.h"

// Palette pop-up of the Lorvan window: the shared seven-palette drop-down.
class IMAGEANALYSISLORVAN_EXPORT MenuPaletteLorvan : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPaletteLorvan(QWidget *parent = nullptr);
};
