#include "labelelider.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace {
const char *const FullTextProperty = "labelEliderFullText";
const char *const ShownTextProperty = "labelEliderShownText";
} // namespace

LabelElider::LabelElider(QObject *parent)
    : QObject(parent)
{
}

void LabelElider::add(QLabel *label)
{
    if (!label || m_labels.contains(label))
        return;
    m_labels.append(label);
    // it still asks for its whole text, but may be given less
    label->setMinimumWidth(1);
    label->installEventFilter(this);
    elide(label);
}

void LabelElider::refresh()
{
    for (const QPointer<QLabel> &label : qAsConst(m_labels)) {
        if (label)
            elide(label);
    }
}

QString LabelElider::fullText(const QLabel *label)
{
    if (!label)
        return QString();
    const QVariant full = label->property(FullTextProperty);
    if (full.isValid() && label->text() == label->property(ShownTextProperty).toString())
        return full.toString();
    return label->text();
}

bool LabelElider::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange) {
        if (auto *label = qobject_cast<QLabel *>(watched))
            elide(label);
    }
    return QObject::eventFilter(watched, event);
}

void LabelElider::elide(QLabel *label)
{
    const QString full = fullText(label);
    const int room = label->contentsRect().width() - 2 * qMax(0, label->indent()) - 2 * label->margin();
    const QString shown = room > 0 ? label->fontMetrics().elidedText(full, Qt::ElideRight, room) : full;
    label->setProperty(FullTextProperty, full);
    label->setProperty(ShownTextProperty, shown);
    if (label->text() != shown)
        label->setText(shown);
    label->setToolTip(shown == full ? QString() : full);
}
