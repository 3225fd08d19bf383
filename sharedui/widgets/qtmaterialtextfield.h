#pragma once

#include "sharedui_global.h"

#include <QColor>
#include <QLineEdit>
#include <QScopedPointer>

class QtMaterialTextFieldPrivate;

// Line edit in the material look: no frame, a thin input line at the bottom,
// an ink line that grows from the middle while the field has focus, and an
// optional floating label that rests on the input line while the field is
// empty and unfocused and floats above it otherwise.
//
// Colours read their defaults until set: text black, ink rgb(0, 188, 212),
// input line rgb(224, 224, 224), label rgb(158, 158, 158).
class SHAREDUI_EXPORT QtMaterialTextField : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor inkColor READ inkColor WRITE setInkColor)
    Q_PROPERTY(QColor inputLineColor READ inputLineColor WRITE setInputLineColor)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor)

public:
    explicit QtMaterialTextField(QWidget *parent = nullptr);
    ~QtMaterialTextField() override;

    // An empty text removes the label.
    void setLabel(const QString &label);
    QString label() const;
    bool hasLabel() const;

    QColor textColor() const;
    void setTextColor(const QColor &color);
    QColor inkColor() const;
    void setInkColor(const QColor &color);
    QColor inputLineColor() const;
    void setInputLineColor(const QColor &color);
    QColor labelColor() const;
    void setLabelColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QScopedPointer<QtMaterialTextFieldPrivate> d_ptr;

    Q_DECLARE_PRIVATE(QtMaterialTextField)
    Q_DISABLE_COPY(QtMaterialTextField)
};
