#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Draws one row of the folder chooser: a selection mark, a folder icon and
// the folder's name (role Qt::UserRole), elided in the middle.
class SelectDirDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SelectDirDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap m_unselected;
    QPixmap m_selected;
    QPixmap m_folder;
    int m_leftMargin = 9;
    int m_gap = 9;
    int m_markSize = 20;
    int m_folderSize = 24;
};
