#include "idlepixmapcachetrim.h"

#include "kitclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmapCache>

namespace {
// The class of the object behind QPixmapCache whose timer trims it (Qt 5).
constexpr char kPixmapCacheClass[] = "QPMCache";
}

IdlePixmapCacheTrim::IdlePixmapCacheTrim(QObject *parent)
    : QObject(parent)
{
    m_sinceActivity.start();
    QCoreApplication::instance()->installEventFilter(this);
}

IdlePixmapCacheTrim::~IdlePixmapCacheTrim()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool IdlePixmapCacheTrim::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        m_sinceActivity.start();
        break;
    case QEvent::Timer: {
        const QMetaObject *type = watched->metaObject();
        if (!m_cacheType && qstrcmp(type->className(), kPixmapCacheClass) == 0)
            m_cacheType = type;
        if (type == m_cacheType && m_sinceActivity.elapsed() >= KitClock::scaled(kQuietMs))
            QPixmapCache::clear();
        break;
    }
    default:
        break;
    }
    return false;
}
