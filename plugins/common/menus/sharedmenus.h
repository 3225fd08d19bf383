#pragma once

#include "menuselectionbase.h"
#include "menutoolbase.h"
#include "plugincommon_global.h"

// The menus several families show alike (their forms in sharedmenuforms.h),
// written once: a family's menu class only names itself and gives the
// resource folder its icons are found in under the forms' names.

// The tool strip: point 0 ("P"), line 1 ("L"), circle 2 ("C"), rect 3
// ("R"), diff 4, del 5 ("Del"); no clear entry.
class PLUGINCOMMON_EXPORT ToolStripMenu : public MenuToolBase
{
    Q_OBJECT

public:
    ToolStripMenu(const QString &name, const QString &folder, QWidget *parent = nullptr);

signals:
    void toolSignal(uchar tool);

protected:
    void emitTool(int tool) override;
};

// The image-mode bar: imageHot 0 (thermal), imageWhite 1 (visible),
// imageFuse 2 (fusion), imagePip 3 (picture-in-picture).
class PLUGINCOMMON_EXPORT ImageBarMenu : public MenuSelectionBase
{
    Q_OBJECT

public:
    ImageBarMenu(const QString &name, const QString &folder, QWidget *parent = nullptr);

signals:
    void imageSignal(int mode);

protected:
    void emitChoice(int id) override;
};
