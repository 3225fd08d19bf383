#include "qrsymbol.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

QrSymbol QrSymbol::encode(const QString &text)
{
    QrSymbol symbol;
    const QByteArray utf8 = text.toUtf8();
    // libqrencode reads a C string: an embedded NUL would silently cut the
    // text, so such a text is refused like any other the library cannot take.
    if (utf8.isEmpty() || utf8.contains('\0'))
        return symbol;
    std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeString(utf8.constData(), 2, QR_ECLEVEL_H, QR_MODE_8, 1), QRcode_free);
    if (!code || code->width <= 0 || !code->data)
        return symbol;
    symbol.m_width = code->width;
    symbol.m_version = code->version;
    const int count = code->width * code->width;
    symbol.m_modules.resize(count);
    for (int i = 0; i < count; ++i)
        symbol.m_modules[i] = char(code->data[i] & 1);
    return symbol;
}

bool QrSymbol::isDark(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_width || column >= m_width)
        return false;
    return m_modules.at(row * m_width + column) != 0;
}

void QrSymbol::draw(QPainter *painter, int w, int h) const
{
    if (isNull() || !painter)
        return;
    const int n = qMax(1, m_width);
    const int cw = w / n;
    const int ch = h / n;
    const int ox = int((w - n * cw) * 0.5 + 2);
    const int oy = int((h - n * ch) * 0.5 + 2);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (m_modules.at(i * n + j))
                painter->drawRect(QRect(ox + j * cw, oy + i * ch, cw, ch));
        }
    }
}

QImage QrSymbol::toImage(int size) const
{
    if (isNull())
        return QImage();
    const int total = m_width + 2 * QuietZoneModules;
    const int cell = size / total;
    if (cell < 1)
        return QImage();
    QImage image(size, size, QImage::Format_RGB888);
    image.fill(Qt::white);
    // What is left after the whole cells is shared out on both sides, so the
    // margin is never less than the quiet zone.
    const int offset = (size - m_width * cell) / 2;
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int i = 0; i < m_width; ++i) {
        for (int j = 0; j < m_width; ++j) {
            if (m_modules.at(i * m_width + j))
                painter.drawRect(QRect(offset + j * cell, offset + i * cell, cell, cell));
        }
    }
    return image;
}
