/*
 * Paints the cells of the image list: the add tile, or a rounded picture with its row number and
 * frame. paint() first lets paintKeptTile() copy a finished unselected tile; when that declines,
 * it draws the picture from roundedTile() and the frame separately. Both caches are keyed by the
 * icon's cache key, filled from const paint calls, and emptied whole once they hold MaxKeptTiles
 * entries.
 */
#include "mimgdelegate.h"

#include "pictureops.h"

#include "mimglistmodel.h"
#include "mimglistwidget.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

MimgDelegate::MimgDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_addPixmap(QStringLiteral(":/img/base/ic_addimg_30.png"))
{
}

QSize MimgDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(TileWidth, TileHeight);
}

void MimgDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect full = option.rect;
    // The inset leaves room for the frame: the selected pen is 4 wide and centred on this edge, so
    // it reaches 2 pixels outwards and just fits the cell. A 160 by 140 cell gives 156 by 136.
    const QRect r = full.adjusted(2, 2, -2, -2);

    if (index.data(MimgListModel::AddTileRole).toBool()) {
        QPen pen;
        pen.setCapStyle(Qt::RoundCap);
        pen.setColor(QColor(226, 226, 226));
        pen.setWidth(1);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // With RelativeSize the 8 is a percentage of half the side: on 156 by 136 the corner radii
        // are about 6.2 and 5.4 pixels, not 8.
        painter->drawRoundedRect(r, 8, 8, Qt::RelativeSize);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(246, 247, 252));
        painter->drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
        painter->drawPixmap(full.x() + (full.width() - m_addPixmap.width()) / 2,
                            int(full.y() + 0.3 * full.height()), m_addPixmap);
        QFont font = painter->font();
        font.setPixelSize(14);
        font.setWeight(QFont::Normal);
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(QRect(full.x(), int(full.y() + 0.6 * full.height()), full.width(), 22),
                          Qt::AlignCenter, QCoreApplication::translate("MimgDelegate", "新增图片"));
        painter->restore();
        return;
    }

    const QIcon icon = index.data(MimgListModel::IconRole).value<QIcon>();
    // The point is the text's baseline start, not its top: for a cell at 0,0 and 156 wide inside,
    // x is 140 and y is 20.
    const QPoint numberAt(int(r.width() * 0.9 + full.x()), r.top() + 18);
    // A false return has painted nothing, so the piecewise drawing below can start from an
    // untouched cell.
    if (paintKeptTile(painter, option, icon)) {
        // The number lies well inside the frame, so it may come after it.
        painter->setPen(Qt::white);
        painter->drawText(numberAt, QString::number(index.row() + 1));
        painter->restore();
        return;
    }
    if (!icon.isNull())
        painter->drawImage(r, roundedTile(icon, r.size()));
    painter->setPen(Qt::white);
    painter->drawText(numberAt, QString::number(index.row() + 1));
    drawFrame(painter, r, option.state & QStyle::State_Selected);
    painter->restore();
}

void MimgDelegate::setTileKeeping(bool on)
{
    m_tileKeeping = on;
    // Dropped on either setting, so switching back on starts with newly made tiles; the rounded
    // pictures in m_tiles stay.
    m_keptTiles.clear();
}

void MimgDelegate::drawFrame(QPainter *painter, const QRect &r, bool selected)
{
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setColor(selected ? QColor(249, 121, 50) : QColor(Qt::white));
    pen.setWidth(selected ? 4 : 2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(r, 8, 8, Qt::RelativeSize);
}

bool MimgDelegate::paintKeptTile(QPainter *painter, const QStyleOptionViewItem &option, const QIcon &icon) const
{
    const auto *list = qobject_cast<const MimgListWidget *>(option.widget);
    QRgb background = 0;
    // Selected tiles are turned away because a kept picture already contains the white, unselected
    // frame. An empty rectangle has no picture to keep.
    if (!m_tileKeeping || icon.isNull() || (option.state & QStyle::State_Selected) || !list
        || option.rect.isEmpty() || !list->plainBackground(&background))
        return false;
    QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image || painter->device()->devicePixelRatioF() != 1.0)
        return false;
    const QTransform transform = painter->deviceTransform();
    // Only a shift by whole pixels passes; with an offset such as 0.5 the copied pixels would fall
    // between device pixels and differ from direct drawing.
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx())
        || transform.dy() != std::round(transform.dy()))
        return false;
    const QImage::Format format = static_cast<QImage *>(engine->paintDevice())->format();

    // The clearing must come before the reference below is taken, which it would leave dangling. A
    // key already present is merely refreshed, so it does not cost the other tiles.
    if (!m_keptTiles.contains(icon.cacheKey()) && m_keptTiles.size() >= MaxKeptTiles)
        m_keptTiles.clear();
    KeptTile &kept = m_keptTiles[icon.cacheKey()];
    // A newly inserted entry has a null image, whose size differs from the non-empty cell, so
    // first use and a changed size, format or background share this path.
    if (kept.image.size() != option.rect.size() || kept.image.format() != format || kept.background != background) {
        kept.image = QImage(option.rect.size(), format);
        kept.image.fill(QColor::fromRgb(background));
        kept.background = background;
        const QRect r = kept.image.rect().adjusted(2, 2, -2, -2);
        QPainter tp(&kept.image);
        // The caller's hints are taken over so that the frame gets the same antialiasing as when
        // drawn directly.
        tp.setRenderHints(painter->renderHints());
        tp.drawImage(r, roundedTile(icon, r.size()));
        drawFrame(&tp, r, false);
    }
    painter->drawImage(option.rect.topLeft(), kept.image);
    return true;
}

QImage MimgDelegate::roundedTile(const QIcon &icon, const QSize &size) const
{
    // One size is kept for each icon: a request at another size misses and replaces the entry.
    auto kept = m_tiles.constFind(icon.cacheKey());
    if (kept != m_tiles.constEnd() && kept->size() == size)
        return *kept;
    const QPixmap pixmap =
        PictureOps::pixmap(PictureOps::fastScaled(icon.pixmap(size).toImage(), size, Qt::KeepAspectRatio));
    QImage tile(size, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        // The inner block ends this painter before the tile is stored and returned.
        QPainter tp(&tile);
        tp.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 8, 8);
        tp.setClipPath(clip);
        tp.fillRect(tile.rect(), QColor(32, 33, 36));
        // Centred on the dark fill, which shows as bars: a picture scaled to 156 by 117 in a 156
        // by 136 tile starts at y 9.
        tp.drawPixmap((size.width() - pixmap.width()) / 2, (size.height() - pixmap.height()) / 2, pixmap);
    }
    if (m_tiles.size() >= MaxKeptTiles)
        m_tiles.clear();
    m_tiles.insert(icon.cacheKey(), tile);
    return tile;
}
