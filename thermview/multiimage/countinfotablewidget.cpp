#include "countinfotablewidget.h"

#include "countinfodelegate.h"

#include <QHeaderView>
#include <QStyle>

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

QSize CountInfoTableWidget::sizeHint() const
{
    const QHeaderView *header = horizontalHeader();
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (int column = 0; column < m_model->columnCount(); ++column)
        width += qMax(header->sectionSizeHint(column), sizeHintForColumn(column));
    return QSize(width, QTableView::sizeHint().height());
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
