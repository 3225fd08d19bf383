#pragma once

// Whether a widget's text is on show whole: measured with the widget's own
// font metrics against the room its box and its ancestors leave it.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QPair>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <selectbutton.h>

#include <algorithm>

namespace TextFit {

// The part of a widget its ancestors leave on show, in its own coordinates.
inline QRect unclipped(const QWidget *widget)
{
    QRect shown = widget->rect();
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        shown &= QRect(widget->mapFrom(p, QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return shown;
}

// Where a label's one-line text lies across it, in its own coordinates.
inline QPair<int, int> textSpan(const QLabel *label)
{
    const QRect box = label->contentsRect().marginsRemoved(QMargins(label->margin(), 0, label->margin(), 0));
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (align & Qt::AlignRight)
        return {box.right() - width + 1, box.right()};
    if (align & Qt::AlignHCenter)
        return {box.center().x() - width / 2, box.center().x() - width / 2 + width - 1};
    return {box.left(), box.left() + width - 1};
}

inline bool isRichOrEmpty(const QLabel *label)
{
    return label->text().isEmpty() || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The layout that holds widget directly, searched from its parent's layout.
inline QLayout *holdingLayout(QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return layout;
        if (QLayout *inner = holdingLayout(item->layout(), widget))
            return inner;
    }
    return nullptr;
}

// The other widgets on show in the label's row: a horizontal box, or the
// label's row of a grid.
inline QList<QWidget *> rowNeighbours(const QLabel *label)
{
    QList<QWidget *> out;
    QLayout *layout = holdingLayout(label->parentWidget()->layout(), label);
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        if (box->direction() != QBoxLayout::LeftToRight && box->direction() != QBoxLayout::RightToLeft)
            return out;
        for (int i = 0; i < box->count(); ++i) {
            QWidget *w = box->itemAt(i)->widget();
            if (w && w != label && w->isVisible())
                out << w;
        }
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = -1, column, rows, columns;
        grid->getItemPosition(grid->indexOf(const_cast<QLabel *>(label)), &row, &column, &rows, &columns);
        for (int c = 0; c < grid->columnCount(); ++c) {
            QLayoutItem *item = grid->itemAtPosition(row, c);
            QWidget *w = item ? item->widget() : nullptr;
            if (w && w != label && w->isVisible())
                out << w;
        }
    }
    return out;
}

// Empty when a text shortened with "…" may be: the label names a value shown
// beside it in its row, its tool tip holds the whole text, and the row has
// no room to spare for it. Otherwise what is wrong.
inline QString wrongElision(const QLabel *label, const QString &where)
{
    const QString text = label->text();
    if (!text.endsWith(QChar(0x2026)))
        return QString();
    const QString stem = text.left(text.size() - 1);
    const QString tip = label->toolTip();
    if (tip.isEmpty() || !tip.startsWith(stem) || tip == text)
        return QStringLiteral("%1: shortened, and no tool tip shows the whole text").arg(where);
    const QList<QWidget *> neighbours = rowNeighbours(label);
    if (neighbours.isEmpty())
        return QStringLiteral("%1: shortened, but it is a heading or caption with no value beside it (\"%2\")")
            .arg(where, tip);
    // room the row's other widgets hold beyond what they ask for
    int spare = 0;
    for (const QWidget *w : neighbours)
        spare += qMax(0, w->width() - qMax(w->sizeHint().width(), w->minimumWidth()));
    const int missing = label->fontMetrics().horizontalAdvance(tip) - label->contentsRect().width();
    if (missing <= spare)
        return QStringLiteral("%1: shortened by %2 px while its row has %3 px to spare (\"%4\")")
            .arg(where).arg(missing).arg(spare).arg(tip);
    return QString();
}

// Empty when the label's whole text is on show; otherwise what is wrong. A
// label scrolled or folded out of sight is not cut.
inline QString cutLabel(const QLabel *label)
{
    if (isRichOrEmpty(label))
        return QString();
    const QRect shown = unclipped(label);
    if (shown.height() <= 0 || shown.width() <= 0)
        return QString();
    const QString where = QStringLiteral("%1 \"%2\" (%3)").arg(label->objectName(), label->text(),
                                                               QLatin1String(label->parentWidget()->metaObject()->className()));
    const QString elided = wrongElision(label, where);
    if (!elided.isEmpty())
        return elided;
    const QFontMetrics fm = label->fontMetrics();
    if (label->wordWrap()) {
        // each word fits the width, and the lines fit the height
        const QRect box = label->contentsRect();
        const QStringList words = label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString &word : words) {
            // Chinese text breaks between any two characters
            const bool breaksAnywhere = std::any_of(word.cbegin(), word.cend(), [](QChar c) {
                return c.script() == QChar::Script_Han;
            });
            if (!breaksAnywhere && fm.horizontalAdvance(word) > qMin(box.width(), shown.width()))
                return QStringLiteral("%1: the word \"%2\" is wider than %3 px").arg(where, word).arg(box.width());
        }
        const QRect needed = fm.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text());
        if (needed.height() > box.height() + 1)
            return QStringLiteral("%1: %2 px of lines in %3 px").arg(where).arg(needed.height()).arg(box.height());
        return QString();
    }
    // a glyph's advance may run a pixel or two past its ink
    const QPair<int, int> span = textSpan(label);
    if (span.first >= shown.left() - 2 && span.second <= shown.right() + 2)
        return QString();
    return QStringLiteral("%1: text at %2..%3, on show %4..%5")
        .arg(where)
        .arg(span.first)
        .arg(span.second)
        .arg(shown.left())
        .arg(shown.right());
}

