#include "imginfotablewidget.h"

#include "imginfodelegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>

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
    // the selected row's text is the page's orange (ImgInfoDelegate): its
    // band a pale tint of it, not the desktop's highlight under it
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Highlight, selectedRowColor());
    setPalette(colours);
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
