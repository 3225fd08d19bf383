#pragma once

// Whether a widget's text is on show whole: measured with the widget's own
// font metrics against the room its box and its ancestors leave it.

#include <QAbstractButton>
#include <QLabel>
#include <QPair>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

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
    const QFontMetrics fm = label->fontMetrics();
    if (label->wordWrap()) {
        // each word fits the width, and the lines fit the height
        const QRect box = label->contentsRect();
        const QStringList words = label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString &word : words) {
            if (fm.horizontalAdvance(word) > qMin(box.width(), shown.width()))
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
    int need = button->fontMetrics().horizontalAdvance(button->text());
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    const int room = qMin(button->contentsRect().width(), shown.width());
    if (need <= room)
        return QString();
    return QStringLiteral("%1 \"%2\": %3 px of text in %4 px").arg(button->objectName(), button->text()).arg(need).arg(room);
}

// A button pushed (partly) out of the panel that holds it, sideways.
inline QString pushedOut(const QAbstractButton *button)
{
    const QRect shown = unclipped(button);
    if (shown.height() <= 0)
        return QString();
    if (shown.width() >= button->width())
        return QString();
    return QStringLiteral("%1: %2 of %3 px on show").arg(button->objectName()).arg(shown.width()).arg(button->width());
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
        const QString c = pushedOut(button);
        if (!c.isEmpty())
            cut << c;
    }
    return cut;
}

} // namespace TextFit