// The same for a push button's text beside its icon.
inline QString cutButton(const QPushButton *button)
{
    if (button->text().isEmpty())
        return QString();
    const QRect shown = unclipped(button);
    if (shown.height() <= 0 || shown.width() <= 0)
        return QString();
    // the room the style leaves the text inside the button's frame and padding
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QString drawn = button->text();
    int reserved = 0;
    if (qobject_cast<const SelectButton *>(button)) {
        // a menu entry draws blanks before its text and its check mark at
        // its right end
        if (button->icon().isNull())
            drawn = QStringLiteral("        ") + drawn;
        reserved = QPixmap(QStringLiteral(":/ic_gou.png")).width() + 10;
    }
    int need = button->fontMetrics().horizontalAdvance(drawn) + reserved;
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    const int room = qMin(contents.isValid() ? contents.width() : button->contentsRect().width(), shown.width());
    if (need <= room)
        return QString();
    return QStringLiteral("%1 \"%2\": %3 px of text in %4 px").arg(button->objectName(), button->text()).arg(need).arg(room);
}

// The same for a tool button that shows its text (alone, beside or under
// its icon): the text within the button's frame and within what its panels
// leave on show.
inline QString cutToolButton(const QToolButton *button)
{
    if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return QString();
    const QRect shown = unclipped(button);
    if (shown.height() <= 0 || shown.width() <= 0)
        return QString();
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    int need = button->fontMetrics().horizontalAdvance(button->text());
    if (button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !button->icon().isNull())
        need += button->iconSize().width() + 4;
    const QRect box = button->rect().adjusted(frame, frame, -frame, -frame) & shown;
    if (need <= box.width())
        return QString();
    return QStringLiteral("%1 \"%2\": %3 px of text in %4 px").arg(button->objectName(), button->text()).arg(need).arg(box.width());
}

// Whether a widget sits in an area the user scrolls (one whose scroll bar
// is on show), where what is out of sight is brought into it.
inline bool inScrolledArea(const QWidget *widget)
{
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(p);
        if (area && (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible()))
            return true;
        if (p->isWindow())
            break;
    }
    return false;
}

