#include "selectdirdelegate.h"

#include <QPainter>

SelectDirDelegate::SelectDirDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_unselected(QStringLiteral(":/ic_unselected.png"))
    , m_selected(QStringLiteral(":/ic_selected.png"))
    , m_folder(QStringLiteral(":/ic_dir.png"))
{
}

void SelectDirDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const QRect r = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    const int x0 = r.x() + m_leftMargin;
    const bool selected = option.state & QStyle::State_Selected;
    painter->drawPixmap(QRect(x0, r.y() + (r.height() - m_markSize) / 2, m_markSize, m_markSize),
                        selected ? m_selected : m_unselected);
    painter->drawPixmap(QRect(x0 + m_markSize + m_gap, r.y() + (r.height() - m_folderSize) / 2, m_folderSize,
                              m_folderSize),
                        m_folder);

    QFont font(QStringLiteral("PingFang SC"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QRect textRect(x0 + m_markSize + m_gap + m_folderSize + m_gap, r.y(),
                         r.width() - 4 * m_gap - m_markSize - m_folderSize, r.height());
    const QString name = index.data(Qt::UserRole).toString();
    const QString shown = painter->fontMetrics().elidedText(name, Qt::ElideMiddle, textRect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter->restore();
}

QSize SelectDirDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
