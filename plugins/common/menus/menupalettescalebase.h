#pragma once

#include "menupopuphostbase.h"
#include "menuforms.h"
#include "plugincommon_global.h"

class MenuPopupBase;

// A host of two drop-downs, the palette and the colour-scale chooser, each
// under its own tool button. A family creates its two pop-ups (children of
// the host), hands them over with buildForm (or adoptPopups, with buttons of
// its own) and relays their choices in the signal types its window expects;
// the window's focus requests reach the pop-ups through
// mainMenuColorSetFocus and mainMenuScaleSetFocus.
class PLUGINCOMMON_EXPORT MenuPaletteScaleBase : public MenuPopupHostBase
{
    Q_OBJECT

public:
    MenuPopupBase *paletteMenu() const { return m_palette; }
    MenuPopupBase *scaleMenu() const { return m_scale; }

signals:
    void mainMenuScaleSetFocus(QString name);
    void mainMenuColorSetFocus(QString name);

protected:
    explicit MenuPaletteScaleBase(QWidget *parent = nullptr);

    // Gives each pop-up to its button as a drop-down and passes the focus
    // requests on to it.
    void adoptPopups(MenuPopupBase *palette, QToolButton *paletteButton, MenuPopupBase *scale,
                     QToolButton *scaleButton);
    // Builds the host bar from form (its first entry opens the palette, its
    // second the scale drop-down), sets its tool tips and adopts the pop-ups.
    void buildForm(const MenuForms::Form &form, MenuPopupBase *palette, MenuPopupBase *scale);
    // Re-applies the form's tool tips on a language change.
    void retranslate() override;
    QToolButton *paletteButton() const { return m_paletteButton; }
    QToolButton *scaleButton() const { return m_scaleButton; }

private:
    MenuPopupBase *m_palette = nullptr;
    MenuPopupBase *m_scale = nullptr;
    QToolButton *m_paletteButton = nullptr;
    QToolButton *m_scaleButton = nullptr;
    MenuForms::Form m_form;
};
