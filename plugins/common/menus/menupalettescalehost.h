#pragma once

#include "menupopuphostbase.h"
#include "plugincommon_global.h"

namespace Ui {
class MenuPaletteScaleHost;
}

class MenuPopupBase;

// The host bar of the families whose palette and colour-scale pop-ups open
// from the tool buttons menupalette and menuscale of one shared form. A
// family creates its two pop-ups (children of the host), hands them over
// with adoptPopups and relays their choices in the signal types its window
// expects; the window's focus requests reach the pop-ups through
// mainMenuColorSetFocus and mainMenuScaleSetFocus.
class PLUGINCOMMON_EXPORT MenuPaletteScaleHost : public MenuPopupHostBase
{
    Q_OBJECT

public:
    ~MenuPaletteScaleHost() override;

signals:
    void mainMenuScaleSetFocus(QString name);
    void mainMenuColorSetFocus(QString name);

protected:
    explicit MenuPaletteScaleHost(QWidget *parent = nullptr);

    // Gives palette and scale to their buttons as drop-downs and passes the
    // focus requests on to them.
    void adoptPopups(MenuPopupBase *palette, MenuPopupBase *scale);
    void retranslate() override;

private:
    Ui::MenuPaletteScaleHost *ui;
};
