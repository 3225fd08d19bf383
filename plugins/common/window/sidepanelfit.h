#pragma once

#include "plugincommon_global.h"

#include <QPointer>

class QScrollArea;
class QWidget;

// Keeps a side panel whose content sits in a scroll area (without a
// horizontal scroll bar) at least as wide as that content needs, up to a
// most width, so that no caption, value or button of it is cut in a longer
// language; the panel's own minimum stays the least width. The window asks
// again (fit) when its texts change or it is shown. GUI thread only.
class PLUGINCOMMON_EXPORT SidePanelFit
{
public:
    // Starts keeping panel fitting; a caption and its value sharing a row
    // give the value the width it needs and the caption the rest.
    void keep(QWidget *panel, QScrollArea *scroll, int maxWidth);
    // The panel's width for its content now; nothing before keep.
    void fit();

private:
    QPointer<QWidget> m_panel;
    QPointer<QScrollArea> m_scroll;
    int m_leastWidth = 0;
    int m_mostWidth = 0;
    int m_maxWidth = 0;
};
