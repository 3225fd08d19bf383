#pragma once

// The figures of a tool and of the frame as the analysis window shows them
// and as the multi-image page holds them, in one set of words, for tests
// that compare the two pages. Header only; for tests that link thermviewlib.

#include "multiimage/simginfo.h"

#include <analysiswindowbase.h>
#include <temptoolname.h>
#include <toolpanelcontroller.h>
#include <toolresults.h>

#include <QListWidget>

namespace PageFigures {

// A value of the multi-image page (AbsentValue: none) as the window shows
// it: a readout with its unit, a row's figure without.
inline QString readoutText(float pageValue, sw_temp_units unit)
{
    return ToolResults::readoutText(SImgInfo::isAbsent(pageValue) ? ToolResults::NoValue : pageValue, unit);
}

inline QString figureText(float pageValue, sw_temp_units unit)
{
    return ToolResults::figureText(SImgInfo::isAbsent(pageValue) ? ToolResults::NoValue : pageValue, unit);
}

// The window's own row of a tool as its list shows it (empty name: none).
inline ToolItemInfo shownRow(AnalysisWindowBase *window, const QString &tool)
{
    ToolItemInfo row;
    const QListWidget *list = window->toolPanel()->parts().toolList;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        if (item->data(Qt::UserRole).toString() != tool)
            continue;
        row.name = tool;
        row.minText = item->data(Qt::UserRole + 1).toString();
        row.maxText = item->data(Qt::UserRole + 2).toString();
        row.avgText = item->data(Qt::UserRole + 3).toString();
    }
    return row;
}

// The page's value index of a tool's first figure (its maximum; a point has
// only this one); -1 for a tool the page has no place for.
inline int pageIndexOf(const QString &tool)
{
    const int n = TempToolName::numberOf(tool);
    const bool numbered = n >= 1 && n <= 6;
    switch (TempToolName::kindOf(tool)) {
    case 0: return numbered ? SImgInfo::pointIndex(n) : -1;
    case 1: return SImgInfo::LineIndex;
    case 2: return numbered ? SImgInfo::circleIndex(n) : -1;
    case 3: return numbered ? SImgInfo::rectIndex(n) : -1;
    default: return -1;
    }
}

} // namespace PageFigures
