#pragma once

#include <QLabel>

// The text over the empty picture while no camera is connected: what is
// missing and what to do. It sits in the middle of its parent, at most
// MaxWidth wide so that it stays on the picture, and follows the parent's
// size; mouse input goes through to the view under it. The page's snackbar
// shows its messages across the middle of the page ("未找到相机" after a
// refresh), so the hint keeps clear of that band: above it where there is
// room, else below it.
class RtNoCameraHint : public QLabel
{
public:
    static constexpr int MaxWidth = 520;
    // Half the height kept free around the page's middle: a one-line
    // snackbar message (18 px text plus its 30 px of box) and a gap.
    static constexpr int SnackHalfBand = 40;

    // parent: the widget the picture fills; page: the widget whose middle
    // the snackbar's messages cross.
    RtNoCameraHint(QWidget *parent, QWidget *page);

    void retranslate();
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_page;
};
