#pragma once

#include "sharedui_global.h"

#include <QElapsedTimer>
#include <QObject>

// Empties Qt's pixmap cache (QPixmapCache) once the program has been left
// alone, so that the cache's own timer stops.
//
// The cache trims itself on a timer of its own for as long as it holds
// anything: every 30 s while it changes, then every 10 s by a quarter of
// what is left, and it stops the timer at the first tick that finds nothing
// to remove. Style sheet images, icons and pictures loaded from files fill it
// in the first paints, so without help an untouched program is woken every
// 10 s for about three minutes after the user stops, only to shrink a cache
// that nothing reads. At the cache's first tick that comes after quietMs of
// no painting and no input, this empties the whole cache before the tick
// runs; the tick then finds nothing and stops the timer itself, so the
// trimming costs no wake of its own. What was dropped is made again when
// next drawn, as after the cache's own trimming (widgets hold the pictures
// they show; the cache held a second reference).
//
// Watches the events of the whole application (an application event filter)
// on the GUI thread; painting and input only stamp a clock. The quiet length
// is scaled by KitClock when each tick is judged. If Qt's cache is not the
// object it expects, it does nothing and the cache trims itself as before.
class SHAREDUI_EXPORT IdlePixmapCacheTrim : public QObject
{
    Q_OBJECT
public:
    static constexpr int kQuietMs = 20000;

    // Installs itself on the application; removed when destroyed.
    explicit IdlePixmapCacheTrim(QObject *parent = nullptr);
    ~IdlePixmapCacheTrim() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QElapsedTimer m_sinceActivity;
    const QMetaObject *m_cacheType = nullptr;  // Qt's cache object, once seen
};
