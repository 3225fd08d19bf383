/*
 * Draws one tile of the file list in layers: background, thumbnail, cloud badge, name, video
 * badge, then the selection or hover mark. The size constants in the header drive both tileSize
 * and the positions in paint, so the two have to change together. Laid-out names and the rounded
 * background are kept between paints in mutable members that paint fills through nameText and
 * tileBackground, with no locking, as painting stays on the GUI thread.
 */
#include "filebrowsedelegate.h"

#include "fileobjmodel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {
// Names laid out and held at most; a folder's tiles in view are far fewer.
constexpr int MaxHeldNames = 4096;
} // namespace

FileBrowseDelegate::FileBrowseDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_unchecked(QStringLiteral(":/img/listView/ic_uncheck.png"))
    , m_checked(QStringLiteral(":/img/listView/ic_check.png"))
    , m_cloud(QStringLiteral(":/img/listView/ic_cloud.png"))
    , m_video(QStringLiteral(":/img/listView/ic_video_flag.png"))
{
    m_nameFont = QFont(QStringLiteral("PingFang SC"));
    m_nameFont.setPixelSize(12);
    m_nameFont.setWeight(QFont::Normal);
}

// The reference points into m_names, and a later call may insert or clear there, so use it before
// asking for the next name. The name alone serves as the key because font and width are the same
// for every tile.
const QStaticText &FileBrowseDelegate::nameText(const QString &name) const
{
    auto held = m_names.constFind(name);
    if (held != m_names.constEnd())
        return *held;
    // A full cache is dropped whole; names still in view are laid out again at their next paint.
    if (m_names.size() >= MaxHeldNames)
        m_names.clear();
    QStaticText text(QFontMetrics(m_nameFont).elidedText(name, Qt::ElideMiddle, ThumbWidth));
    // Without this, a file name that looks like markup could be drawn as rich text.
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), m_nameFont);
    return *m_names.insert(name, text);
}

const QPixmap &FileBrowseDelegate::tileBackground(qreal ratio) const
{
    // One background is held, for the ratio last asked. At ratio 2 it has 320 x 240 pixels but
    // still covers 160 x 120 in painter coordinates.
    if (m_background.isNull() || !qFuzzyCompare(m_background.devicePixelRatio(), ratio)) {
        QPixmap background(QSize(ThumbWidth, ThumbHeight) * ratio);
        background.setDevicePixelRatio(ratio);
        background.fill(Qt::transparent);
        QPainter painter(&background);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_backgroundColor);
        painter.drawRoundedRect(QRect(0, 0, ThumbWidth, ThumbHeight), 10, 10, Qt::RelativeSize);
        painter.end();
        m_background = background;
    }
    return m_background;
}

QSize FileBrowseDelegate::tileSize()
{
    // 6 + 160 + 6 = 172 wide and 6 + 120 + 6 + 4 + 17 = 153 high.
    return QSize(Margin + ThumbWidth + Margin, Margin + ThumbHeight + Margin + NameGap + NameHeight);
}

QSize FileBrowseDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return tileSize();
}

void FileBrowseDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const int x = option.rect.x();
    const int y = option.rect.y();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    const QRect tile(x + Margin, y + Margin, ThumbWidth, ThumbHeight);
    painter->drawPixmap(tile.topLeft(), tileBackground(painter->device() ? painter->device()->devicePixelRatioF() : 1.0));

    const QImage thumbnail = index.data(FileObjModel::ThumbnailRole).value<QImage>();
    // A 120 x 90 thumbnail starts 20 right of and 15 below the tile's corner.
    const QPoint thumbTopLeft(tile.left() + (ThumbWidth - thumbnail.width()) / 2,
                              tile.top() + (ThumbHeight - thumbnail.height()) / 2);
    if (!thumbnail.isNull())
        painter->drawImage(thumbTopLeft, thumbnail);

    if (!index.data(FileObjModel::LocalRole).toBool()) {
        const int bottom = thumbTopLeft.y() + thumbnail.height();
        painter->drawPixmap(thumbTopLeft.x() + 9, bottom - m_cloud.height() - 9, m_cloud);
    }

    const QString name = index.data(FileObjModel::NameRole).toString();
    const QStaticText &text = nameText(name);
    painter->setFont(m_nameFont);
    painter->setPen(Qt::black);
    const QSizeF textSize = text.size();
    const QRect nameRect(x + Margin, y + Margin + ThumbHeight + NameGap, ThumbWidth, NameHeight);
    painter->drawStaticText(QPointF(nameRect.left() + (nameRect.width() - textSize.width()) / 2,
                                    nameRect.top() + (nameRect.height() - textSize.height()) / 2),
                            text);

    if (name.endsWith(QLatin1String(".mp4")) || name.endsWith(QLatin1String(".avi"))) {
        const int right = tile.left() + ThumbWidth;
        const int bottom = tile.top() + ThumbHeight;
        painter->drawPixmap(QRect(right - 39, bottom - 34, 30, 30), m_video);
    }

    // Selection wins over hover. The frame runs 1 outside the tile and its pen adds 2 more, which
    // stays within the margin of 6.
    if (option.state & QStyle::State_Selected) {
        painter->drawPixmap(x + 134, y + 14, m_checked);
        QPen pen(m_frameColor);
        pen.setWidth(4);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(tile.adjusted(-1, -1, 1, 1), 8, 8, Qt::RelativeSize);
    } else if (option.state & QStyle::State_MouseOver) {
        painter->drawPixmap(x + 134, y + 14, m_unchecked);
    }
    painter->restore();
}
