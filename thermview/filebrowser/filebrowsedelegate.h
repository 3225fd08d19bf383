#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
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
    // The name under a tile, elided to the tile's width and laid out once:
    // shaping the text again on every paint took much of the time a scroll
    // through thousands of tiles costs.
    const QStaticText &nameText(const QString &name) const;
    // The dark rounded area behind a thumbnail, drawn once.
    const QPixmap &tileBackground(qreal ratio) const;

    QFont m_nameFont;
    mutable QHash<QString, QStaticText> m_names;
    mutable QPixmap m_background;
    QPixmap m_unchecked;
    QPixmap m_checked;
    QPixmap m_cloud;
    QPixmap m_video;
    QColor m_frameColor{255, 107, 0};
    QColor m_backgroundColor{32, 33, 36};
};
