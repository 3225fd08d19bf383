#pragma once

#include "imageanalysislorvan_global.h"
#include "menupopupbase.h"

namespace Ui {
class MenuPaletteLorvan;
}

// Palette pop-up of the Lorvan window, numbered by the PC palette index:
// whitehot 0, redhot 1, iron 2, blackhot 3, rain_bowhc 4, lava 5, rain_bow 6.
class IMAGEANALYSISLORVAN_EXPORT MenuPaletteLorvan : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit MenuPaletteLorvan(QWidget *parent = nullptr);
    ~MenuPaletteLorvan() override;

signals:
    void colorSignal(uchar colorIndex);

protected:
    void emitChoice(int id) override;
    void retranslate() override;
    QWidget *innerPanel() const override;

private:
    Ui::MenuPaletteLorvan *ui;
};
