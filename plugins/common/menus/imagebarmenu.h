#pragma once

#include "menufamily.h"
#include "menuselectionbase.h"
#include "plugincommon_global.h"

// The image-mode bar several families show alike: imageHot 0 (thermal),
// imageWhite 1 (visible), imageFuse 2 (fusion), imagePip 3
// (picture-in-picture). Its icons come from the family's folder
// (MenuFamily) under the form's file names; name: the object name (none
// when null).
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
