#pragma once

#include "plugincommon_global.h"

#include <QObject>

class QTimer;

// The render timer of one analysis window. While armed (the window is the
// one on show and its worker runs) the timer runs only while there may be
// something to render: kick starts it (a frame or a setting changed, a
// resize or show of the window), and so does the user's input anywhere in
// the program, since a change on the window's side of the composition
// follows input; after IdleTicksBeforeStop ticks with none of these it
// stops until the next one. An untouched program so does not wake up for
// it. GUI thread only.
class PLUGINCOMMON_EXPORT RenderPacer : public QObject
{
    Q_OBJECT

public:
    static constexpr int IdleTicksBeforeStop = 3;

    // enabled false: the window renders on demand; the timer never runs and
    // no input is watched. The pacer and its timer are children of window.
    RenderPacer(int intervalMs, bool enabled, QObject *window);

    // The timer whose timeout is the render tick (a direct child of the
    // window, the interval set on arm). The pacer's own count of
    // the tick is connected first, before any handler connected later.
    QTimer *timer() const { return m_timer; }
    bool isEnabled() const { return m_enabled; }
    bool isArmed() const { return m_armed; }
    // Armed: the timer runs as work comes (starts at once). Nothing while
    // not enabled.
    void arm();
    // Disarmed: the timer stops and stays stopped.
    void disarm();
    // Something may need rendering: runs the timer of an armed pacer.
    void kick();
    // While held (a paced restore), the timer stays stopped whatever asks
    // for a render; releasing it kicks once.
    void hold(bool hold);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ticked();

    QTimer *m_timer;
    int m_intervalMs;
    bool m_enabled;
    bool m_armed = false;
    bool m_held = false;
    int m_idleTicks = 0;
};
