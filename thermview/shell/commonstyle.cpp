#include "commonstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

CommonStyle::CommonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int CommonStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_ScrollBarExtent)
        return 8;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void CommonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!slider)
        return;

    QStyleOptionSlider part = *slider;
    const State savedState = slider->state;
    const bool horizontal = slider->orientation == Qt::Horizontal;
    auto prepare = [&](SubControl sub) {
        part.rect = slider->rect;
        part.state = savedState;
        part.rect = proxy()->subControlRect(control, &part, sub, widget);
        if (!(slider->activeSubControls & sub))
            part.state &= ~(State_Sunken | State_MouseOver);
        return part.rect.isValid();
    };
    auto rounded = [&](const QRect &rect, const QColor &colour) {
        const qreal radius = horizontal ? rect.height() / 2 : rect.width() / 2;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
        painter->restore();
    };
    const QBrush base = slider->palette.brush(QPalette::Base);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(slider->rect, base);
    painter->restore();

    for (SubControl sub : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        if ((slider->subControls & sub) && prepare(sub))
            painter->fillRect(part.rect, base);
    }
    const QPair<SubControl, ControlElement> pages[] = {{SC_ScrollBarSubPage, CE_ScrollBarSubPage},
                                                       {SC_ScrollBarAddPage, CE_ScrollBarAddPage}};
    for (const auto &page : pages) {
        if ((slider->subControls & page.first) && prepare(page.first)) {
            proxy()->drawControl(page.second, &part, painter, widget);
            rounded(part.rect, QColor(240, 240, 240));
        }
    }
    const QPair<SubControl, ControlElement> ends[] = {{SC_ScrollBarFirst, CE_ScrollBarFirst},
                                                      {SC_ScrollBarLast, CE_ScrollBarLast}};
    for (const auto &end : ends) {
        if ((slider->subControls & end.first) && prepare(end.first))
            proxy()->drawControl(end.second, &part, painter, widget);
    }
    if ((slider->subControls & SC_ScrollBarSlider) && prepare(SC_ScrollBarSlider)) {
        painter->setBackgroundMode(Qt::OpaqueMode);
        rounded(part.rect, QColor(203, 203, 203));
        if (savedState & State_MouseOver)
            rounded(part.rect, QColor(128, 128, 128));
    }
}

QString CommonStyle::tabButtonStyleSheet(int pixelSize)
{
    return QStringLiteral("QPushButton{\t background-color:rgba(0, 0, 0,00%);\t border: 0px;\t font-size: %1px;\t "
                          "font-weight: 400;\t color: #A9A9A9;\t line-height: 22px;    outline: 0px;}"
                          "QPushButton::hover{  color: rgb(255,255,255);}"
                          "QPushButton:checked {  color: rgb(255,255,255);}")
        .arg(pixelSize);
}
