/*
 * Keeps a window's measuring tools in step across the stored readings, the two lists, the line
 * chart, the readout labels and the undo stack. A menu choice puts the view into drawing mode, and
 * updateToolInfoWidget takes in a tool's figures: it stores the reading first and then has the row
 * texts written from it. Selections arrive in delCurrentSelectTempTool, which also completes a
 * difference begun from the menu. Flags carry the user's intent between these calls, so that
 * restored tools add no undo entry. The texts can be rebuilt from the readings, which is how a
 * change of unit works.
 */
#include "toolpanelcontroller.h"

#include "cu.h"
#include "dialogprovider.h"
#include "funscale.h"
#include "graphicsview.h"
#include "imageinforecord.h"
#include "kitclock.h"
#include "temperaturecurve.h"
#include "temptoolname.h"
#include "tooleditor.h"
#include "toollistrecord.h"
#include "undostack.h"

#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>

namespace {

bool isPointName(const QString &name)
{
    return name.startsWith(QLatin1Char('P'));
}

// The tool kinds the lists count: the name's first letter P, L, C or R.
int listKind(const QString &name)
{
    const int kind = TempToolName::kindOf(name);
    return kind >= 0 && kind <= 3 ? kind : -1;
}

QString kindLetter(int kind)
{
    // The order must match the kind numbers 0 to 3: the undo entry of a deleted tool starts with
    // this letter.
    static const char letters[] = {'P', 'L', 'C', 'R'};
    return kind >= 0 && kind <= 3 ? QString(QLatin1Char(letters[kind])) : QString();
}

} // namespace

ToolPanelController *ToolPanelController::createWithUndo(const Policy &policy, const UndoStack::Policy &undoPolicy,
                                                         Parts parts, QAbstractButton *returnButton,
                                                         std::function<bool()> suspendedWhen, QObject *parent,
                                                         UndoStack **undo)
{
    // The stack and the panel need each other. The stack is made first so that the panel gets it
    // in its parts, and setTargets() then gives the stack the panel. Since parts is a by-value
    // copy, the caller's own parts are not changed.
    auto *stack = new UndoStack(undoPolicy, parent);
    stack->setReturnButton(returnButton);
    stack->setSuspendedWhen(std::move(suspendedWhen));
    parts.undo = stack;
    auto *panel = new ToolPanelController(policy, parts, parent);
    stack->setTargets(panel, parts.view, parts.scaleBar);
    if (undo)
        *undo = stack;
    return panel;
}

ToolPanelController::ToolPanelController(const Policy &policy, const Parts &parts, QObject *parent)
    : QObject(parent)
    , m_policy(policy)
    , m_parts(parts)
    , m_rows(parts.toolList, parts.diffList, m_results)
{
    // These four are used below without null checks. The other widgets, the undo stack and the
    // leaveFusion callback may be missing and are tested at each use.
    Q_ASSERT(parts.view && parts.toolList && parts.diffList && parts.record);
    connect(m_parts.toolList, &QListWidget::itemClicked, this, &ToolPanelController::onToolRowClicked);
}

ToolPanelController::~ToolPanelController() = default;

// ---------------------------------------------------------------------------
// Rows and lookups

QListWidgetItem *ToolPanelController::toolRow(const QString &name) const
{
    return m_rows.toolRow(name);
}

QListWidgetItem *ToolPanelController::diffRow(const QString &first, const QString &second) const
{
    return m_rows.diffRow(first, second);
}

int ToolPanelController::toolRowCount() const
{
    return m_parts.toolList->count();
}

int ToolPanelController::diffRowCount() const
{
    return m_parts.diffList->count();
}

int ToolPanelController::kindCount(int kind) const
{
    return kind >= 0 && kind <= 3 ? m_counts[size_t(kind)] : 0;
}

// Gives a pointer so that callers can change the count in place; null for a kind outside 0 to 3,
// which they must test.
int *ToolPanelController::countOf(int kind)
{
    return kind >= 0 && kind <= 3 ? &m_counts[size_t(kind)] : nullptr;
}

void ToolPanelController::showLine(const QString &name, const ToolReading &reading)
{
    // The chart takes line tools only, so callers may pass the name of a tool of another kind.
    if (!m_parts.lineChart || listKind(name) != LineKind)
        return;
    QVector<float> temps;
    temps.reserve(reading.tempDatas.size());
    for (const STempDataStruct &d : reading.tempDatas)
        temps.append(d.temp);
    m_parts.lineChart->setLineToolData(reading.minTemp, reading.maxTemp, temps, name, m_unit);
}

