#pragma once

#include "sharedui_global.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QPainter;

// One QR symbol as a square of modules, encoded by libqrencode. A value type
// with no widget: the QR widgets paint it, the PDF export renders it.
class SHAREDUI_EXPORT QrSymbol
{
public:
    // Light modules an exported picture keeps around the symbol on every side;
    // readers need at least four to find the symbol.
    static constexpr int QuietZoneModules = 4;

    QrSymbol() = default;

    // Encodes the text's UTF-8 bytes at error-correction level H, version 2
    // or the smallest larger one that holds them, 8-bit, case-sensitive. A
    // text the library refuses (empty, or too long for any version at level
    // H) gives a null symbol.
    static QrSymbol encode(const QString &text);

    bool isNull() const { return m_width == 0; }
    int width() const { return m_width; }      // modules per side; 0 when null
    int version() const { return m_version; }  // 0 when null
    bool isDark(int row, int column) const;

    // Fills the dark modules of an area of w x h pixels with the painter's
    // current brush (the caller sets a black brush and no pen). Cells are
    // w / n by h / n pixels (integer division, so they may be non-square),
    // placed from ((w - n * cw) / 2 + 2, (h - n * ch) / 2 + 2): a widget
    // passes its inner area, 2 pixels inside its frame.
    void draw(QPainter *painter, int w, int h) const;

    // The picture for export: size x size pixels, RGB888, white, with the
    // whole symbol in square cells of one size and a quiet zone of at least
    // QuietZoneModules modules on every side. Null when there is no symbol
    // or size is smaller than the symbol plus its quiet zone at one pixel per
    // module.
    QImage toImage(int size) const;

private:
    int m_width = 0;
    int m_version = 0;
    QByteArray m_modules;  // row by row, 1 for a dark module
};
