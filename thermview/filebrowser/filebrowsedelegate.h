#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QStyledItemDelegate>

// Paints one tile of the file list: the thumbnail centred on a dark rounded
// area, the name under it, the badges (not downloaded, video) and the
// selection mark and frame.
class FileBrowseDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int ThumbWidth = 160;
    static constexpr int ThumbHeight = 120;
    static constexpr int Margin = 6;
    static constexpr int NameGap = 4;
    static constexpr int NameHeight = 17;

    explicit FileBrowseDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    static QSize tileSize();

private:
    QPixmap m_unchecked;
    QPixmap m_checked;
    QPixmap m_cloud;
    QPixmap m_video;
    QColor m_frameColor{255, 107, 0};
    QColor m_backgroundColor{32, 33, 36};
};
