#include "rttoollist.h"

#include "cu.h"
#include "dialogprovider.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "tempboxdelegate.h"
#include "temptoolname.h"
#include "tooleditor.h"

#include <QCoreApplication>
#include <QListWidget>

#include <cmath>

namespace {

const int RoleName = Qt::UserRole;  // 256
const int RoleMin = Qt::UserRole + 1; // 257
const int RoleMax = Qt::UserRole + 2; // 258
const int RoleAvg = Qt::UserRole + 3; // 259

QString toolListText(const char *text)
{
    return QCoreApplication::translate("RtAnalysis", text);
}

void setUpList(QListWidget *list, QObject *delegateParent)
{
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setSpacing(0);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new TempBoxDelegate(delegateParent, QSize(130, 128)));
}

} // namespace

RtToolList::RtToolList(QListWidget *toolList, QListWidget *diffList, GraphicsView *view, QWidget *dialogParent,
                       QObject *parent)
    : QObject(parent)
    , m_toolList(toolList)
    , m_diffList(diffList)
    , m_view(view)
    , m_dialogParent(dialogParent)
{
    setUpList(m_toolList, this);
    setUpList(m_diffList, this);
    m_toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_diffList->setSelectionMode(QAbstractItemView::NoSelection);
    connect(m_toolList, &QListWidget::itemClicked, this, &RtToolList::onToolItemClicked);
}

void RtToolList::resetCounts()
{
    m_points = m_lines = m_circles = m_rects = 0;
}

QListWidgetItem *RtToolList::toolItem(const QString &name) const
{
    for (int i = 0; i < m_toolList->count(); ++i) {
        QListWidgetItem *item = m_toolList->item(i);
        if (item->data(RoleName).toString() == name)
            return item;
    }
    return nullptr;
}

int &RtToolList::countOf(const QString &name)
{
    switch (TempToolName::kindOf(name)) {
    case 0:
        return m_points;
    case 1:
        return m_lines;
    case 2:
        return m_circles;
    case 3:
        return m_rects;
    default:
        m_none = 0;
        return m_none; // other names count nowhere
    }
}

QString RtToolList::valueText(float celsius) const
{
    if (!std::isfinite(celsius))
        return QStringLiteral("--");
    return QString::number(CU::TempconverC2Fk(celsius, m_unit), 'f', 1);
}

void RtToolList::addToolItem(QString name)
{
    auto *item = new QListWidgetItem;
    item->setSizeHint(QSize(130, 128));
    item->setData(RoleName, name);
    m_toolList->addItem(item);
}

void RtToolList::updateToolInfoWidget(QString toolName, float max, float min, float avg, QPolygonF rect,
                                      QVector<STempDataStruct> tempDatas)
{
    // A tool deleted from the menu keeps its record; when the view later
    // reports a new tool under that name, it gets its item (and its place in
    // the count) back.
    if (!toolItem(toolName)) {
        addToolItem(toolName);
        ++countOf(toolName);
    }
    auto it = m_tools.find(toolName);
    if (it == m_tools.end())
        it = m_tools.insert(toolName, ToolRecord());
    it->max = max;
    it->min = min;
    it->avg = avg;
    it->tempDatas = tempDatas;
    it->polygon = rect;
    // Figures are converted when they are shown (valueText), so the record
    // and the arguments stay in Celsius.
    setToolItemText(toolName, max, min, avg);
    setDiffItemText(toolName);
}

void RtToolList::setToolItemText(QString name, float maxt, float mint, float avgt)
{
    QListWidgetItem *item = toolItem(name);
    if (!item)
        return;
    if (TempToolName::kindOf(name) == 0) {
        item->setData(RoleMin, valueText(maxt));
        item->setData(RoleAvg, valueText(maxt));
        item->setData(RoleMax, valueText(maxt));
    } else {
        item->setData(RoleMin, valueText(mint));
        item->setData(RoleAvg, valueText(avgt));
        item->setData(RoleMax, valueText(maxt));
    }
}

void RtToolList::fillDiffItem(QListWidgetItem *item, const ToolRecord &a, const ToolRecord &b) const
{
    auto diff = [this](float x, float y) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return QStringLiteral("--");
        return QString::number(CU::diffTempConversionValue(x, y, m_unit), 'f', 1);
    };
    item->setData(RoleMin, diff(a.min, b.min));
    item->setData(RoleMax, diff(a.max, b.max));
    item->setData(RoleAvg, diff(a.avg, b.avg));
}

void RtToolList::setDiffItemText(QString toolName)
{
    for (int i = 0; i < m_diffList->count(); ++i) {
        QListWidgetItem *item = m_diffList->item(i);
        const QString text = item->data(RoleName).toString();
        if (!TempToolName::diffInvolves(text, toolName))
            continue;
        QString first;
        QString second;
        if (!TempToolName::splitDiffName(text, &first, &second))
            continue;
        if (m_tools.contains(first) && m_tools.contains(second))
            fillDiffItem(item, m_tools.value(first), m_tools.value(second));
    }
}

bool RtToolList::refuse(int itemLimitCount, int kindCount, int kindLimit, const char *title, const char *kindText)
{
    if (itemLimitCount >= MaxTools) {
        DialogProvider::critical(m_dialogParent, toolListText(title), toolListText(QT_TRANSLATE_NOOP("RtAnalysis", "超出工具数目!")));
        return true;
    }
    if (kindCount >= kindLimit) {
        DialogProvider::critical(m_dialogParent, toolListText(title), toolListText(kindText));
        return true;
    }
    return false;
}

