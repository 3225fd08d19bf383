#pragma once

#include "imageanalysistavelo_global.h"
#include "menupopuphostbase.h"

namespace Ui {
class MenuOtherTavelo;
}

class MenuPaletteTavelo;
class MenuScaleTavelo;

// Host of the Tavelo window's palette and colour-scale pop-ups: the tool
// buttons menupalette and menuscale open them as drop-downs; their choices
// are relayed as colorSignal and scaleSignal, and the window's focus
// requests reach them through mainMenuColorSetFocus and
// mainMenuScaleSetFocus.
class IMAGEANALYSISTAVELO_EXPORT MenuOtherTavelo : public MenuPopupHostBase
{
    Q_OBJECT

public:
    explicit MenuOtherTavelo(QWidget *parent = nullptr);
    ~MenuOtherTavelo() override;

    MenuPaletteTavelo *paletteMenu() const { return m_palette; }
    MenuScaleTavelo *scaleMenu() const { return m_scale; }

signals:
    void colorSignal(uchar colorIndex);
    void scaleSignal(uchar scaleIndex);
    void mainMenuScaleSetFocus(QString name);
    void mainMenuColorSetFocus(QString name);

protected:
    void retranslate() override;

private:
    Ui::MenuOtherTavelo *ui;
    MenuPaletteTavelo *m_palette;
    MenuScaleTavelo *m_scale;
};