void ToolPanelController::writeReadouts()
{
    const ToolResults::Readouts &r = m_results.readouts();
    if (m_parts.centreLabel)
        m_parts.centreLabel->setText(ToolResults::readoutText(r.centre, m_unit));
    if (m_parts.maxLabel)
        m_parts.maxLabel->setText(ToolResults::readoutText(r.max, m_unit));
    if (m_parts.minLabel)
        m_parts.minLabel->setText(ToolResults::readoutText(r.min, m_unit));
}

void ToolPanelController::clearReadouts()
{
    m_results.clearReadouts();
    writeReadouts();
}

void ToolPanelController::setTempUnit(sw_temp_units unit)
{
    m_unit = unit;
    // The readings themselves do not change, only the texts made from them. A pair row is written
    // once for each of its two tools.
    for (auto it = m_results.readings().cbegin(); it != m_results.readings().cend(); ++it) {
        m_rows.writeToolRow(it.key(), m_unit);
        setDiffItemText(it.key());
        showLine(it.key(), it.value());
    }
    writeReadouts();
}

void ToolPanelController::critical(const QString &title, const QString &text)
{
    DialogProvider::critical(m_parts.dialogParent, title, text, QMessageBox::Ok);
}

// May be called when no drawing is under way. withFusion also runs the window's leaveFusion
// callback, if it has one.
void ToolPanelController::leaveDrawing(bool withFusion)
{
    m_parts.view->setOptModel(GraphicsView::NormalModel);
    if (m_parts.statusLabel)
        m_parts.statusLabel->clear();
    if (withFusion && m_parts.leaveFusion)
        m_parts.leaveFusion();
}

// ---------------------------------------------------------------------------
// Tool menu

void ToolPanelController::toolMenuClicked(int type)
{
    leaveDrawing(true);
    // A new menu choice drops a difference that was still waiting for its second tool.
    m_diffPending = false;

    if (type == 5) {
        if (m_currentToolName.isEmpty())
            return;
        // Must be set before the close: tempToolClose() records the undo entry only while this
        // flag is up, and lowers it itself after a row was found.
        m_userDeletingTool = true;
        tempToolClose(m_currentToolName);
        m_parts.view->editor().removeSelected();
        // a delete that found no row leaves nothing to record later
        m_userDeletingTool = false;
        return;
    }

    // The current tool becomes the first of the pair, and the next selection reported to
    // delCurrentSelectTempTool() supplies the second. Without a current tool nothing is started.
    if (type == 4) {
        if (m_results.readings().size() <= 1) {
            critical(tr("测温工具"), tr("需要两个工具!"));
            return;
        }
        if (!m_currentToolName.isEmpty()) {
            m_diffFirstName = m_currentToolName;
            m_diffPending = true;
        }
        return;
    }

    // From here on type is used as an index into the counts and the limits, so values outside the
    // four kinds must not pass.
    if (type < PointKind || type > RectKind)
        return;

    QString title;
    QString kindText;
    switch (type) {
    case PointKind:
        title = tr("点工具");
        kindText = tr("超出点工具数目!");
        break;
    case LineKind:
        title = tr("线工具");
        kindText = tr("超出线工具数目!");
        break;
    case CircleKind:
        title = tr("圆形工具");
        kindText = tr("超出圆形工具数目!");
        break;
    default:
        title = tr("矩形工具");
        kindText = tr("超出矩形工具数目!");
        break;
    }
    // The total is tested before the kind's own limit, so a full list shows the general message
    // even when the kind is full too.
    if (m_parts.toolList->count() >= m_policy.maxTools) {
        critical(title, tr("超出工具数目!"));
        return;
    }
    if (m_counts[size_t(type)] >= m_policy.maxPerKind[size_t(type)]) {
        critical(title, kindText);
        return;
    }
    m_drawingTool = true;
    m_parts.view->setOptModel(GraphicsView::DrawModel);
    m_parts.view->setToolType(AddTempToolType(type));
    if (m_parts.statusLabel)
        m_parts.statusLabel->setText(tr("等待绘制测温工具中"));
}

// ---------------------------------------------------------------------------
// Results and row texts

