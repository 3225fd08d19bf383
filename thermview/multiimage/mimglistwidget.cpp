/*
 * Shows the tiles of a list model through a delegate and passes clicks and changes of the current
 * row on as signals. While its brush is opaque the viewport's background is painted here, and the
 * same painting code runs into a picture to find out whether that background is one plain colour.
 * The answer is kept until the palette, the style or the size changes. New contents replace the
 * tiles in place where the model accepts that, and otherwise are set on the model as a whole.
 */
#include "mimglistwidget.h"

#include "mimgdelegate.h"

#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

MimgListWidget::MimgListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new MimgListModel(this))
    , m_delegate(new MimgDelegate(this))
{
    // A view does not take ownership of its delegate, so the delegate is a child of this widget,
    // as the model is.
    setItemDelegate(m_delegate);
    setModel(m_model);
    setMovement(QListView::Static);
    setSpacing(2);
    connect(this, &QListView::doubleClicked, this, &MimgListWidget::emitItemDoubleClicked);
    connect(this, &QListView::clicked, this, &MimgListWidget::emitItemClicked);
    // Connected after setModel, which gives the view a new selection model: a connection made
    // before it would not follow to the new one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MimgListWidget::emitCurrentRowChanged);
    markBackgroundOpaque();
}

// A brush with some transparency turns the attribute off again: Qt then fills the background as
// usual and paintEvent leaves it alone.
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

// Used by paintEvent and by plainBackground, so that the colour reported comes from the same
// painting the column shows. The clip stays set on the painter, which both callers discard right
// afterwards.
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
    // The painter has to end with this block, because QListView::paintEvent opens its own on the
    // viewport and a device takes one active painter at a time.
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
        // Transparent at first, so that a spot paintBackground leaves out cannot pass for an
        // opaque colour.
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paintBackground(&painter, QRegion(picture.rect()));
        }
        m_plainState = 0;
        if (!picture.isNull()) {
            const QRgb first = picture.pixel(0, 0);
            // Only an opaque first pixel gets as far as the scan lines: at alpha 255 the
            // premultiplied value stored there equals the one pixel() returns. A single differing
            // pixel ends the search with state 0.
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
    // color is left untouched when the answer is false.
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
    // In-place replacement keeps the view's indexes alive, so the current one has to be dropped by
    // hand here.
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
    // With four rows, rows 0 to 2 are reported and row 3, the add tile, is not; nor is the invalid
    // index that clearing the current tile gives. The two click handlers above make no such
    // distinction.
    if (current.isValid() && current.row() < m_model->rowCount() - 1)
        emit currentRowChanged(current, current.row());
}
