#pragma once

#include "menuselectionbase.h"
#include "plugincommon_global.h"

// A selection menu shown as a drop-down under a tool button (palette and
// colour-scale choosers): it paints a speech bubble behind its inner panel,
// a rounded panel (radius 8) with a point towards the button.
class PLUGINCOMMON_EXPORT MenuPopupBase : public MenuSelectionBase
{
    Q_OBJECT

public:
    explicit MenuPopupBase(QWidget *parent = nullptr);

protected:
    // The form's inner panel the bubble is drawn around: the one given to
    // setInnerPanel unless a form names its own.
    virtual QWidget *innerPanel() const { return m_innerPanel; }
    void setInnerPanel(QWidget *panel) { m_innerPanel = panel; }
    // Builds the drop-down from form (see MenuSelectionBase::buildForm) and
    // draws the bubble around its inner panel.
    QList<QAbstractButton *> buildDropDown(const MenuForms::Form &form);
    // x of the point's apex; the middle of the pop-up by default.
    virtual int pointerX() const { return width() / 2; }

    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_innerPanel = nullptr;
};
