#pragma once

#include "sharedui_global.h"

#include "recordstate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The value box of one measuring tool over a live image: a column of labels,
// the tool name and then Max, Min and Avg (kind 0) or a single Val (kind 1).
// The labels are children of the parent widget, created hidden; other kinds
// create no labels and their label operations do nothing. GUI thread only.
class SHAREDUI_EXPORT CBox : public QObject
{
    Q_OBJECT

public:
    CBox(QWidget *parent, signed char kind);
    ~CBox() override;

    // The name label shows name; the values show "Na".
    void setName(QString name);
    // Values with one decimal; kind 1 shows max only.
    void setText(float max, float min, float avg);
    // Label k gets (x, y + 20 k, w, h / 4).
    void setPos(int x, int y, int w, int h);
    // The name label's geometry with 4 (kind 0) or 2 (kind 1) times its
    // height; a null rectangle for other kinds.
    QRect getPos() const;
    QString getName() const;
    void show();  // highlighted look; visibility is not changed
    void hide();  // dimmed look; visibility is not changed
    // Clears, closes and deletes the labels; the box has none afterwards.
    void close();
    RecordState getRecordState() const;
    void setRecordState(RecordState rs);

private:
    void applyStyle(bool highlighted);

    signed char m_kind;
    RecordState m_record;
    // The labels belong to the parent widget, which may go first.
    QPointer<QLabel> m_name;
    QList<QPointer<QLabel>> m_values;
};
