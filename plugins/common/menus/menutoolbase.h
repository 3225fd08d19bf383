#pragma once

#include "menuforms.h"
#include "plugincommon_global.h"

#include <QWidget>

// The tool menus of the pop-up menu family: entries named point, line,
// circle, rect, diff, del and, where a form has it, clear, whose clicks
// report the tool numbers below. buildForm wires each entry and gives it
// its key.
class PLUGINCOMMON_EXPORT MenuToolBase : public QWidget
{
    Q_OBJECT

public:
    enum ToolChoice {
        PointTool = 0,
        LineTool = 1,
        CircleTool = 2,
        RectTool = 3,
        DiffTool = 4,      // pair two tools into a difference
        DeleteTool = 5,    // delete the selected tool
        ClearTools = 6     // remove every tool
    };

    explicit MenuToolBase(QWidget *parent = nullptr);

protected:
    // Builds the strip from form (entries numbered by tool), sets its texts
    // and keys and wires each entry's click to its tool.
    QList<QAbstractButton *> buildForm(const MenuForms::Form &form);
    // For a designer form: wires the entries it has, found by the names
    // above, to their tools.
    void wireNamedEntries();
    virtual void emitTool(int tool) = 0;
    // Re-applies the form's texts and keys on a language change.
    virtual void retranslate();
    void changeEvent(QEvent *event) override;

private:
    MenuForms::Form m_form;
};
