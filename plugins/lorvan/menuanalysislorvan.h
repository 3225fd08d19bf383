#pragma once

#include "imageanalysislorvan_global.h"
#include "menupopuphostbase.h"

namespace Ui {
class MenuAnalysisLorvan;
}

class MenuPaletteLorvan;
class MenuScaleLorvan;

// Host of the Lorvan window's palette and colour-scale pop-ups: the tool
// buttons menupalette and menuscale open them as drop-downs; their choices
// are relayed as colorSignal and scaleSignal, and the window's focus
// requests reach them through mainMenuColorSetFocus and
// mainMenuScaleSetFocus.
class IMAGEANALYSISLORVAN_EXPORT MenuAnalysisLorvan : public MenuPopupHostBase
{
    Q_OBJECT

public:
    explicit MenuAnalysisLorvan(QWidget *parent = nullptr);
    ~MenuAnalysisLorvan() override;

    MenuPaletteLorvan *paletteMenu() const { return m_palette; }
    MenuScaleLorvan *scaleMenu() const { return m_scale; }

signals:
    void colorSignal(int colorIndex);
    void scaleSignal(int scaleIndex);
    void mainMenuScaleSetFocus(QString name);
    void mainMenuColorSetFocus(QString name);

protected:
    void retranslate() override;

private:
    Ui::MenuAnalysisLorvan *ui;
    MenuPaletteLorvan *m_palette;
    MenuScaleLorvan *m_scale;
};
