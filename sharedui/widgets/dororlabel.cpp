#include "dororlabel.h"

#include <QPainter>

namespace {
const QString kLabelPingFang = QStringLiteral("PingFang SC");
const QString kLabelFallbackFamily = QStringLiteral("Source Code Pro");
}

DororLabel::DororLabel(QWidget *parent, Qt::WindowFlags f)
    : QLabel(parent, f)
{
}

DororLabel::DororLabel(const QString &text, QWidget *parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
{
}

DororLabel::~DororLabel() = default;

void DororLabel::paintEvent(QPaintEvent *event)
{
    const QString content = text();
    if (font().family() != kLabelPingFang || !content.contains(m_split)) {
        QLabel::paintEvent(event);
        return;
    }

    QPainter painter(this);
    const QFont f0 = painter.font();
    QFont f1 = f0;
    f1.setFamily(kLabelFallbackFamily);
    const QFontMetrics fm0(f0);
    const QFontMetrics fm1(f1);
    const QStringList parts = content.split(m_split, Qt::KeepEmptyParts);
    const QString split(m_split);

    const QRect t = fm0.boundingRect(content);
    const int w1 = fm1.horizontalAdvance(split);
    const int w0 = fm0.horizontalAdvance(split);
    const int totalWidth = t.width() + (parts.size() - 1) * (w1 - w0);
    const int margin = indent() >= 0 ? indent() : 0;
    const Qt::Alignment align = alignment();

    int x = 0;
    if (align & Qt::AlignLeft)
        x = margin;
    else if (align & Qt::AlignRight)
        x = width() - margin - totalWidth;
    else if (align & Qt::AlignHCenter)
        x = (width() - totalWidth) / 2;
    int y = 0;
    if (align & Qt::AlignTop)
        y = margin;
    else if (align & Qt::AlignBottom)
        y = height() - margin - t.height();
    else if (align & Qt::AlignVCenter)
        y = (height() - t.height()) / 2;

    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        painter.setFont(f0);
        painter.drawText(QRect(x, y, fm0.boundingRect(part).width(), t.height()), int(align), part);
        if (i == parts.size() - 1)
            break;
        const int advance = fm0.horizontalAdvance(part);
        painter.setFont(f1);
        painter.drawText(QRect(x + advance, y, w1, t.height()), Qt::AlignCenter, split);
        x += advance + w1;
    }
}
