#pragma once

#include <QSize>
#include <QWidget>

class QBoxLayout;
class QLabel;

// Holds a value label of the multi-image page's information panel in the
// panel's layout. Qt lays a panel out again whenever a label in it gets a
// new text, and then its parents, one level an event-loop pass up to the
// window; a value that changes with every sort (the shot times) but keeps
// its size asks for none of that. A new size still does: it is passed on as
// the slot's own.
class InfoValueSlot : public QWidget
{
public:
    // Takes label over (it becomes the slot's child, filling it).
    InfoValueSlot(QLabel *label, QWidget *parent);

    // Puts the label, an item of row, into a new slot at the label's place.
    static InfoValueSlot *hold(QBoxLayout *row, QLabel *label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_label;
    QSize m_hint;
    QSize m_minimumHint;
};
