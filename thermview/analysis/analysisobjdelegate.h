#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Draws the object list's tiles (160 x 140): the add tile as a grey
// rounded panel with a plus and "新增分析对象"; an object tile as its
// thumbnail on a dark panel with the file name, a badge for videos and an
// orange border while selected, white otherwise.
class AnalysisObjDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AnalysisObjDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap addPixmap;
    QPixmap videoFlagPixmap;
    int nameMargin = 10;
};
