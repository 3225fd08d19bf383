#pragma once

#include "mimgsortmenu.h"

#include <QPixmap>
#include <QToolButton>

class QMenu;

// The tool-bar button that opens the sort pop-up at once below itself, with
// a drop-down mark painted over its right quarter.
class MimgSortButton : public QToolButton
{
    Q_OBJECT
public:
    explicit MimgSortButton(QWidget *parent = nullptr);

    MimgSortMenu *sortMenu() const { return m_sortMenu; }
    QMenu *popupMenu() const { return m_menu; }

signals:
    // 0 the date entry, 1 the name entry.
    void sortTypeChang(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPixmap m_arrow;
    MimgSortMenu *m_sortMenu;
    QMenu *m_menu;
};
