#pragma once

#include <cu.h>

#include <QMainWindow>

// The window the multi-image page's waiting boxes cover: the main window,
// or the page's own window without one.
inline QWidget *mimgWaitCover(QWidget *page)
{
    QWidget *main = CU::getMainWindow();
    return main ? main : page->window();
}