void ToolPanelController::updateToolInfoWidget(const QString &toolName, float max, float min, float avg,
                                               const QPolygonF &rect, const QVector<STempDataStruct> &tempDatas)
{
    // A known name only has its reading replaced and its texts rewritten. A new name also gets a
    // row and is counted under its kind.
    if (m_results.contains(toolName)) {
        ToolReading &reading = m_results.reading(toolName);
        reading.maxTemp = max;
        reading.minTemp = min;
        reading.avgTemp = avg;
        reading.tempDatas = tempDatas;
        reading.polygon = rect;
        m_rows.writeToolRow(toolName, m_unit);
        setDiffItemText(toolName);
        showLine(toolName, reading);
    } else {
        // The row has to exist before writeToolRow() below, which does nothing for a name without
        // one.
        addToolToListWidget(toolName);
        ToolReading reading;
        reading.maxTemp = max;
        reading.minTemp = min;
        reading.avgTemp = avg;
        reading.polygon = rect;
        reading.tempDatas = tempDatas;
        // Stored before any text is written, because the row and pair texts are made from the
        // results and not from the arguments.
        m_results.reading(toolName) = reading;
        m_rows.writeToolRow(toolName, m_unit);
        // A name of no listed kind gives null: it has its row and reading but is neither counted
        // nor recorded for undo.
        if (int *count = countOf(listKind(toolName))) {
            ++*count;
            // only a tool asked for from the menu is an edit; restored and
            // re-created tools arrive without the flag
            if (m_drawingTool) {
                if (m_parts.undo)
                    m_parts.undo->record(UndoStack::ToolAdd, {toolName});
                m_drawingTool = false;
            }
        }
        // Pair rows can be there before their tools, since restoreToolList() appends them first;
        // such a row gets its texts when the second of its readings arrives.
        setDiffItemText(toolName);
        showLine(toolName, reading);
    }
    leaveDrawing(true);
}

void ToolPanelController::setToolItemText(const QString &name, float maxt, float mint, float avgt)
{
    m_rows.writeToolTexts(name, maxt, mint, avgt);
}

void ToolPanelController::setDiffItemText(const QString &toolName)
{
    m_rows.writePairRows(toolName, m_unit);
}

// ---------------------------------------------------------------------------
// Selection

void ToolPanelController::onToolRowClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString name = ToolListRows::nameOf(item);
    // Clicking the row of the tool that is already current selects nothing anew.
    if (name != m_currentToolName)
        m_parts.view->editor().select(name);
}

void ToolPanelController::delCurrentSelectTempTool(const QString &toolName)
{
    m_currentToolName = toolName;
    // With no difference waiting, or when the selection was cleared, only the list's selection
    // follows. An empty name leaves a waiting difference as it is.
    if (!m_diffPending || toolName.isEmpty()) {
        tempToolShow(toolName);
        return;
    }
    // Choosing the first tool again cancels the difference, as a tool has none with itself.
    if (toolName == m_diffFirstName) {
        m_diffPending = false;
        return;
    }
    // two points, or two of line, circle and rectangle
    const bool sameClass = isPointName(m_diffFirstName) == isPointName(toolName);
    if (diffRow(m_diffFirstName, toolName)) {
        // choosing a pair again takes its difference away
        if (sameClass) {
            diffToolClose(m_diffFirstName, toolName);
            emit pairsEdited();
        }
        m_diffPending = false;
        tempToolShow(toolName);
        return;
    }
    // Tested after the branch for an existing pair, so a pair can still be taken away when the
    // list is full.
    if (m_parts.diffList->count() >= m_policy.maxDiffs) {
        m_diffPending = false;
        KitClock::singleShot(m_policy.diffErrorDelayMs, this, [this] { diffNumErrTip(); });
        return;
    }
    if (sameClass) {
        diffToolAppend(m_diffFirstName, toolName);
        emit pairsEdited();
    }
    m_diffPending = false;
    tempToolShow(toolName);
}

void ToolPanelController::tempToolShow(const QString &name)
{
    // An empty or unknown name finds no row, which leaves the list with nothing selected.
    m_parts.toolList->clearSelection();
    if (QListWidgetItem *item = toolRow(name))
        m_parts.toolList->setCurrentItem(item);
}

// ---------------------------------------------------------------------------
// Tools and differences

void ToolPanelController::tempToolAppend(const QString &name)
{
    addToolToListWidget(name);
}

