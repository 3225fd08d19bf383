#include "sidepanelfit.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

void SidePanelFit::keep(QWidget *panel, QScrollArea *scroll, int maxWidth)
{
    m_panel = panel;
    m_scroll = scroll;
    m_leastWidth = panel->minimumWidth();
    m_mostWidth = panel->maximumWidth();
    m_maxWidth = maxWidth;
    // A caption and its value share a row: the value takes the width it
    // needs and the caption all the rest, rather than fixed shares that cut
    // a long caption beside a short value.
    for (QHBoxLayout *row : panel->findChildren<QHBoxLayout *>()) {
        if (row->count() != 2 || !row->itemAt(0)->widget() || !row->itemAt(1)->widget())
            continue;
        QWidget *caption = row->itemAt(0)->widget();
        if ((qobject_cast<QLabel *>(caption) || qobject_cast<QAbstractButton *>(caption)) && row->stretch(0) > 0
            && row->stretch(1) > 0) {
            row->setStretch(0, 1);
            row->setStretch(1, 0);
        }
    }
    fit();
}

void SidePanelFit::fit()
{
    if (!m_panel || !m_scroll || !m_scroll->widget())
        return;
    // the content's preferred width: its rows may hold explicit minimum widths
    // below what their texts need
    const QWidget *content = m_scroll->widget();
    int need = qMax(content->minimumSizeHint().width(), content->sizeHint().width()) + 2 * m_scroll->frameWidth()
             + m_scroll->verticalScrollBar()->sizeHint().width();
    // the panel's own margins and whatever else its rows hold beside the area
    // (its heading)
    if (QLayout *layout = m_panel->layout()) {
        const QMargins margins = layout->contentsMargins();
        need += margins.left() + margins.right();
        layout->invalidate();
        need = qMax(need, layout->minimumSize().width());
    }
    const int width = qBound(m_leastWidth, need, qMax(m_leastWidth, m_maxWidth));
    m_panel->setMinimumWidth(width);
    m_panel->setMaximumWidth(qMax(width, m_mostWidth));
}
