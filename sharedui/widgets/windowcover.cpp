#include "windowcover.h"

WindowCover::WindowCover(QWidget *parent)
    : QWidget(parent)
{
    coverParent(nullptr);
    setWindowModality(Qt::ApplicationModal);
}

WindowCover::~WindowCover()
{
    // Hidden, it covers nothing on the screen: with no size, its end marks
    // nothing of the window for painting again. On show its hiding
    // repaints what it covered.
    if (!isVisible())
        setGeometry(QRect(pos(), QSize()));
}

void WindowCover::coverParent(QWidget *panel)
{
    const QWidget *parent = parentWidget();
    setGeometry(0, 0, parent ? parent->width() : 0, parent ? parent->height() : 0);
    if (panel)
        panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
}