void ToolPanelController::tempToolClose(const QString &name)
{
    if (!m_results.contains(name))
        return;
    // A copy, because the reading is gone from the results by the end of this method while the
    // undo entry needs its corners.
    const QPolygonF polygon = m_results.readings().value(name).polygon;
    // Pairs go first, so that no difference row outlives one of its tools.
    diffToolClose(name);

    QListWidgetItem *row = toolRow(name);
    if (row) {
        const int kind = listKind(name);
        if (int *count = countOf(kind)) {
            // Keeps the count from going below zero.
            if (*count > 0)
                --*count;
            if (m_userDeletingTool) {
                // The entry holds the kind letter and the corner texts but not the number: a
                // deleted L2 is recorded as "L" and its points. mainAddTempTool() takes such a
                // bare letter for the lowest free number.
                if (m_parts.undo)
                    m_parts.undo->record(UndoStack::ToolDelete,
                                         QStringList{kindLetter(kind)} + UndoStack::pointTexts(polygon));
                m_userDeletingTool = false;
            }
        }
        // Only the last line tool's going clears the chart; while others remain, its contents are
        // left alone here.
        if (kind == LineKind && m_counts[LineKind] == 0 && m_parts.lineChart)
            m_parts.lineChart->clearShow();
        QListWidget *list = m_parts.toolList;
        // Read before the removal, which deletes the item.
        const int index = list->row(row);
        m_rows.removeTool(row);
        // Compared after the removal, when the rows below have moved up: if row 1 goes while row 2
        // is current, that row now stands at 1 and the selection jumps to row 0. An emptied list
        // has current row -1, which equals no index.
        if (m_policy.resetCurrentRowOnClose && list->currentRow() == index)
            list->setCurrentRow(0);
    }
    // Covers a reading that had no row; where there was a row, removing it has already asked the
    // results for the same.
    m_results.removeTool(name);
}

void ToolPanelController::diffToolInitAppend(const QString &diffName1, const QString &diffName2)
{
    // Unlike diffToolAppend(), this asks for no readings, so a pair can be restored before its
    // tools. Its row stays without texts until they are written.
    addDiffToListWidget(TempToolName::diffName(diffName1, diffName2));
}

void ToolPanelController::diffToolAppend(const QString &diffName1, const QString &diffName2)
{
    if (!m_results.contains(diffName1) || !m_results.contains(diffName2))
        return;
    addDiffToListWidget(TempToolName::diffName(diffName1, diffName2));
    // Writing for one tool is enough: the new pair involves it, and its other pairs are merely
    // rewritten.
    setDiffItemText(diffName1);
}

void ToolPanelController::diffToolClose(const QString &toolName)
{
    if (toolName.isEmpty())
        return;
    // Takes away every pair of the tool, while the two-name form below removes a single one.
    m_rows.removePairsOf(toolName);
}

void ToolPanelController::diffToolClose(const QString &diffName1, const QString &diffName2)
{
    if (QListWidgetItem *item = diffRow(diffName1, diffName2))
        m_rows.removePair(item);
}

void ToolPanelController::diffNumErrTip()
{
    critical(tr("对比"), tr("超出对比数目!"));
}

void ToolPanelController::mainAddTempTool(const QPolygonF &polygon, const QString &name, bool keepPlace)
{
    // A name that does not start a listed kind is ignored and nothing reaches the view.
    const int kind = listKind(name);
    if (kind < 0)
        return;
    // a bare letter (a deleted tool coming back) takes the lowest free number
    const int number = TempToolName::numberOf(name);
    m_parts.view->registerToolView(kind, polygon, number,
                                   keepPlace ? GraphicsView::StoredPlace : GraphicsView::PlacedByHand);
}

void ToolPanelController::mainDeleteTempTool(const QString &name)
{
    if (name.isEmpty())
        return;
    // The flag for a user's delete is not raised here, so this way of deleting adds no undo entry.
    tempToolClose(name);
    m_parts.view->delSelectTempTool(name);
}

void ToolPanelController::delClearToolSignal()
{
    m_counts = {{0, 0, 0, 0}};
    // The results are cleared here because the rows' clear() empties only the two lists. Nothing
    // is recorded for undo.
    m_results.clear();
    m_rows.clear();
}

