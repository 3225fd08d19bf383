#include "qrcodepdfwriter.h"

#include "atomicfilewriter.h"

#include "qrsymbol.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

namespace {
constexpr int Resolution = 110;
constexpr int SymbolSize = 400;
constexpr int WrappedPixelSize = 20;
constexpr int LinesPixelSize = 25;
constexpr int LineSpacing = 30;
constexpr int PageMargin = 10;

void drawWrapped(QPainter &painter, int pw, int ph, const QString &text)
{
    QFont font = painter.font();
    font.setPixelSize(WrappedPixelSize);
    painter.setFont(font);
    // Texts without spaces (links, serial numbers) are broken anywhere, so the
    // whole text stays on the page.
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QRectF box(50, ph * 0.5 + 10, pw - 100, ph - ph * 0.5 - 10);
    painter.drawText(box, text, option);
}

void drawLines(QPdfWriter &writer, QPainter &painter, int pw, int ph, qreal symbolLeft, const QString &text)
{
    const QFontMetricsF metrics(painter.font(), &writer);
    const QStringList lines = QrCodePdfWriter::splitLines(text);
    qreal widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // Lines start at the symbol's left edge unless they would run off the
    // right edge of the page (wide characters); then they move left.
    const qreal x = qMax<qreal>(PageMargin, qMin(symbolLeft, pw - PageMargin - widest));
    // A continued page starts its first line PageMargin below the top edge.
    const qreal topBaseline = PageMargin + metrics.ascent();
    qreal baseline = ph * 0.5 + 50;
    for (const QString &line : lines) {
        if (baseline + LinesPixelSize > ph) {
            writer.newPage();
            baseline = topBaseline;
        }
        painter.drawText(QPointF(x, baseline), line);
        baseline += LineSpacing;
    }
}
} // namespace

QrCodePdfWriter::Result QrCodePdfWriter::write(const QString &path, const QrSymbol &symbol, const QString &text,
                                               TextLayout layout)
{
    if (symbol.isNull())
        return Result::NoSymbol;

    AtomicFileWriter file(path);
    file.keepReplacedInTrash();
    if (path.isEmpty() || !file.open())
        return Result::CannotWrite;

    QPdfWriter writer(file.device());
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const int pw = writer.width();
    const int ph = writer.height();
    const int size = pw > SymbolSize ? SymbolSize : ph;
    const QImage image = symbol.toImage(size);
    if (image.isNull()) {
        file.cancel();
        return Result::NoSymbol;
    }

    QPainter painter;
    if (!painter.begin(&writer)) {
        file.cancel();
        return Result::CannotWrite;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    if (layout == TextLayout::Lines) {
        QFont font = painter.font();
        font.setPixelSize(LinesPixelSize);
        painter.setFont(font);
    }
    const qreal symbolLeft = (pw - size) * 0.5;
    painter.drawImage(QRectF(symbolLeft, ph * 0.5 - size, size, size), image);
    if (layout == TextLayout::Wrapped)
        drawWrapped(painter, pw, ph, text);
    else
        drawLines(writer, painter, pw, ph, symbolLeft, text);
    if (!painter.end()) {
        file.cancel();
        return Result::CannotWrite;
    }
    return file.commit() ? Result::Ok : Result::CannotWrite;
}

QString QrCodePdfWriter::withPdfSuffix(const QString &path)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".pdf");
}

QStringList QrCodePdfWriter::splitLines(const QString &text)
{
    if (text.length() < LineLength)
        return QStringList{text};
    QStringList lines;
    int start = 0;
    while (start < text.length()) {
        int length = qMin(LineLength, text.length() - start);
        if (start + length < text.length() && length > 1 && text.at(start + length - 1).isHighSurrogate())
            --length;
        lines.append(text.mid(start, length));
        start += length;
    }
    return lines;
}
