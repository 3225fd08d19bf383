#pragma once

#include "menufamily.h"
#include "menumarkbase.h"
#include "plugincommon_global.h"

#include <cstdint>

// The marker strip several families show alike: centreTem 0, maxTem 1,
// minTem 2, textTem 3 (the value texts of the markers). Its icons come from
// the family's folder (MenuFamily) under the form's file names; name: the
// object name (none when null).
class PLUGINCOMMON_EXPORT MarkStripMenu : public MenuMarkBase
{
    Q_OBJECT

public:
    MarkStripMenu(const char *name, const MenuFamily &family, QWidget *parent = nullptr);

signals:
    void markSignal(int markType, bool isShow);

public slots:
    // Shows the state of one marker (0 to 3; other types do nothing).
    void mainMenuSetFocus(uint32_t markType, bool isChecked);
    // Stores and shows all four flags (centre, maximum, minimum, value texts).
    void setCentreFlag(bool pos, bool max, bool min, bool text);
    // Stores the flag of type 0 to 3 without touching the entries.
    void setCenterSingleFlag(uchar markType, bool flag);

protected:
    void emitMark(int markType, bool isShow) override;
};
