#include "dororbutton.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>

namespace {
const QString kPingFang = QStringLiteral("PingFang SC");
const QString kFallbackFamily = QStringLiteral("Source Code Pro");
}

DororButton::DororButton(QWidget *parent)
    : QPushButton(parent)
{
}

DororButton::DororButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

DororButton::DororButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{
}

DororButton::~DororButton() = default;

Qt::Alignment DororButton::alignment() const
{
    return m_alignment;
}

void DororButton::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
}

int DororButton::indent() const
{
    return m_indent;
}

void DororButton::setIndent(int indent)
{
    m_indent = indent;
}

bool DororButton::event(QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::StyleChange)
        pasreQss();
    return QPushButton::event(event);
}

void DororButton::pasreQss()
{
    m_styles.clear();
    static const QRegularExpression blockPattern(QStringLiteral("(QPushButton:?[\\w\\s]*)\\{([\\s\\S]*?)\\}"));
    QRegularExpressionMatchIterator blocks = blockPattern.globalMatch(styleSheet());
    while (blocks.hasNext()) {
        const QRegularExpressionMatch block = blocks.next();
        const QString selector = block.captured(1).trimmed();
        const QString body = block.captured(2).trimmed();
        // A selector read twice adds to (and overrides) its earlier table.
        QMap<QString, QVariant> &table = m_styles[selector];
        const QStringList declarations = body.split(QLatin1Char(';'), Qt::KeepEmptyParts);
        for (const QString &declaration : declarations) {
            if (declaration.isEmpty())
                continue;
            const QStringList pair = declaration.split(QLatin1Char(':'), Qt::KeepEmptyParts);
            if (pair.size() != 2)
                continue;
            const QString name = pair.at(0).trimmed().toLower();
            QString value = pair.at(1).trimmed().toLower();
            if (name.contains(QLatin1String("color"))) {
                table.insert(name, strToColor(value));
            } else if (name == QLatin1String("border-radius")) {
                table.insert(name, strToPixel(value));
            } else if (name == QLatin1String("text-align")) {
                table.insert(name, int(strToAlignment(value)));
            } else if (name == QLatin1String("padding-left")) {
                table.insert(name, strToPixel(value));
            } else if (name == QLatin1String("border")) {
                if (value == QLatin1String("none")) {
                    m_hasBorder = false;
                    continue;
                }
                const int start = value.indexOf(QLatin1String("rgb"));
                const int end = start >= 0 ? value.indexOf(QLatin1Char(')'), start) : -1;
                if (start >= 0 && end >= 0) {
                    QString colour = value.mid(start, end - start + 1);
                    table.insert(QStringLiteral("border-color"), strToColor(colour));
                    value.remove(start, end - start + 1);
                }
                const int px = value.indexOf(QLatin1String("px"));
                if (px >= 0) {
                    const int space = px > 0 ? value.lastIndexOf(QLatin1Char(' '), px - 1) : -1;
                    QString width = value.mid(space + 1, px + 2 - (space + 1));
                    table.insert(QStringLiteral("border-width"), strToPixel(width));
                }
                // The style is read from what is left after the colour, width
                // included, so only a bare "dashed" or "dotted" is not solid.
                if (!value.isEmpty())
                    table.insert(QStringLiteral("border-style"), int(strToPenStyle(value)));
                m_hasBorder = true;
            }
        }
    }
}

QColor DororButton::strToColor(QString &text)
{
    QColor colour;
    if (text.size() > 2 && text.startsWith(QLatin1String("rgb"))) {
        const int open = text.indexOf(QLatin1Char('('));
        const int close = text.indexOf(QLatin1Char(')'));
        if (open >= 0 && close > open + 1) {
            const QStringList parts = text.mid(open + 1, close - open - 1).split(QLatin1Char(','));
            if (parts.size() == 3) {
                colour = QColor(qBound(0, parts.at(0).trimmed().toInt(), 255),
                                qBound(0, parts.at(1).trimmed().toInt(), 255),
                                qBound(0, parts.at(2).trimmed().toInt(), 255));
            }
        }
    }
    return colour;
}

