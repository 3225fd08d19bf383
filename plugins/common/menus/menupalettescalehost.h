#pragma once

#include "menupalettescalebase.h"
#include "plugincommon_global.h"

namespace Ui {
class MenuPaletteScaleHost;
}

// The palette and colour-scale host bar as one shared form: the tool
// buttons menupalette and menuscale on a white 58-high bar.
class PLUGINCOMMON_EXPORT MenuPaletteScaleHost : public MenuPaletteScaleBase
{
    Q_OBJECT

public:
    ~MenuPaletteScaleHost() override;

protected:
    explicit MenuPaletteScaleHost(QWidget *parent = nullptr);

    // Hands the family's pop-ups to the form's two buttons.
    void adoptPopups(MenuPopupBase *palette, MenuPopupBase *scale);
    void retranslate() override;

private:
    Ui::MenuPaletteScaleHost *ui;
};
