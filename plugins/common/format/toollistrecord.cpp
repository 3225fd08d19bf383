#include "toollistrecord.h"

#include "formatrules.h"
#include "temptoolrecords.h"

ToolListRecord ToolListRecord::fromTools(const QVector<SendTempToolInfo> &tools,
                                         const QStringList &differenceNames)
{
    ToolListRecord list;
    for (int i = 0; i < SlotCount && i < tools.size(); ++i) {
        const SendTempToolInfo &tool = tools.at(i);
        list.toolNames[i] = tool.toolName;
        if (tool.toolType == 1 && tool.polygon.size() >= 2)
            list.toolRects[i] = QRectF(tool.polygon.at(0), tool.polygon.at(1));
        else
            list.toolRects[i] = tool.polygon.boundingRect();
        list.labelRects[i] = tool.labelRect;
    }
    for (int i = 0; i < SlotCount && i < differenceNames.size(); ++i) {
        QString text = differenceNames.at(i);
        const int mark = text.indexOf(QChar(0x25B3)); // △
        if (mark >= 0)
            text.replace(mark, 1, QLatin1Char('&'));
        list.pairTexts[i] = text;
    }
    return list;
}

namespace {

// The first slot holding name, or -1.
int slotOf(const ToolListRecord &list, const QString &name)
{
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        if (list.toolNames[size_t(i)] == name)
            return i;
    }
    return -1;
}

} // namespace

void ToolListRecord::keepStoredPlaces(const ToolListRecord &stored, const ToolListRecord &placed)
{
    // A stored slot whose name is of no tool kind (the window shows no tool
    // for it) goes back to its own slot as read; the window's tools fill
    // the other slots in their order, so none of them moves either. Only
    // when the user's tools need every slot does such a slot give way
    // (the last ones first): the user's tools are never the ones dropped.
    int toolsToPlace = 0;
    for (const QString &name : toolNames)
        toolsToPlace += name.isEmpty() ? 0 : 1;
    int unplacedRoom = SlotCount - toolsToPlace;
    ToolListRecord merged = *this;
    int next = 0;
    for (int i = 0; i < SlotCount; ++i) {
        const QString &name = stored.toolNames[size_t(i)];
        bool unplaced = !name.isEmpty() && FormatRules::toolTypeForName(name) < 0;
        if (unplaced && unplacedRoom <= 0)
            unplaced = false;
        else if (unplaced)
            --unplacedRoom;
        const ToolListRecord &from = unplaced ? stored : *this;
        const int at = unplaced ? i : next++;
        merged.toolNames[size_t(i)] = at < SlotCount ? from.toolNames[size_t(at)] : QString();
        merged.toolRects[size_t(i)] = at < SlotCount ? from.toolRects[size_t(at)] : QRectF();
        merged.labelRects[size_t(i)] = at < SlotCount ? from.labelRects[size_t(at)] : QRectF();
    }
    toolNames = merged.toolNames;
    toolRects = merged.toolRects;
    labelRects = merged.labelRects;

    for (int i = 0; i < SlotCount; ++i) {
        const QString &name = toolNames[size_t(i)];
        if (name.isEmpty())
            continue;
        const int was = slotOf(placed, name);
        const int file = slotOf(stored, name);
        if (was < 0 || file < 0 || placed.toolRects[size_t(was)] != toolRects[size_t(i)])
            continue;
        toolRects[size_t(i)] = stored.toolRects[size_t(file)];
        labelRects[size_t(i)] = stored.labelRects[size_t(file)];
    }
}

namespace {

// isValidToolName on a part of a text, without a copy of it.
bool validToolName(const QStringRef &name)
{
    if (name.size() < 2 || name.size() > 3)
        return false;
    const QChar kind = name.at(0);
    if (kind != QLatin1Char('P') && kind != QLatin1Char('L') && kind != QLatin1Char('R')
        && kind != QLatin1Char('C'))
        return false;
    const QStringRef digits = name.mid(1);
    if (digits.at(0) == QLatin1Char('0'))
        return false;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int number = digits.toInt();
    return number >= 1 && number <= 10;
}

} // namespace

bool ToolListRecord::isValidToolName(const QString &name)
{
    return validToolName(QStringRef(&name));
}

bool ToolListRecord::isValidPairText(const QString &text)
{
    const int amp = text.indexOf(QLatin1Char('&'));
    if (amp < 0)
        return false;
    return validToolName(text.leftRef(amp)) && validToolName(text.midRef(amp + 1));
}
