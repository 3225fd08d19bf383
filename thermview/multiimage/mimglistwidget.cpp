#include "mimglistwidget.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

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

bool MimgListModel::replaceItems(const QList<MimgListItem *> &items)
{
    const int count = items.size();
    if (count == 0 || count != m_items.size() - 1 || items.contains(nullptr))
        return false;
    for (int row = 0; row < count; ++row) {
        MimgListItem *item = items.at(row);
        item->addTile = false;
        delete m_items.at(row);
        m_items[row] = item;
    }
    emit dataChanged(index(0), index(count - 1));
    return true;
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

    if (index.data(MimgListModel::AddTileRole).toBool()) {
        QPen pen;
        pen.setCapStyle(Qt::RoundCap);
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
    const QPoint numberAt(int(r.width() * 0.9 + full.x()), r.top() + 18);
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
    if (!m_tileKeeping || icon.isNull() || (option.state & QStyle::State_Selected) || !list
        || option.rect.isEmpty() || !list->plainBackground(&background))
        return false;
    QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image || painter->device()->devicePixelRatioF() != 1.0)
        return false;
    const QTransform transform = painter->deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx())
        || transform.dy() != std::round(transform.dy()))
        return false;
    const QImage::Format format = static_cast<QImage *>(engine->paintDevice())->format();

    if (!m_keptTiles.contains(icon.cacheKey()) && m_keptTiles.size() >= MaxKeptTiles)
        m_keptTiles.clear();
    KeptTile &kept = m_keptTiles[icon.cacheKey()];
    if (kept.image.size() != option.rect.size() || kept.image.format() != format || kept.background != background) {
        kept.image = QImage(option.rect.size(), format);
        kept.image.fill(QColor::fromRgb(background));
        kept.background = background;
        const QRect r = kept.image.rect().adjusted(2, 2, -2, -2);
        QPainter tp(&kept.image);
        tp.setRenderHints(painter->renderHints());
        tp.drawImage(r, roundedTile(icon, r.size()));
        drawFrame(&tp, r, false);
    }
    painter->drawImage(option.rect.topLeft(), kept.image);
    return true;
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
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        markBackgroundOpaque();
        m_plainState = -1;
    }
    QListView::changeEvent(event);
}

void MimgListWidget::paintBackground(QPainter *painter, const QRegion &region) const
{
    QWidget *port = viewport();
    painter->setClipRegion(region);
    if (port->autoFillBackground()) {
        for (const QRect &rect : region)
            painter->fillRect(rect, port->palette().brush(port->backgroundRole()));
    }
    if (port->testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(port);
        port->style()->drawPrimitive(QStyle::PE_Widget, &option, painter, port);
    }
}

void MimgListWidget::paintEvent(QPaintEvent *event)
{
    // Marked opaque, the viewport gets no background from the widget
    // machinery: the same fill (its brush, or its style's background
    // under a style sheet) is painted here.
    QWidget *port = viewport();
    if (port->testAttribute(Qt::WA_OpaquePaintEvent)) {
        QPainter painter(port);
        paintBackground(&painter, event->region());
    }
    QListView::paintEvent(event);
}

bool MimgListWidget::plainBackground(QRgb *color) const
{
    QWidget *port = viewport();
    if (!port->testAttribute(Qt::WA_OpaquePaintEvent))
        return false;
    if (m_plainState < 0) {
        // painted once into a picture of the viewport's size and looked at
        QImage picture(port->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paintBackground(&painter, QRegion(picture.rect()));
        }
        m_plainState = 0;
        if (!picture.isNull()) {
            const QRgb first = picture.pixel(0, 0);
            bool plain = qAlpha(first) == 255;
            for (int y = 0; plain && y < picture.height(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                plain = std::all_of(line, line + picture.width(), [first](QRgb pixel) { return pixel == first; });
            }
            if (plain) {
                m_plainState = 1;
                m_plainColor = first;
            }
        }
    }
    if (m_plainState == 1)
        *color = m_plainColor;
    return m_plainState == 1;
}

void MimgListWidget::resizeEvent(QResizeEvent *event)
{
    m_plainState = -1;
    QListView::resizeEvent(event);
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
    if (m_model->replaceItems(items)) {
        // what a reset of the model does to the view's current tile
        selectionModel()->clearCurrentIndex();
        return;
    }
    m_model->setItems(items);
}

void MimgListWidget::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the layout step is what is skipped
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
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
