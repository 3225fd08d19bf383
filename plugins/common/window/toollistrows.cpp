/*
 * Keeps the rows of two list widgets in step with the entries of a ToolResults object. append()
 * and dropRow() serve both lists and choose the matching results call by the list they are given.
 * The write methods look a row up by its name and set the texts as item data, so a row must be
 * appended before its texts can be written.
 */
#include "toollistrows.h"

#include "tempboxdelegate.h"
#include "temptoolname.h"
#include "toolresults.h"

#include <QListWidget>
#include <QListWidgetItem>

#include <cmath>

namespace {

constexpr int ToolNameRole = TempBoxDelegate::TitleRole;
constexpr int MinRole = TempBoxDelegate::MinTextRole;
constexpr int MaxRole = TempBoxDelegate::MaxTextRole;
constexpr int AvgRole = TempBoxDelegate::AvgTextRole;
const QSize RowSize(130, 120);

// One decimal; a tool without a reading (NaN) shows "--" as the view does,
// and a value that rounds to zero is "0.0", never "-0.0".
QString rowText(float value)
{
    // Infinities end here as well as NaN.
    if (!std::isfinite(value))
        return QStringLiteral("--");
    // The check is made on the text because the rounding happens here: -0.04 becomes "-0.0" and is
    // then shown as "0.0".
    const QString text = QString::number(value, 'f', 1);
    return text == QLatin1String("-0.0") ? QStringLiteral("0.0") : text;
}

} // namespace

ToolListRows::ToolListRows(QListWidget *toolList, QListWidget *diffList, ToolResults &results)
    : m_toolList(toolList)
    , m_diffList(diffList)
    , m_results(results)
{
}

QString ToolListRows::nameOf(const QListWidgetItem *item)
{
    return item->data(ToolNameRole).toString();
}

QListWidgetItem *ToolListRows::toolRow(const QString &name) const
{
    // A row without name data reads as an empty string, so an empty name could otherwise match it.
    if (name.isEmpty())
        return nullptr;
    QListWidget *list = m_toolList;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        if (item->data(ToolNameRole).toString() == name)
            return item;
    }
    return nullptr;
}

QListWidgetItem *ToolListRows::diffRow(const QString &first, const QString &second) const
{
    QListWidget *list = m_diffList;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        if (TempToolName::diffIsPair(item->data(ToolNameRole).toString(), first, second))
            return item;
    }
    return nullptr;
}

void ToolListRows::appendTool(const QString &name)
{
    append(m_toolList, name);
}

void ToolListRows::appendPair(const QString &pairText)
{
    append(m_diffList, pairText);
}

void ToolListRows::removeTool(QListWidgetItem *item)
{
    dropRow(m_toolList, item);
}

void ToolListRows::removePair(QListWidgetItem *item)
{
    dropRow(m_diffList, item);
}

void ToolListRows::append(QListWidget *list, const QString &name)
{
    auto *item = new QListWidgetItem;
    item->setSizeHint(RowSize);
    item->setData(ToolNameRole, name);
    // From here the list owns the item.
    list->addItem(item);
    if (list == m_toolList) {
        m_results.appendRow(name);
    } else {
        QString first, second;
        // A text that does not split into two names still has its row, but no pair is entered in
        // the results.
        if (TempToolName::splitDiffName(name, &first, &second))
            m_results.appendPair(first, second);
    }
}

void ToolListRows::dropRow(QListWidget *list, QListWidgetItem *item)
{
    // Copied first, since the item that carries the name is deleted at the end.
    const QString name = item->data(ToolNameRole).toString();
    if (list == m_toolList) {
        m_results.removeTool(name);
    } else {
        QString first, second;
        if (TempToolName::splitDiffName(name, &first, &second))
            m_results.removePair(first, second);
    }
    // Done while the item is still in the list, because the list finds the widget through the
    // item's row.
    list->setItemWidget(item, nullptr);
    // takeItem() gives up ownership, hence the delete. The caller's pointer is invalid afterwards.
    delete list->takeItem(list->row(item));
}

void ToolListRows::removePairsOf(const QString &toolName)
{
    QListWidget *list = m_diffList;
    // Runs from the end: removing row 1 moves row 2 down to 1, and a forward loop would step over
    // it.
    for (int i = list->count() - 1; i >= 0; --i) {
        QListWidgetItem *item = list->item(i);
        if (TempToolName::diffInvolves(item->data(ToolNameRole).toString(), toolName))
            dropRow(list, item);
    }
}

void ToolListRows::clear()
{
    for (QListWidget *list : {m_toolList, m_diffList}) {
        // Row 0 is taken until the list is empty, as each removal moves the rest up. Unlike
        // dropRow(), this leaves the results untouched.
        while (list->count() > 0) {
            list->setItemWidget(list->item(0), nullptr);
            delete list->takeItem(0);
        }
    }
}

void ToolListRows::writeToolRow(const QString &name, sw_temp_units unit)
{
    QListWidgetItem *item = toolRow(name);
    if (!item)
        return;
    const ToolItemInfo row = m_results.toolRow(name, unit);
    item->setData(MinRole, row.minText);
    item->setData(AvgRole, row.avgText);
    item->setData(MaxRole, row.maxText);
}

void ToolListRows::writeToolTexts(const QString &name, float maxt, float mint, float avgt)
{
    QListWidgetItem *item = toolRow(name);
    if (!item)
        return;
    // The point's value is taken from maxt; mint and avgt are ignored here.
    if (name.startsWith(QLatin1Char('P'))) {
        // a point has one temperature
        item->setData(MinRole, rowText(maxt));
        item->setData(AvgRole, rowText(maxt));
        item->setData(MaxRole, rowText(maxt));
    } else {
        item->setData(MinRole, rowText(mint));
        item->setData(AvgRole, rowText(avgt));
        item->setData(MaxRole, rowText(maxt));
    }
}

void ToolListRows::writePairRows(const QString &toolName, sw_temp_units unit)
{
    QListWidget *list = m_diffList;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const QString text = item->data(ToolNameRole).toString();
        if (!TempToolName::diffInvolves(text, toolName))
            continue;
        QString first;
        QString second;
        TempToolName::splitDiffName(text, &first, &second);
        // A pair with only one reading keeps the texts it has; it is filled by a later call, once
        // both tools have readings.
        if (!m_results.contains(first) || !m_results.contains(second))
            continue;
        const ToolItemInfo row = m_results.diffRow(first, second, unit);
        item->setData(MinRole, row.minText);
        item->setData(MaxRole, row.maxText);
        item->setData(AvgRole, row.avgText);
    }
}
