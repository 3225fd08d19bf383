/*
 * Takes the label's place in its row, mirrors its size hints and limits, and compares the hints
 * with the stored pair at each layout request.
 */
#include "infovalueslot.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

InfoValueSlot::InfoValueSlot(QLabel *label, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_hint(label->sizeHint())
    , m_minimumHint(label->minimumSizeHint())
{
    setSizePolicy(label->sizePolicy());
    setMinimumSize(label->minimumSize());
    setMaximumSize(label->maximumSize());
    label->setParent(this);
}

InfoValueSlot *InfoValueSlot::hold(QBoxLayout *row, QLabel *label)
{
    // Read before the removal, after which indexOf() would give -1.
    const int index = row->indexOf(label);
    row->removeWidget(label);
    auto *slot = new InfoValueSlot(label, label->parentWidget());
    row->insertWidget(index, slot);
    return slot;
}

QSize InfoValueSlot::sizeHint() const
{
    return m_label->sizeHint();
}

QSize InfoValueSlot::minimumSizeHint() const
{
    return m_label->minimumSizeHint();
}

bool InfoValueSlot::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        const QSize hint = m_label->sizeHint();
        const QSize minimumHint = m_label->minimumSizeHint();
        // If a new text leaves the hint at, say, 80x20, the request ends here; only a changed hint
        // reaches the row's layout, through updateGeometry().
        if (hint != m_hint || minimumHint != m_minimumHint) {
            m_hint = hint;
            m_minimumHint = minimumHint;
            updateGeometry();
        }
        return true;
    }
    return QWidget::event(event);
}

void InfoValueSlot::resizeEvent(QResizeEvent *)
{
    // The slot has no layout of its own, so the label is sized here.
    m_label->setGeometry(rect());
}
