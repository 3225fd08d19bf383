#pragma once

#include "menupopupbase.h"

namespace Ui {
class RtMenuScale;
}

// Colour-scale pop-up of the live menu bar: scaleAGC 0 (automatic),
// scaleAuto 1 (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4
// (interval), scaleLock 5 (manual). A click reports the mode (also for the
// checked entry).
class RtMenuScale : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit RtMenuScale(QWidget *parent = nullptr);
    ~RtMenuScale() override;

    // Checks the entry of mode 0 to 5; other values change nothing. Emits
    // nothing.
    void setScaleChecked(uchar mode);

signals:
    void scaleSignal(uchar mode);

protected:
    void emitChoice(int id) override;
    void retranslate() override;
    QWidget *innerPanel() const override;
    int pointerX() const override;

private:
    Ui::RtMenuScale *ui;
};