int DororButton::strToPixel(QString &text)
{
    if (!text.endsWith(QLatin1String("px")))
        return 0;
    return text.chopped(2).trimmed().toInt();
}

Qt::PenStyle DororButton::strToPenStyle(const QString &text)
{
    if (text == QLatin1String("dashed"))
        return Qt::DashLine;
    if (text == QLatin1String("dotted"))
        return Qt::DotLine;
    return Qt::SolidLine;
}

Qt::Alignment DororButton::strToAlignment(const QString &text)
{
    if (text.contains(QLatin1String("left")))
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (text.contains(QLatin1String("right")))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

void DororButton::paintEvent(QPaintEvent *event)
{
    if (font().family() != kPingFang || !text().contains(m_split)) {
        QPushButton::paintEvent(event);
        return;
    }

    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen textPen = painter.pen();

    const QString selector = underMouse() ? QStringLiteral("QPushButton:hover") : QStringLiteral("QPushButton");
    const auto found = m_styles.constFind(selector);
    if (found != m_styles.constEnd()) {
        const QMap<QString, QVariant> &table = found.value();
        QColor background = table.value(QStringLiteral("background-color")).value<QColor>();
        if (!background.isValid())
            background = option.palette.color(QPalette::Window);
        const int radius = table.value(QStringLiteral("border-radius"), 0).toInt();

        QPen borderPen = painter.pen();
        if (table.contains(QStringLiteral("border-color")))
            borderPen.setColor(table.value(QStringLiteral("border-color")).value<QColor>());
        if (table.contains(QStringLiteral("border-width")))
            borderPen.setWidth(table.value(QStringLiteral("border-width")).toInt());
        if (table.contains(QStringLiteral("border-style")))
            borderPen.setStyle(Qt::PenStyle(table.value(QStringLiteral("border-style")).toInt()));

        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(option.rect, radius, radius);
        if (m_hasBorder) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(borderPen);
            painter.drawRoundedRect(option.rect.adjusted(1, 1, -1, -1), radius, radius);
        }
        if (table.contains(QStringLiteral("text-align")))
            m_alignment = Qt::Alignment(table.value(QStringLiteral("text-align")).toInt());
        if (table.contains(QStringLiteral("padding-left")))
            m_indent = table.value(QStringLiteral("padding-left")).toInt();
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(textPen);
    drawText(&painter, option.text);
}

void DororButton::drawText(QPainter *painter, const QString &text)
{
    const QFont f0 = painter->font();
    QFont f1 = f0;
    f1.setFamily(kFallbackFamily);
    const QFontMetrics fm0(f0);
    const QFontMetrics fm1(f1);
    const QStringList parts = text.split(m_split, Qt::KeepEmptyParts);
    const QString split(m_split);

    const QRect t = fm0.boundingRect(text);
    const int w1 = fm1.horizontalAdvance(split);
    const int w0 = fm0.horizontalAdvance(split);
    const int totalWidth = t.width() + (parts.size() - 1) * (w1 - w0);

    int x = 0;
    if (m_alignment & Qt::AlignLeft)
        x = m_indent;
    else if (m_alignment & Qt::AlignRight)
        x = width() - m_indent - totalWidth;
    else if (m_alignment & Qt::AlignHCenter)
        x = (width() - totalWidth) / 2;
    int y = 0;
    if (m_alignment & Qt::AlignTop)
        y = m_indent;
    else if (m_alignment & Qt::AlignBottom)
        y = height() - m_indent - t.height();
    else if (m_alignment & Qt::AlignVCenter)
        y = (height() - t.height()) / 2;

    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        const int partWidth = fm0.boundingRect(part).width();
        painter->setFont(f0);
        painter->drawText(QRect(x, y, partWidth, t.height()), Qt::AlignCenter, part);
        if (i == parts.size() - 1)
            break;
        painter->setFont(f1);
        painter->drawText(QRect(x + partWidth, y, w1, t.height()), Qt::AlignCenter, split);
        x += partWidth + w1;
    }
    painter->setFont(f0);
}
