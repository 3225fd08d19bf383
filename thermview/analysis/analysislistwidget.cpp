#include "analysislistwidget.h"

#include "analysisobjdelegate.h"
#include "analysisobjitem.h"
#include "analysisobjmodel.h"
#include "filedoor.h"

#include "pictureops.h"

#include <QFile>
#include <QImageReader>
#include <QItemSelectionModel>

AnalysisListWidget::AnalysisListWidget(QWidget *parent)
    : QListView(parent)
    , model(new AnalysisObjModel(this))
    , delegate(new AnalysisObjDelegate(this))
{
    setItemDelegate(delegate);
    setModel(model);
    setSpacing(6);
    // the tiles follow the list's height (AnalysisObjDelegate::sizeHint)
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);

    connect(this, &QListView::doubleClicked, this, &AnalysisListWidget::emitItemDoubleClicked);
    connect(this, &QListView::clicked, this, &AnalysisListWidget::emitItemClicked);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AnalysisListWidget::emitCurrentRowChanged);
}

int AnalysisListWidget::count() const
{
    return model->rowCount();
}

AnalysisObjItem *AnalysisListWidget::item(int row) const
{
    return model->item(row);
}

void AnalysisListWidget::insertItem(int row, AnalysisObjItem *entry)
{
    model->insertItem(row, entry);
}

void AnalysisListWidget::removeItem(int row)
{
    model->removeItem(row);
}

void AnalysisListWidget::setCurrentRow(int row)
{
    QItemSelectionModel::SelectionFlags command;
    switch (selectionMode()) {
    case QAbstractItemView::SingleSelection:
        command = QItemSelectionModel::ClearAndSelect;
        break;
    case QAbstractItemView::NoSelection:
        command = QItemSelectionModel::NoUpdate;
        break;
    default:
        // the row joins whatever is selected already
        command = QItemSelectionModel::Select;
        break;
    }
    selectionModel()->setCurrentIndex(model->index(row, 0), command);
}

QList<AnalysisObjItem *> AnalysisListWidget::selectedItems() const
{
    QList<AnalysisObjItem *> items;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes)
        items.append(model->item(index.row()));
    return items;
}

void AnalysisListWidget::setItemInfo(int row, const QString &text)
{
    model->setData(model->index(row, 0), text, Qt::ToolTipRole);
}

void AnalysisListWidget::setItemInfoAndIcon(int row, const QString &text, const QIcon &icon)
{
    const QModelIndex index = model->index(row, 0);
    model->setData(index, icon, AnalysisObjModel::IconRole);
    model->setData(index, text, Qt::ToolTipRole);
}

void AnalysisListWidget::emitItemDoubleClicked(const QModelIndex &index)
{
    emit itemDoubleClicked(model->item(index.row()));
}

void AnalysisListWidget::emitItemClicked(const QModelIndex &index)
{
    emit itemClicked(model->item(index.row()));
}

void AnalysisListWidget::emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    // the add tile is always the last row: it never becomes the current object
    if (current.row() >= model->rowCount() - 1)
        return;
    emit currentRowChanged(current.row() < 0 ? nullptr : model->item(current.row()));
}

bool AnalysisListWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QAbstractItemView::eventFilter(watched, event);
}

void AnalysisListWidget::mousePressEvent(QMouseEvent *event)
{
    QAbstractItemView::mousePressEvent(event);
}

QIcon AnalysisListWidget::tileIcon(const QString &filePath)
{
    constexpr int MaxSide = 16384;
    constexpr qint64 MaxPixels = qint64(32) * 1024 * 1024;
    const QSize tile(154, 134); // the delegate's picture area
    // through the door: a path that is no regular file gives no size, and
    // the fall-back picture below
    QFile file;
    QImageReader reader(FileDoor::openRegular(file, filePath) ? &file : nullptr);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    QImage picture;
    if (full.isValid() && !full.isEmpty() && full.width() <= MaxSide && full.height() <= MaxSide
        && qint64(full.width()) * full.height() <= MaxPixels) {
        const QSize wanted = full.scaled(tile * 2, Qt::KeepAspectRatio);
        if (wanted.width() < full.width() && wanted.height() < full.height())
            reader.setScaledSize(wanted);
        if (reader.read(&picture) && (picture.width() > tile.width() || picture.height() > tile.height()))
            picture = PictureOps::smoothScaled(picture, tile, Qt::KeepAspectRatio);
    }
    if (picture.isNull())
        picture = QImage(QStringLiteral(":/img/listView/ic_imgLoaderr.png"));
    return QIcon(QPixmap::fromImage(picture));
}

QIcon AnalysisListWidget::videoTileIcon(const QImage &frame)
{
    const QImage thumbnail = frame.isNull() ? QImage(QStringLiteral(":/img/listView/ic_imgLoaderr.png"))
                                            : PictureOps::smoothScaled(frame, 160, 120, Qt::KeepAspectRatio);
    return QIcon(QPixmap::fromImage(thumbnail));
}
