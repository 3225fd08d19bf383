#include "scrollwhenshort.h"

#include <QLayout>
#include <QScrollArea>

QScrollArea *scrollWhenShort(QWidget *part, Qt::Orientation along)
{
    QLayout *holder = part->parentWidget() ? part->parentWidget()->layout() : nullptr;
    if (!holder)
        return nullptr;
    auto *area = new QScrollArea(part->parentWidget());
    area->setObjectName(part->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(along == Qt::Horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(along == Qt::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (along == Qt::Horizontal) {
        area->setMinimumHeight(part->minimumHeight());
        area->setMaximumHeight(part->maximumHeight());
    } else {
        area->setMinimumWidth(part->minimumWidth());
        area->setMaximumWidth(part->maximumWidth());
    }
    area->setSizePolicy(part->sizePolicy());
    delete holder->replaceWidget(part, area);
    area->setWidget(part);
    area->viewport()->setAutoFillBackground(false);
    return area;
}
