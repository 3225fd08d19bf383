#include "analysisobjdelegate.h"

#include "analysisfileprobe.h"
#include "analysisobjmodel.h"

#include <QFont>
#include <QIcon>
#include <QPainter>

AnalysisObjDelegate::AnalysisObjDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , addPixmap(QStringLiteral(":/img/base/ic_addimg_30.png"))
    , videoFlagPixmap(QStringLiteral(":/img/listView/ic_video_flag.png"))
{
}

QSize AnalysisObjDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(160, 140);
}

void AnalysisObjDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const QIcon icon = index.data(AnalysisObjModel::IconRole).value<QIcon>();
    const QString fileName = index.data(AnalysisObjModel::FileNameRole).toString();
    const bool isAddItem = index.data(AnalysisObjModel::AddItemRole).toBool();
    const QRect r = option.rect;
    QRect border = r.adjusted(1, 1, -1, -1);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);

    if (isAddItem) {
        pen.setColor(QColor(226, 226, 226));
        pen.setWidth(2);
        painter->setPen(pen);
        painter->drawRoundedRect(border, 8, 8, Qt::RelativeSize);

        const QRect inner = border.adjusted(1, 1, -1, -1);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(246, 247, 252));
        painter->drawRoundedRect(inner, 8, 8);

        painter->drawPixmap(r.x() + (r.width() - addPixmap.width()) / 2, int(r.y() + r.height() * 0.3), addPixmap);

        QFont font(QStringLiteral("PingFang SC"));
        font.setPixelSize(14);
        font.setWeight(50);
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(QRect(r.x(), int(r.y() + r.height() * 0.6), r.width(), 22), Qt::AlignCenter,
                          tr("新增分析对象"));
        painter->restore();
        return;
    }

    if (!icon.isNull()) {
        const QRect c = r.adjusted(3, 3, -3, -3);
        painter->setBrush(QColor(32, 33, 36));
        painter->drawRects(&c, 1);
        const QPixmap thumb = icon.pixmap(c.size()).scaled(c.size(), Qt::KeepAspectRatio, Qt::FastTransformation);
        painter->drawPixmap(c.x() + (c.width() - thumb.width()) / 2, c.y() + (c.height() - thumb.height()) / 2,
                            thumb);
        painter->setPen(Qt::white);
        const QRect band(r.x() + nameMargin, r.y() + r.height() - 20, r.width() - 2 * nameMargin, 20);
        // a long camera file name keeps its start and its ending
        painter->drawText(band, Qt::AlignCenter,
                          painter->fontMetrics().elidedText(fileName, Qt::ElideMiddle, band.width()));
        if (AnalysisFileProbe::isVideoName(fileName))
            painter->drawPixmap(QRect(c.x() + c.width() - 39, c.y() + c.height() - 39, 30, 30), videoFlagPixmap);
    }

    pen = QPen();
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidth(2);
    pen.setColor(option.state & QStyle::State_Selected ? QColor(249, 121, 50) : QColor(255, 255, 255));
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(border, 8, 8, Qt::RelativeSize);
    painter->restore();
}
