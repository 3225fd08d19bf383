#pragma once

#include "menufamily.h"
#include "menupopupbase.h"
#include "plugincommon_global.h"

// The colour-scale mode drop-down several windows show alike: scaleAGC 0
// (automatic; where the family offers it), scaleAuto 1 (proportional),
// scaleDown 2, scaleUp 3, scaleUpDown 4 (interval), scaleLock 5 (manual), as
// the family's scale look says. Its icons come from the family's folder
// (MenuFamily) under the form's file names; name: the object name (none
// when null).
class PLUGINCOMMON_EXPORT ScaleDropDownMenu : public MenuPopupBase
{
    Q_OBJECT

public:
    ScaleDropDownMenu(const char *name, const MenuFamily &family, QWidget *parent = nullptr);

signals:
    void scaleSignal(uchar scaleIndex);

protected:
    void emitChoice(int id) override;
};
