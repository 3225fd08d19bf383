#pragma once

#include "sharedui_global.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class QLabel;

// Keeps the texts of some labels (names and headings, never values) within
// their width: a text too long is shortened at its end with "…" and shown
// whole in the label's tool tip. A label taken in may be given less than
// the width of its text, so the values beside it keep theirs.
//
// The whole text is taken again from the label whenever someone else set
// it (a retranslation): call refresh() after that. Labels are not owned.
// GUI thread only.
class SHAREDUI_EXPORT LabelElider : public QObject
{
    Q_OBJECT

public:
    explicit LabelElider(QObject *parent = nullptr);

    void add(QLabel *label);
    // Takes the labels' present texts as their whole texts where they
    // changed, and shortens them to their present widths.
    void refresh();
    // The whole text of a label taken in (its text for any other label).
    static QString fullText(const QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void elide(QLabel *label);

    QVector<QPointer<QLabel>> m_labels;
};
