/*
 * Paints the tiles of the analysis list and works out their size from the model's name, icon and
 * add-tile roles. sizeHint and nameRect both measure the name through nameBandHeight, so the
 * height reserved and the band drawn follow one rule. The size depends on the view's viewport, so
 * the view has to lay its items out again when it is resized.
 */
#include "analysisobjdelegate.h"

#include "pictureops.h"

#include "analysisfileprobe.h"
#include "analysisobjmodel.h"

#include <QFont>
#include <QIcon>
#include <QListView>
#include <QPainter>

AnalysisObjDelegate::AnalysisObjDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , addPixmap(QStringLiteral(":/img/base/ic_addimg_30.png"))
    , videoFlagPixmap(QStringLiteral(":/img/listView/ic_video_flag.png"))
{
}

namespace {

constexpr int TileWidth = 160;
constexpr int TileHeight = 140;
// the least a tile keeps of its picture above the name
constexpr int MinPictureHeight = 40;
// A file name may be one long run without spaces, where wrapping at words would find no place to
// break.
constexpr Qt::TextFlag NameWrap = Qt::TextWrapAnywhere;

} // namespace

QSize AnalysisObjDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A tile is no taller than the list shows, so that the one scrolled to
    // is on show whole with its name; never so short that the whole name
    // leaves no picture.
    const auto *view = qobject_cast<const QListView *>(option.widget);
    if (!view)
        return QSize(TileWidth, TileHeight);
    const int room = view->viewport()->height() - 2 * view->spacing();
    const int nameWidth = view->viewport()->width() - 2 * view->spacing() - 2 * nameMargin;
    const int name = nameBandHeight(option.fontMetrics, index.data(AnalysisObjModel::FileNameRole).toString(),
                                    nameWidth);
    // With a viewport 120 high and spacing 6, room is 108 and a 20 pixel name gives a tile of 108.
    // At 60 high, room is only 48, so the minimum of 20 + 40 = 60 wins.
    return QSize(TileWidth, qMax(qMin(room, TileHeight), name + MinPictureHeight));
}

int AnalysisObjDelegate::nameBandHeight(const QFontMetrics &metrics, const QString &name, int width)
{
    if (width <= 0)
        return 20;
    // The huge height leaves the wrapped text unbounded downwards. A text 14 high gives 18 and is
    // raised to 20; one 34 high gives 38.
    const int text = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignHCenter | NameWrap, name).height();
    return qMax(20, text + 4);
}

QRect AnalysisObjDelegate::nameRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const int width = r.width() - 2 * nameMargin;
    const int height = nameBandHeight(option.fontMetrics, index.data(AnalysisObjModel::FileNameRole).toString(), width);
    // The band sits on the tile's bottom edge and grows upwards: in a tile 140 high, a band of 38
    // starts 102 below the top.
    return QRect(r.x() + nameMargin, r.y() + r.height() - height, width, height);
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
    // The frame's pen is 2 wide and centred on this rectangle, so the inset of 1 keeps the stroke
    // inside the tile.
    QRect border = r.adjusted(1, 1, -1, -1);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);

    if (isAddItem) {
        pen.setColor(QColor(226, 226, 226));
        pen.setWidth(2);
        painter->setPen(pen);
        // Relative radii are percentages of half the side: for 158 by 138 the corners are about
        // 6.3 by 5.5 pixels, while the inner fill below uses 8 pixels.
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
        // This branch returns early, so it must undo the save above itself.
        painter->restore();
        return;
    }

    if (!icon.isNull()) {
        const QRect c = r.adjusted(3, 3, -3, -3);
        painter->setBrush(QColor(32, 33, 36));
        painter->drawRects(&c, 1);
        // QIcon::pixmap may return less than the size asked for but never enlarges, so the result
        // is scaled again to fit the area.
        const QPixmap thumb =
            PictureOps::pixmap(PictureOps::fastScaled(icon.pixmap(c.size()).toImage(), c.size(), Qt::KeepAspectRatio));
        painter->drawPixmap(c.x() + (c.width() - thumb.width()) / 2, c.y() + (c.height() - thumb.height()) / 2,
                            thumb);
        painter->setPen(Qt::white);
        // a long camera file name wraps: it is read whole, never shortened
        painter->setFont(option.font);
        // Drawn over the thumbnail, in option.font because nameRect measured with that font's
        // metrics; another font could overflow the band.
        painter->drawText(nameRect(option, index), Qt::AlignCenter | NameWrap, fileName);
        if (AnalysisFileProbe::isVideoName(fileName))
            painter->drawPixmap(QRect(c.x() + c.width() - 39, c.y() + c.height() - 39, 30, 30), videoFlagPixmap);
    }

    pen = QPen();
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidth(2);
    pen.setColor(option.state & QStyle::State_Selected ? QColor(249, 121, 50) : QColor(255, 255, 255));
    painter->setPen(pen);
    // Without this the dark brush set for the picture area would fill the frame and hide the
    // picture and name already painted.
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(border, 8, 8, Qt::RelativeSize);
    painter->restore();
}
