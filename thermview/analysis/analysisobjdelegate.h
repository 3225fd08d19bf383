#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Draws the object list's tiles (160 x 140, lower where the list shows
// less): the add tile as a grey rounded panel with a plus and "新增分析对象";
// an object tile as its thumbnail on a dark panel with the whole file name
// at its foot (wrapped where it is long), a badge for videos and an orange
// border while selected, white otherwise.
class AnalysisObjDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AnalysisObjDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Where an object tile of option.rect shows its file name.
    QRect nameRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    // The height of the band that holds name whole in width.
    static int nameBandHeight(const QFontMetrics &metrics, const QString &name, int width);

    QPixmap addPixmap;
    QPixmap videoFlagPixmap;
    int nameMargin = 10;
};
