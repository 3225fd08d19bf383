#pragma once

#include "menufamily.h"
#include "menutoolbase.h"
#include "plugincommon_global.h"

// The tool strip several families show alike: point 0 ("P"), line 1 ("L"),
// circle 2 ("C"), rect 3 ("R"), diff 4, del 5 ("Del"); no clear entry. Its
// icons come from the family's folder (MenuFamily) under the form's file
// names; name: the object name (none when null).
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
