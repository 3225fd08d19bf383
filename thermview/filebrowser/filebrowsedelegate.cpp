#include "filebrowsedelegate.h"

#include "fileobjmodel.h"

#include <QPainter>
#include <QStyle>

FileBrowseDelegate::FileBrowseDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_unchecked(QStringLiteral(":/img/listView/ic_uncheck.png"))
    , m_checked(QStringLiteral(":/img/listView/ic_check.png"))
    , m_cloud(QStringLiteral(":/img/listView/ic_cloud.png"))
    , m_video(QStringLiteral(":/img/listView/ic_video_flag.png"))
{
}

QSize FileBrowseDelegate::tileSize()
{
    return QSize(Margin + ThumbWidth + Margin, Margin + ThumbHeight + Margin + NameGap + NameHeight);
}

QSize FileBrowseDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return tileSize();
}

void FileBrowseDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const int x = option.rect.x();
    const int y = option.rect.y();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    const QRect tile(x + Margin, y + Margin, ThumbWidth, ThumbHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_backgroundColor);
    painter->drawRoundedRect(tile, 10, 10, Qt::RelativeSize);

    const QImage thumbnail = index.data(FileObjModel::ThumbnailRole).value<QImage>();
    const QPoint thumbTopLeft(tile.left() + (ThumbWidth - thumbnail.width()) / 2,
                              tile.top() + (ThumbHeight - thumbnail.height()) / 2);
    if (!thumbnail.isNull())
        painter->drawImage(thumbTopLeft, thumbnail);

    if (!index.data(FileObjModel::LocalRole).toBool()) {
        const int bottom = thumbTopLeft.y() + thumbnail.height();
        painter->drawPixmap(thumbTopLeft.x() + 9, bottom - m_cloud.height() - 9, m_cloud);
    }

    const QString name = index.data(FileObjModel::NameRole).toString();
    QFont font(QStringLiteral("PingFang SC"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QRect nameRect(x + Margin, y + Margin + ThumbHeight + NameGap, ThumbWidth, NameHeight);
    painter->drawText(nameRect, Qt::AlignCenter,
                      QFontMetrics(font).elidedText(name, Qt::ElideMiddle, ThumbWidth));

    if (name.endsWith(QLatin1String(".mp4")) || name.endsWith(QLatin1String(".avi"))) {
        const int right = tile.left() + ThumbWidth;
        const int bottom = tile.top() + ThumbHeight;
        painter->drawPixmap(QRect(right - 39, bottom - 34, 30, 30), m_video);
    }

    if (option.state & QStyle::State_Selected) {
        painter->drawPixmap(x + 134, y + 14, m_checked);
        QPen pen(m_frameColor);
        pen.setWidth(4);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(tile.adjusted(-1, -1, 1, 1), 8, 8, Qt::RelativeSize);
    } else if (option.state & QStyle::State_MouseOver) {
        painter->drawPixmap(x + 134, y + 14, m_unchecked);
    }
    painter->restore();
}
