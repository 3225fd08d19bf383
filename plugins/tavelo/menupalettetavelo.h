#pragma once

#include "imageanalysistavelo_global.h"
#include "menupopupbase.h"

namespace Ui {
class MenuPaletteTavelo;
}

// Palette pop-up of the Tavelo window, numbered by the PC palette index:
// whitehot 0, redhot 1, iron 2, blackhot 3, rain_bowhc 4, lava 5, rain_bow 6.
class IMAGEANALYSISTAVELO_EXPORT MenuPaletteTavelo : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit MenuPaletteTavelo(QWidget *parent = nullptr);
    ~MenuPaletteTavelo() override;

signals:
    void colorSignal(uchar colorIndex);

protected:
    void emitChoice(int id) override;
    void retranslate() override;
    QWidget *innerPanel() const override;

private:
    Ui::MenuPaletteTavelo *ui;
};
