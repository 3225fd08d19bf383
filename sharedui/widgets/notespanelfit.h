#pragma once

#include <QLayout>
#include <QWidget>

// A notes panel (its heading with the voice recorder's button, the player,
// the text) between its usual least and most widths, and wider where its
// heading needs more: a longer heading ("Примечания") takes more of the
// panel's width, never the recorder's place. Called once the heading has
// its style sheet's font (on show) and after each language change.
inline void fitNotesPanelWidth(QWidget *panel, const QLayout *heading, int least = 220, int most = 262)
{
    const QMargins margins = panel->layout()->contentsMargins();
    const int need = heading->minimumSize().width() + margins.left() + margins.right();
    panel->setMinimumWidth(qMax(least, need));
    panel->setMaximumWidth(qMax(most, need));
}
