#pragma once

#include "plugincommon_global.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QToolButton;
class QWidget;

// A family window's side panel in a window too narrow for both it and the
// picture with its tool bars: the panel folds away behind a strip at its
// inner edge, so that the picture and the head row's buttons take the room
// first; the strip's button opens the panel again (and closes it). A window
// wide enough for both shows the panel open and no strip, as before.
//
// The rule follows the window's width: each time it crosses the width the
// window needs with the panel open, the panel folds or opens; in between the
// user's choice holds. GUI thread only; the fold is a child of the window.
class PLUGINCOMMON_EXPORT SidePanelFold : public QObject
{
    Q_OBJECT

public:
    // panel: the side panel, an item of its parent's box layout; needOpen:
    // the window's least width with the panel open (asked again on each
    // resize: the panel's width follows its texts).
    SidePanelFold(QWidget *panel, std::function<int()> needOpen, QWidget *window);

    bool isFolded() const { return m_folded; }
    void setFolded(bool folded);
    // The strip's button (shown while the window is narrow or the panel
    // folded).
    QToolButton *strip() const { return m_strip; }

signals:
    void foldedChanged(bool folded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void retranslate();

    QPointer<QWidget> m_panel;
    QWidget *m_window;
    QToolButton *m_strip = nullptr;
    std::function<int()> m_needOpen;
    bool m_folded = false;
    int m_narrow = -1; // -1: not yet measured
};