void ToolPanelController::restorePairs(const QList<QPair<QString, QString>> &pairs, const QStringList &toolNames)
{
    // A slot's pair field may hold what a camera left there, or name a tool
    // that is gone: such a pair would be a row without values the user never
    // made, and would be saved again.
    QStringList shown;
    for (const auto &pair : pairs) {
        // The joined text serves only to recognise a pair that was already restored.
        const QString text = pair.first + TempToolName::kFileSeparator + pair.second;
        if (pair.first == pair.second || listKind(pair.first) < 0 || listKind(pair.second) < 0
            || !toolNames.contains(pair.first) || !toolNames.contains(pair.second) || shown.contains(text))
            continue;
        shown << text;
        diffToolInitAppend(pair.first, pair.second);
    }
}

void ToolPanelController::restoreToolList(const ToolListRecord &tools)
{
    // The tools shown are also the ones stored, so one record fills both parts.
    restoreToolList(tools, tools);
}

void ToolPanelController::restoreToolList(const ToolListRecord &tools, const ToolListRecord &stored)
{
    QStringList present;
    QList<QPair<QString, QString>> pairs;
    for (const QString &name : tools.toolNames) {
        if (!name.isEmpty())
            present << name;
    }
    for (const QString &pair : tools.pairTexts) {
        const QStringList names = pair.split(TempToolName::kFileSeparator);
        // A text that does not split into exactly two names is skipped.
        if (names.size() == 2)
            pairs.append({names.at(0), names.at(1)});
    }
    // The pair rows come before the tools, so each can be filled as soon as both readings are in.
    // That is why the names are collected beforehand: restorePairs() checks against them, not
    // against the results.
    restorePairs(pairs, present);
    QStringList restored;
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        const QString &name = tools.toolNames[size_t(i)];
        if (name.isEmpty())
            continue;
        // A name names one tool. A later slot repeating it would otherwise
        // come back under the lowest free number, a tool the file never
        // named (and the multi-image page could not find): it is dropped.
        if (restored.contains(name)) {
            qInfo("tool slot repeats the name %s: the first one is kept", qPrintable(name));
            continue;
        }
        // The slot index ties a name to its rectangle, so empty and repeated slots are skipped in
        // place and never closed up.
        restored.append(name);
        const QRectF &r = tools.toolRects[size_t(i)];
        // a point is stored as the square around it: the view places the
        // point at its polygon's first corner, so hand it the centre
        if (name.startsWith(QLatin1Char('P')))
            mainAddTempTool(QPolygonF() << r.center() << r.center(), name, true);
        else
            mainAddTempTool(QPolygonF() << r.topLeft() << r.bottomRight(), name, true);
    }
    m_storedTools = stored;
    // Read back from the view only after the loop, when the tools have been handed to it.
    // keepStoredPlaces() later passes these places on together with the stored ones.
    QList<SendTempToolInfo> placed;
    m_parts.view->saveAllTempToolInfo(placed);
    m_placedTools = ToolListRecord::fromTools(placed.toVector(), {});
}

void ToolPanelController::keepStoredPlaces(ToolListRecord *saved) const
{
    if (saved)
        saved->keepStoredPlaces(m_storedTools, m_placedTools);
}

// ---------------------------------------------------------------------------
// Readouts and the colour bar

void ToolPanelController::delGlobalTempValueChanged(float maxTemp, float minTemp, float centerTemp)
{
    ImageInfoRecord *record = m_parts.record;
    // The record takes the values as they came, even when the readouts below replace the extremes.
    record->setMaxTemp(maxTemp);
    record->setMinTemp(minTemp);
    record->setCenterTemp(centerTemp);
    // extremes that kept their start values (a minimum above the maximum)
    // come from a frame without any number
    const bool extremes = minTemp <= maxTemp;
    ToolResults::Readouts readouts;
    readouts.centre = centerTemp;
    readouts.max = extremes ? maxTemp : ToolResults::NoValue;
    readouts.min = extremes ? minTemp : ToolResults::NoValue;
    m_results.setReadouts(readouts);
    writeReadouts();
    // The bar gets the extremes as they were passed in, not the ones replaced for the readouts.
    if (m_policy.extremesToScaleBar && m_parts.scaleBar)
        m_parts.scaleBar->displayColorMaxMin(maxTemp, minTemp, qint8(m_unit));
}

void ToolPanelController::changeSeekMaxMin()
{
    // Ends a drawing under way; the policy decides whether the fusion callback runs as well.
    leaveDrawing(m_policy.seekChangeLeavesFusion);
}
