#pragma once

#include "qrsymbol.h"

#include <QImage>
#include <QString>
#include <QWidget>

// Paints one QR symbol on a light panel inside a thin frame, or renders it
// for export. GUI thread only.
class QrCodeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QrCodeWidget(QWidget *parent = nullptr);

    // Encodes the text (see QrSymbol::encode) in place of the previous
    // symbol and repaints; a text the library refuses leaves no symbol.
    void setQrCode(const QString &text);

    // The symbol as a size x size picture for export (QrSymbol::toImage);
    // null when there is no symbol.
    QImage toImage(int size) const;

    const QrSymbol &symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawQrCode(QPainter *painter, int w, int h) const;

    QrSymbol m_symbol;
};
