#pragma once

#include "sharedui_global.h"

#include <QTextEdit>

// Rich-text editor that emits editingFinished() every time it loses focus.
class SHAREDUI_EXPORT TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEdit(QWidget *parent = nullptr);

signals:
    void editingFinished();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