// A button pushed (partly) out of the panel that holds it, sideways, other
// than in an area the user scrolls.
inline QString pushedOut(const QAbstractButton *button)
{
    if (inScrolledArea(button))
        return QString();
    const QRect shown = unclipped(button);
    if (shown.height() <= 0)
        return QString();
    if (shown.width() >= button->width())
        return QString();
    return QStringLiteral("%1: %2 of %3 px on show").arg(button->objectName()).arg(shown.width()).arg(button->width());
}

// Every visible button under root that its panels cut at any side, one
// line each, other than in an area the user scrolls.
inline QStringList buttonsOutOfSight(const QWidget *root)
{
    QStringList out;
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->rect().isEmpty() || inScrolledArea(button))
            continue;
        const QRect shown = unclipped(button);
        if (shown != button->rect())
            out << QStringLiteral("%1: %2 x %3 of %4 x %5 px on show")
                       .arg(button->objectName())
                       .arg(qMax(0, shown.width()))
                       .arg(qMax(0, shown.height()))
                       .arg(button->width())
                       .arg(button->height());
    }
    return out;
}

// Every visible label, button and field under root that its panels cut at
// any side (above or below too), one line each, other than in an area the
// user scrolls, whose scroll bar says there is more.
inline QStringList partsOutOfSight(const QWidget *root)
{
    QStringList out;
    for (const QWidget *part : root->findChildren<QWidget *>()) {
        const bool shows = qobject_cast<const QLabel *>(part) || qobject_cast<const QAbstractButton *>(part)
            || part->inherits("QLineEdit") || part->inherits("QAbstractSpinBox");
        if (!shows || !part->isVisible() || part->rect().isEmpty() || inScrolledArea(part))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(part)) {
            if (label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull())
                continue;
        }
        const QRect shown = unclipped(part);
        if (shown != part->rect())
            out << QStringLiteral("%1 (%2): %3 x %4 of %5 x %6 px on show")
                       .arg(part->objectName(), QLatin1String(part->metaObject()->className()))
                       .arg(qMax(0, shown.width()))
                       .arg(qMax(0, shown.height()))
                       .arg(part->width())
                       .arg(part->height());
    }
    return out;
}

// Visible buttons and menus (a widget named "...Menu", which holds its own
// buttons) under root that cover one another, one line a pair.
inline QStringList coveredButtons(const QWidget *root)
{
    QList<const QWidget *> items;
    for (const QWidget *child : root->findChildren<QWidget *>())
        if (child->isVisible()
            && (qobject_cast<const QAbstractButton *>(child) || child->objectName().endsWith(QLatin1String("Menu"))))
            items << child;
    QStringList out;
    for (int i = 0; i < items.size(); ++i) {
        const QRect a(items.at(i)->mapTo(root, QPoint()), items.at(i)->size());
        for (int j = i + 1; j < items.size(); ++j) {
            if (items.at(i)->isAncestorOf(items.at(j)) || items.at(j)->isAncestorOf(items.at(i)))
                continue;
            const QRect b(items.at(j)->mapTo(root, QPoint()), items.at(j)->size());
            if (a.intersects(b))
                out << items.at(i)->objectName() + QStringLiteral(" covers ") + items.at(j)->objectName();
        }
    }
    return out;
}

// Every visible label and text button under root; what is cut, one line each.
inline QStringList cutTexts(const QWidget *root)
{
    QStringList cut;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root->window()) || !label->isVisible())
            continue;
        const QString c = cutLabel(label);
        if (!c.isEmpty())
            cut << c;
    }
    for (const QPushButton *button : root->findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        QString c = cutButton(button);
        if (c.isEmpty())
            c = pushedOut(button);
        if (!c.isEmpty())
            cut << c;
    }
    for (const QToolButton *button : root->findChildren<QToolButton *>()) {
        if (!button->isVisible())
            continue;
        QString c = cutToolButton(button);
        if (c.isEmpty())
            c = pushedOut(button);
        if (!c.isEmpty())
            cut << c;
    }
    return cut;
}

} // namespace TextFit
