#pragma once

#include "sharedui_global.h"

#include <QStateMachine>

class QPropertyAnimation;
class QState;
class QtMaterialTextField;
class QtMaterialTextFieldLabel;

// Normal and focused states of a QtMaterialTextField: focus moves the label
// up and tints it with the ink colour, and grows the ink line (`progress`
// 0 .. 1). setupProperties() re-reads colours and text into the states.
class SHAREDUI_EXPORT QtMaterialTextFieldStateMachine : public QStateMachine
{
    Q_OBJECT
    Q_PROPERTY(double progress READ progress WRITE setProgress)

public:
    explicit QtMaterialTextFieldStateMachine(QtMaterialTextField *parent);

    void setLabel(QtMaterialTextFieldLabel *label);

    double progress() const;
    void setProgress(double progress);

public slots:
    void setupProperties();

private:
    QtMaterialTextField *m_textField;
    QState *m_normalState;
    QState *m_focusedState;
    QtMaterialTextFieldLabel *m_label = nullptr;
    QList<QPropertyAnimation *> m_labelAnimations;
    double m_progress = 0.0;
};
