#pragma once

#include "imageanalysislorvan_global.h"
#include "menupalettescalehost.h"

class MenuPaletteLorvan;
class MenuScaleLorvan;

// Host of the Lorvan window's palette and colour-scale pop-ups; the
// window takes their choices as int.
class IMAGEANALYSISLORVAN_EXPORT MenuAnalysisLorvan : public MenuPaletteScaleHost
{
    Q_OBJECT

public:
    explicit MenuAnalysisLorvan(QWidget *parent = nullptr);

    MenuPaletteLorvan *paletteMenu() const { return m_palette; }
    MenuScaleLorvan *scaleMenu() const { return m_scale; }

signals:
    void colorSignal(int colorIndex);
    void scaleSignal(int scaleIndex);

private:
    MenuPaletteLorvan *m_palette;
    MenuScaleLorvan *m_scale;
};
