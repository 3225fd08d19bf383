#include "mimglistwidget.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

// ---- MimgListModel -------------------------------------------------------

MimgListModel::MimgListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    auto *add = new MimgListItem;
    add->addTile = true;
    m_items.append(add);
}

MimgListModel::~MimgListModel()
{
    qDeleteAll(m_items);
}

int MimgListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant MimgListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const MimgListItem *item = m_items.at(index.row());
    switch (role) {
    case Qt::ToolTipRole:
        return item->path;
    case IconRole:
        return item->icon;
    case AddTileRole:
        return item->addTile;
    default:
        return QVariant();
    }
}

void MimgListModel::insertItem(int row, MimgListItem *item)
{
    if (!item)
        return;
    row = qBound(0, row, m_items.size());
    item->addTile = false;
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
}

void MimgListModel::reset()
{
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    auto *add = new MimgListItem;
    add->addTile = true;
    m_items.append(add);
    endResetModel();
}

void MimgListModel::setItems(const QList<MimgListItem *> &items)
{
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    for (MimgListItem *item : items) {
        if (!item)
            continue;
        item->addTile = false;
        m_items.append(item);
    }
    auto *add = new MimgListItem;
    add->addTile = true;
    m_items.append(add);
    endResetModel();
}

MimgListItem *MimgListModel::item(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

// ---- MimgDelegate --------------------------------------------------------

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
    const QRect r = full.adjusted(2, 2, -2, -2);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);

    if (index.data(MimgListModel::AddTileRole).toBool()) {
        pen.setColor(QColor(226, 226, 226));
        pen.setWidth(1);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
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
    if (!icon.isNull())
        painter->drawImage(r, roundedTile(icon, r.size()));
    painter->setPen(Qt::white);
    painter->drawText(QPoint(int(r.width() * 0.9 + full.x()), r.top() + 18), QString::number(index.row() + 1));

    const bool selected = option.state & QStyle::State_Selected;
    pen.setColor(selected ? QColor(249, 121, 50) : QColor(Qt::white));
    pen.setWidth(selected ? 4 : 2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(r, 8, 8, Qt::RelativeSize);
    painter->restore();
}

QImage MimgDelegate::roundedTile(const QIcon &icon, const QSize &size) const
{
    auto kept = m_tiles.constFind(icon.cacheKey());
    if (kept != m_tiles.constEnd() && kept->size() == size)
        return *kept;
    const QPixmap pixmap = icon.pixmap(size).scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage tile(size, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter tp(&tile);
        tp.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 8, 8);
        tp.setClipPath(clip);
        tp.fillRect(tile.rect(), QColor(32, 33, 36));
        tp.drawPixmap((size.width() - pixmap.width()) / 2, (size.height() - pixmap.height()) / 2, pixmap);
    }
    if (m_tiles.size() >= MaxKeptTiles)
        m_tiles.clear();
    m_tiles.insert(icon.cacheKey(), tile);
    return tile;
}

// ---- MimgListWidget ------------------------------------------------------

MimgListWidget::MimgListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new MimgListModel(this))
    , m_delegate(new MimgDelegate(this))
{
    setItemDelegate(m_delegate);
    setModel(m_model);
    setMovement(QListView::Static);
    setSpacing(2);
    connect(this, &QListView::doubleClicked, this, &MimgListWidget::emitItemDoubleClicked);
    connect(this, &QListView::clicked, this, &MimgListWidget::emitItemClicked);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MimgListWidget::emitCurrentRowChanged);
    markBackgroundOpaque();
}

void MimgListWidget::markBackgroundOpaque()
{
    QWidget *port = viewport();
    port->setAttribute(Qt::WA_OpaquePaintEvent, port->palette().brush(port->backgroundRole()).isOpaque());
}

void MimgListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        markBackgroundOpaque();
    QListView::changeEvent(event);
}

void MimgListWidget::paintEvent(QPaintEvent *event)
{
    // Marked opaque, the viewport gets no background from the widget
    // machinery: the same fill (its brush, or its style's background
    // under a style sheet) is painted here.
    QWidget *port = viewport();
    if (port->testAttribute(Qt::WA_OpaquePaintEvent)) {
        QPainter painter(port);
        painter.setClipRegion(event->region());
        if (port->autoFillBackground()) {
            for (const QRect &rect : event->region())
                painter.fillRect(rect, port->palette().brush(port->backgroundRole()));
        }
        if (port->testAttribute(Qt::WA_StyledBackground)) {
            QStyleOption option;
            option.initFrom(port);
            port->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, port);
        }
    }
    QListView::paintEvent(event);
}

void MimgListWidget::clearItems()
{
    clearSelection();
    m_model->reset();
}

void MimgListWidget::insertItem(int row, MimgListItem *item)
{
    m_model->insertItem(row, item);
}

void MimgListWidget::setItems(const QList<MimgListItem *> &items)
{
    clearSelection();
    m_model->setItems(items);
}

QStringList MimgListWidget::paths() const
{
    QStringList paths;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const MimgListItem *item = m_model->item(row);
        if (!item->addTile)
            paths.append(item->path);
    }
    return paths;
}

QList<MimgListItem *> MimgListWidget::selectedItems() const
{
    QList<MimgListItem *> items;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        items.append(m_model->item(index.row()));
    return items;
}

MimgListItem *MimgListWidget::itemAt(int row) const
{
    return m_model->item(row);
}

int MimgListWidget::itemCount() const
{
    return m_model->rowCount();
}

void MimgListWidget::emitItemDoubleClicked(const QModelIndex &index)
{
    emit itemDoubleClicked(m_model->item(index.row()));
}

void MimgListWidget::emitItemClicked(const QModelIndex &index)
{
    emit itemClicked(m_model->item(index.row()));
}

void MimgListWidget::emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    if (current.isValid() && current.row() < m_model->rowCount() - 1)
        emit currentRowChanged(current, current.row());
}
