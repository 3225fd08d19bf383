#pragma once

#include "sharedui_global.h"

#include <QPlainTextEdit>

// Plain-text editor that emits editingFinished() when it loses focus after
// its text changed (once per change; leaving without a change emits nothing).
class SHAREDUI_EXPORT PlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PlainTextEdit(QWidget *parent = nullptr);

signals:
    void editingFinished();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_changed = false;
};