void RtToolList::mainDelToolSignal(uchar type)
{
    m_view->setOptModel(GraphicsView::NormalModel);
    m_diffPending = false;

    const int items = m_toolList->count();
    bool refused = false;
    switch (type) {
    case 0:
        refused = refuse(items, m_points, MaxPoints, QT_TRANSLATE_NOOP("RtAnalysis", "点工具"),
                         QT_TRANSLATE_NOOP("RtAnalysis", "超出点工具数目!"));
        break;
    case 1:
        refused = refuse(items, m_lines, MaxLines, QT_TRANSLATE_NOOP("RtAnalysis", "线工具"),
                         QT_TRANSLATE_NOOP("RtAnalysis", "超出线工具数目!"));
        break;
    case 2:
        refused = refuse(items, m_circles, MaxCircles, QT_TRANSLATE_NOOP("RtAnalysis", "圆形工具"),
                         QT_TRANSLATE_NOOP("RtAnalysis", "超出圆形工具数目!"));
        break;
    case 3:
        refused = refuse(items, m_rects, MaxRects, QT_TRANSLATE_NOOP("RtAnalysis", "矩形工具"),
                         QT_TRANSLATE_NOOP("RtAnalysis", "超出矩形工具数目!"));
        break;
    case 4:
        if (m_tools.size() < 2) {
            DialogProvider::critical(m_dialogParent, toolListText(QT_TRANSLATE_NOOP("RtAnalysis", "测温工具")),
                                     toolListText(QT_TRANSLATE_NOOP("RtAnalysis", "需要两个工具!")));
        } else if (!m_selected.isEmpty()) {
            m_diffFirst = m_selected;
            m_diffPending = true;
        }
        return;
    case 5:
        tempToolClose(m_selected);
        m_view->editor().removeSelected();
        return;
    default:
        return;
    }
    if (refused)
        return;
    m_view->setOptModel(GraphicsView::DrawModel);
    m_view->setToolType(AddTempToolType(type));
}

void RtToolList::tempToolClose(QString name)
{
    if (name.isEmpty())
        return;
    QListWidgetItem *item = toolItem(name);
    if (!item)
        return;
    int &count = countOf(name);
    if (count > 0)
        --count;
    const int row = m_toolList->row(item);
    const bool wasCurrent = m_toolList->currentRow() == row;
    delete m_toolList->takeItem(row);
    if (wasCurrent && m_toolList->count() > 0)
        m_toolList->setCurrentRow(0);
    // The record stays in the map until the view clears all its tools.
}

void RtToolList::delCurrentSelectTempTool(QString toolName)
{
    m_selected = toolName;
    if (m_diffPending && !toolName.isEmpty()) {
        if (toolName == m_diffFirst) {
            m_diffPending = false;
            return;
        }
        bool pairExists = false;
        for (int i = 0; i < m_diffList->count(); ++i) {
            if (TempToolName::diffIsPair(m_diffList->item(i)->data(RoleName).toString(), m_diffFirst, toolName)) {
                pairExists = true;
                break;
            }
        }
        if (pairExists) {
            if (TempToolName::sameDiffClass(m_diffFirst, toolName))
                diffToolClose(m_diffFirst, toolName);
            m_diffPending = false;
        } else if (m_diffList->count() >= MaxDiffs) {
            m_diffPending = false;
            KitClock::singleShot(DiffTipDelayMs, this, [this] { diffNumErrTip(); });
            return;
        } else {
            if (TempToolName::sameDiffClass(m_diffFirst, toolName))
                diffToolAppend(m_diffFirst, toolName);
            m_diffPending = false;
        }
    }

    m_toolList->clearSelection();
    if (QListWidgetItem *item = toolItem(m_selected))
        m_toolList->setCurrentItem(item);
}

void RtToolList::diffToolAppend(QString diffName1, QString diffName2)
{
    if (!m_tools.contains(diffName1) || !m_tools.contains(diffName2))
        return;
    auto *item = new QListWidgetItem;
    item->setSizeHint(QSize(130, 120));
    item->setData(RoleName, TempToolName::diffName(diffName1, diffName2));
    fillDiffItem(item, m_tools.value(diffName1), m_tools.value(diffName2));
    m_diffList->addItem(item);
}

void RtToolList::diffToolClose(QString diffName1, QString diffName2)
{
    for (int i = 0; i < m_diffList->count(); ++i) {
        if (TempToolName::diffIsPair(m_diffList->item(i)->data(RoleName).toString(), diffName1, diffName2)) {
            delete m_diffList->takeItem(i);
            return;
        }
    }
}

void RtToolList::diffNumErrTip()
{
    DialogProvider::critical(m_dialogParent, toolListText(QT_TRANSLATE_NOOP("RtAnalysis", "对比")),
                             toolListText(QT_TRANSLATE_NOOP("RtAnalysis", "超出对比数目!")));
}

void RtToolList::delClearToolSignal()
{
    resetCounts();
    m_tools.clear();
    m_toolList->clear();
    m_diffList->clear();
}

void RtToolList::onToolItemClicked(QListWidgetItem *item)
{
    const QString name = item->data(RoleName).toString();
    if (name != m_selected)
        m_view->editor().select(name);
}
