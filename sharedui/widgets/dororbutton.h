#pragma once

#include "sharedui_global.h"

#include <QMap>
#include <QPushButton>
#include <QVariant>

// Push button that can show the letter U+0161 ("š") while its style sheet
// sets the interface family "PingFang SC", which lacks it. With that family
// and an "š" in its text the button paints itself: the text piece by piece,
// every "š" in "Source Code Pro", and the background, border, corner radius,
// text alignment and left padding read from the "QPushButton" and
// "QPushButton:hover" blocks of its own style sheet (other selectors are kept
// but not painted; hex and rgba colours are not understood and fall back to
// the palette's Window colour). In every other case it is a plain QPushButton.
//
// The rule is keyed on the family name the style sheet asks for, not on the
// font that is finally used, so it holds wherever the family is missing.
class SHAREDUI_EXPORT DororButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment mAlignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int mIndent READ indent WRITE setIndent)

public:
    explicit DororButton(QWidget *parent = nullptr);
    explicit DororButton(const QString &text, QWidget *parent = nullptr);
    DororButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    ~DororButton() override;

    // Where the self-painted text goes; a paint takes "text-align" and
    // "padding-left" from the style sheet when it has them.
    Qt::Alignment alignment() const;
    int indent() const;

public slots:
    void setAlignment(Qt::Alignment alignment);
    void setIndent(int indent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pasreQss();
    QColor strToColor(QString &text);
    int strToPixel(QString &text);
    Qt::PenStyle strToPenStyle(const QString &text);
    Qt::Alignment strToAlignment(const QString &text);
    void drawText(QPainter *painter, const QString &text);

    const QChar m_split = QChar(0x0161);
    Qt::Alignment m_alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    int m_indent = 0;
    bool m_hasBorder = true;
    // selector ("QPushButton", "QPushButton:hover", ...) -> property -> value
    QMap<QString, QMap<QString, QVariant>> m_styles;
};
