#pragma once

#include "imageanalysislorvan_global.h"
#include "menupalettescalehost.h"

// Host of the Lorvan window's palette and colour-scale pop-ups; the
// window takes their choices as int.
class IMAGEANALYSISLORVAN_EXPORT MenuAnalysisLorvan : public MenuPaletteScaleHost
{
    Q_OBJECT

public:
    explicit MenuAnalysisLorvan(QWidget *parent = nullptr);

signals:
    void colorSignal(int colorIndex);
    void scaleSignal(int scaleIndex);
};
