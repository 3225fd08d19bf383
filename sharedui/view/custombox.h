#pragma once

#include "sharedui_global.h"

#include "recordstate.h"

#include <QList>
#include <QObject>
#include <QString>

class CBox;
class QWidget;

// The value boxes of up to MaxRows measuring tools over a live image, laid
// out in two columns and looked up by tool name. Each operation emits its
// signal so that the owner can observe it or adjust the values passed by
// reference (direct connections). GUI thread only.
class SHAREDUI_EXPORT CustomBox : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 6;

    explicit CustomBox(QWidget *parent);
    ~CustomBox() override;

    // Adds a box of the kind named rs.name while there are fewer than
    // MaxRows; CustomAppend is emitted either way.
    void append(RecordState rs, signed char kind);
    // Removes the first box of that name.
    void close(QString name);
    // Name of row i as left by CustomRow's slots; empty for a row that does
    // not exist.
    QString row(signed char i);
    signed char rowShow();
    int size();
    // Highlights every row of that name and dims the others.
    void show(QString name);
    void setText(QString name, float max, float min, float avg);
    void setRecordState(RecordState rs);
    // Row i's record as left by CustomGetRecordState's slots; an empty record
    // for a row that does not exist.
    RecordState getRecordState(signed char i);

signals:
    void CustomAppend(QString name);
    void CustomClose(QString name);
    void CustomRow(signed char num, QString &name);
    void CustomRowShow(qint8 &num);
    void CustomSize(qint8 &num);
    void CustomShow(QString name);
    void CustomSetText(QString name, float maxt, float mint, float avgt);
    void CustomSetRecordState(RecordState rs);
    void CustomGetRecordState(signed char num, RecordState &RS);

private:
    void updataPos();
    int indexOf(const QString &name) const;

    QWidget *m_parent;
    QList<CBox *> m_rows;
    signed char m_highlighted = 0;
    QString m_cachedName;
    int m_cachedIndex = 0;
};
