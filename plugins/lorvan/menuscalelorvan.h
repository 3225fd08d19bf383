#pragma once

#include "imageanalysislorvan_global.h"
#include "menupopupbase.h"

// Colour-scale mode pop-up of the Lorvan window, without the automatic
// mode: scaleAuto 1 (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4
// (interval), scaleLock 5 (manual).
class IMAGEANALYSISLORVAN_EXPORT MenuScaleLorvan : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit MenuScaleLorvan(QWidget *parent = nullptr);

signals:
    void scaleSignal(uchar scaleIndex);

protected:
    void emitChoice(int id) override;
};
