#pragma once

#include "menufamily.h"
#include "menumarkbase.h"
#include "menupopupbase.h"
#include "menuselectionbase.h"
#include "menutoolbase.h"
#include "plugincommon_global.h"

#include <cstdint>

// The menus several families show alike (their forms in sharedmenuforms.h),
// written once: a family's menu class only names itself and passes its
// family's description (menufamily.h); the menu takes its icons from the
// family's folder under the forms' file names.

// The tool strip: point 0 ("P"), line 1 ("L"), circle 2 ("C"), rect 3
// ("R"), diff 4, del 5 ("Del"); no clear entry.
class PLUGINCOMMON_EXPORT ToolStripMenu : public MenuToolBase
{
    Q_OBJECT

public:
    ToolStripMenu(const char *name, const MenuFamily &family, QWidget *parent = nullptr);

signals:
    void toolSignal(uchar tool);

protected:
    // A tool strip of a form of the family's own (other entries, texts or
    // keys) that reports its tools alike.
    ToolStripMenu(const char *name, const MenuForms::Form &form, QWidget *parent);

    void emitTool(int tool) override;
};

// The image-mode bar: imageHot 0 (thermal), imageWhite 1 (visible),
// imageFuse 2 (fusion), imagePip 3 (picture-in-picture).
class PLUGINCOMMON_EXPORT ImageBarMenu : public MenuSelectionBase
{
    Q_OBJECT

public:
    ImageBarMenu(const char *name, const MenuFamily &family, QWidget *parent = nullptr);

signals:
    void imageSignal(int mode);

protected:
    void emitChoice(int id) override;
};

// The marker strip: centreTem 0, maxTem 1, minTem 2, textTem 3 (the value
// texts of the markers).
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

// The colour-scale mode drop-down: scaleAGC 0 (automatic; where the family
// offers it), scaleAuto 1 (proportional), scaleDown 2, scaleUp 3,
// scaleUpDown 4 (interval), scaleLock 5 (manual), as the family's scale look
// says.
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
