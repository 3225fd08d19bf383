#include "countinfotablewidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

// ---- CountInfoTableModel -------------------------------------------------

CountInfoTableModel::CountInfoTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    for (int i = 0; i < ColumnCount; ++i)
        m_captions.append(QString());
}

CountInfoTableModel::~CountInfoTableModel()
{
    qDeleteAll(m_rows);
}

int CountInfoTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int CountInfoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CountInfoTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const CountRowInfo *row = m_rows.at(index.row());
    switch (index.column()) {
    case 0:
        if (role == Qt::CheckStateRole)
            return row->shown;
        break;
    case 1:
        if (role == Qt::DisplayRole)
            return row->name;
        if (role == Qt::UserRole)
            return row->color;
        break;
    case 2:
        if (role == Qt::DisplayRole)
            return row->maxText;
        break;
    case 3:
        if (role == Qt::DisplayRole)
            return row->minText;
        break;
    case 4:
        if (role == Qt::DisplayRole)
            return row->avgText;
        break;
    default:
        break;
    }
    return QVariant();
}

bool CountInfoTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    CountRowInfo *row = m_rows.at(index.row());
    const int column = index.column();
    if (column == 0 && role == Qt::CheckStateRole)
        row->shown = value.toBool();
    else if (column == 1 && role == Qt::UserRole)
        row->color = value.value<QColor>();
    else if (column == 1 && role == Qt::DisplayRole)
        row->name = value.toString();
    else if (column == 2 && role == Qt::DisplayRole)
        row->maxText = value.toString();
    else if (column == 3 && role == Qt::DisplayRole)
        row->minText = value.toString();
    else if (column == 4 && role == Qt::DisplayRole)
        row->avgText = value.toString();
    else
        return false;
    emit dataChanged(index, index);
    return true;
}

QVariant CountInfoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_captions.size())
        return m_captions.at(section);
    return QVariant();
}

bool CountInfoTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_captions.size())
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

void CountInfoTableModel::insertRowInfo(int row, CountRowInfo *info)
{
    if (!info)
        return;
    row = qBound(0, row, m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, info);
    endInsertRows();
}

const CountRowInfo *CountInfoTableModel::rowInfo(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

// ---- CountInfoDelegate ---------------------------------------------------

CountInfoDelegate::CountInfoDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CountInfoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int x = option.rect.x(), y = option.rect.y(), w = option.rect.width(), h = option.rect.height();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (index.column()) {
    case 0: {
        QStyleOptionButton box;
        box.rect = QRect(x + (w - 20) / 2, y + (h - 20) / 2, 20, 20);
        box.state = QStyle::State_Enabled
                  | (index.data(Qt::CheckStateRole).toBool() ? QStyle::State_On : QStyle::State_Off);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_CheckBox, &box, painter, widget);
        break;
    }
    case 1: {
        const QColor color = index.data(Qt::UserRole).value<QColor>();
        const QString name = index.data(Qt::DisplayRole).toString();
        painter->setPen(option.palette.color(QPalette::Text));
        // the key left, the name after it: the column is as wide as both
        // (sizeHint)
        painter->drawText(QRect(x + 30, y, w - 30, h), Qt::AlignLeft | Qt::AlignVCenter, name);
        const QRect bar(x, y + (h - 4) / 2, 30, 4);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRoundedRect(bar, 2, 2);
        painter->drawEllipse(QPointF(x + 15, y + h / 2), 4, 4);
        break;
    }
    default:
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        break;
    }
    painter->restore();
}

QSize CountInfoDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QFontMetrics fm(option.font);
    switch (index.column()) {
    case 0:
        return QSize(30, fm.height());
    case 1:
        // the colour key takes 30 pixels left of the name (paint)
        return QSize(30 + fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 12, fm.height());
    default:
        return QSize(fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 12, fm.height());
    }
}

bool CountInfoDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress && index.column() == 0) {
        const bool checked = !index.data(Qt::CheckStateRole).toBool();
        model->setData(index, checked, Qt::CheckStateRole);
        emit rowCheckStateChange(index.row(), checked);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// ---- CountInfoTableWidget ------------------------------------------------

CountInfoTableWidget::CountInfoTableWidget(QWidget *parent)
    : QTableView(parent)
    , m_model(new CountInfoTableModel(this))
    , m_delegate(new CountInfoDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    connect(m_delegate, &CountInfoDelegate::rowCheckStateChange, this, &CountInfoTableWidget::rowCheckStateChange);
    fitColumnsToTexts();
}

void CountInfoTableWidget::setHorizontalHeader(QHeaderView *header)
{
    QTableView::setHorizontalHeader(header);
    fitColumnsToTexts();
}

void CountInfoTableWidget::fitColumnsToTexts()
{
    QHeaderView *header = horizontalHeader();
    header->setMinimumSectionSize(10);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    // a new width asks the panel around for room
    connect(header, &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
}

QSize CountInfoTableWidget::minimumSizeHint() const
{
    const QHeaderView *header = horizontalHeader();
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (int column = 0; column < m_model->columnCount(); ++column)
        width += qMax(header->sectionSizeHint(column), sizeHintForColumn(column));
    return QSize(width, QTableView::minimumSizeHint().height());
}

QSize CountInfoTableWidget::sizeHint() const
{
    return QSize(minimumSizeHint().width(), QTableView::sizeHint().height());
}

void CountInfoTableWidget::setAllChecked(bool checked)
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, 0), checked, Qt::CheckStateRole);
}

void CountInfoTableWidget::setRowValues(int row, const QString &max, const QString &min, const QString &avg)
{
    row = qMax(0, row);
    m_model->setData(m_model->index(row, 2), max, Qt::DisplayRole);
    m_model->setData(m_model->index(row, 3), min, Qt::DisplayRole);
    m_model->setData(m_model->index(row, 4), avg, Qt::DisplayRole);
}

void CountInfoTableWidget::insertRowInfo(int row, CountRowInfo *info)
{
    m_model->insertRowInfo(row, info);
}

void CountInfoTableWidget::setHeaderLabels(const QStringList &labels)
{
    for (int i = 0; i < labels.size() && i + 1 < CountInfoTableModel::ColumnCount; ++i)
        m_model->setHeaderData(i + 1, Qt::Horizontal, labels.at(i), Qt::DisplayRole);
}

void CountInfoTableWidget::setHeaderAndRowNames(const QStringList &labels, const QList<QPair<int, QString>> &rowNames)
{
    setHeaderLabels(labels);
    for (const auto &pair : rowNames)
        m_model->setData(m_model->index(pair.first, 1), pair.second, Qt::DisplayRole);
}
