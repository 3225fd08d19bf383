#include "imginfotablewidget.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QPainter>

// ---- ImgInfoTableModel ---------------------------------------------------

ImgInfoTableModel::ImgInfoTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    for (int i = 0; i < DefaultColumnCount; ++i)
        m_captions.append(QString());
}

int ImgInfoTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int ImgInfoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_captions.size();
}

QVariant ImgInfoTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const QStringList &row = m_rows.at(index.row());
    if (index.column() >= row.size())
        return QVariant();
    return row.at(index.column());
}

QVariant ImgInfoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_captions.size())
        return m_captions.at(section);
    return QVariant();
}

bool ImgInfoTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > m_captions.size())
        return false;
    if (section == m_captions.size()) {
        beginInsertColumns(QModelIndex(), section, section);
        m_captions.append(value.toString());
        endInsertColumns();
    } else {
        m_captions[section] = value.toString();
        emit headerDataChanged(orientation, section, section);
    }
    return true;
}

void ImgInfoTableModel::clearRows()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ImgInfoTableModel::insertRowTexts(int row, const QStringList &texts)
{
    row = qBound(0, row, m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, texts);
    endInsertRows();
}

void ImgInfoTableModel::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

// ---- ImgInfoDelegate -----------------------------------------------------

ImgInfoDelegate::ImgInfoDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void ImgInfoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(selected ? QColor(255, 107, 0) : QColor(Qt::black));
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

// ---- ImgInfoTableWidget --------------------------------------------------

ImgInfoTableWidget::ImgInfoTableWidget(QWidget *parent)
    : QTableView(parent)
    , m_model(new ImgInfoTableModel(this))
    , m_delegate(new ImgInfoDelegate(this))
{
    auto *header = new QHeaderView(Qt::Horizontal, this);
    header->setStyleSheet(QStringLiteral("QHeaderView::section{background:rgb(255,255,255);font-size:14px;}"));
    setHorizontalHeader(header);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
}

void ImgInfoTableWidget::clearRows()
{
    clearSelection();
    m_model->clearRows();
}

void ImgInfoTableWidget::insertRowTexts(int row, const QStringList &texts)
{
    m_model->insertRowTexts(row, texts);
}

void ImgInfoTableWidget::setRows(const QList<QStringList> &rows)
{
    clearSelection();
    m_model->setRows(rows);
}

void ImgInfoTableWidget::setHeaderLabels(const QStringList &labels)
{
    for (int i = 0; i < labels.size(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::DisplayRole);
}

void ImgInfoTableWidget::setCurrentRow(int row)
{
    setCurrentIndex(m_model->index(row, 0));
}

void ImgInfoTableWidget::keepColumnsFitting()
{
    QHeaderView *header = horizontalHeader();
    m_leastWidths.clear();
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_leastWidths.append(header->sectionSize(column));
    connect(m_model, &QAbstractItemModel::modelReset, this, &ImgInfoTableWidget::fitColumns);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ImgInfoTableWidget::fitColumns);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &ImgInfoTableWidget::fitColumns);
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, &ImgInfoTableWidget::fitColumns);
    fitColumns();
}

void ImgInfoTableWidget::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumns();
}

void ImgInfoTableWidget::fitColumns()
{
    if (m_leastWidths.isEmpty())
        return;
    ensurePolished();
    QHeaderView *header = horizontalHeader();
    header->ensurePolished();
    const QFontMetrics cells(font());
    const QFontMetrics captions(header->font());
    for (int column = 0; column < m_model->columnCount(); ++column) {
        int need = m_leastWidths.value(column, header->defaultSectionSize());
        // the room the header's style leaves a caption, as it is painted;
        // a caption that needs more is shortened by the header
        const QString caption = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, need, qMax(header->height(), captions.height()));
        option.section = column;
        option.text = caption;
        const int labelRoom = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        const int frame = need - labelRoom;
        need = qMax(need, captions.horizontalAdvance(caption) + frame + 4);
        // cell texts are painted centred across the whole cell
        for (const QStringList &row : qAsConst(m_model->rows()))
            need = qMax(need, cells.horizontalAdvance(row.value(column)) + 8);
        if (header->sectionSize(column) != need)
            header->resizeSection(column, need);
    }
}

QList<QStringList> ImgInfoTableWidget::rowTexts() const
{
    return model() ? m_model->rows() : QList<QStringList>();
}
