#pragma once

#include <QColor>
#include <QString>

class QtMaterialTextField;
class QtMaterialTextFieldLabel;
class QtMaterialTextFieldStateMachine;

// State of one QtMaterialTextField. Colours stay invalid until set; the
// field's getters then answer the defaults.
class QtMaterialTextFieldPrivate
{
public:
    explicit QtMaterialTextFieldPrivate(QtMaterialTextField *q);

    QtMaterialTextField *const q_ptr;
    QColor textColor;
    QColor labelColor;
    QColor inkColor;
    QColor inputLineColor;
    QtMaterialTextFieldStateMachine *stateMachine = nullptr;  // child of the field
    QtMaterialTextFieldLabel *label = nullptr;                // child of the field; null without a label
    QString labelText;
};
