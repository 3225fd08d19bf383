/*
 * Runs the multi-image page: commands change the image store gMImgManager, and updateAllViews()
 * then brings the list, chart, tables and analysis record in line with it. Images enter through
 * addImageFiles(), which reads on the m_reads thread while the GUI thread goes on handling events.
 * m_reading marks such a run; adds and reloads that arrive meanwhile are remembered and started by
 * takeWantedReads(). As the page may be destroyed during those events, code that goes on after
 * such a call tests a QPointer first. Analysis files are left to m_file and exports to m_exports.
 */
#include "mimganalysiswidget.h"

#include "countinfotablewidget.h"
#include "imginfotablewidget.h"
#include "imgtempchartview.h"
#include "mimganalysisdata.h"
#include "mimganalysisfilekeeper.h"
#include "mimganalysisform.h"
#include "mimgexportactions.h"
#include "mimgfileintake.h"
#include "mimglistmenu.h"
#include "mimglistwidget.h"
#include "mimgmanager.h"
#include "mimgsortbutton.h"
#include "mimgstatisticstables.h"
#include "mimgthumbnailcache.h"
#include "mimgvocabulary.h"
#include "mimgwaitcover.h"

#include <besideevents.h>
#include <cf.h>
#include <detachedpool.h>
#include <dialogprovider.h>
#include <dororbutton.h>
#include <labelelider.h>
#include <menuwidget.h>
#include <selectbutton.h>
#include <trailerprobe.h>
#include <waitingbox.h>

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>

#include <optional>

// The page's pictures and the add and remove pictures it shares with the
// analysis page, both in the program's static library.
static void initMultiImageResources()
{
    // Resources in a static library may be left out by the linker unless Q_INIT_RESOURCE names
    // them. The flag limits this to once per process, however many pages are made.
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(multiimage);
        Q_INIT_RESOURCE(analysis);
        done = true;
    }
}

// The order matters: the resources are registered before setupUi() builds the form, and the
// helpers follow it because they are given the form or its widgets.
MImgAnalysisWidget::MImgAnalysisWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new MImgAnalysisForm)
    , m_reads(std::make_unique<DetachedPool>(1, "multi-image file read"))
{
    initMultiImageResources();
    retranslateHeaders();
    ui->setupUi(this);
    m_elider = new LabelElider(this);
    m_elider->add(ui->firstPtimelabelN);
    m_elider->add(ui->lastPtimelabelN);
    m_file = new MImgAnalysisFileKeeper(this, ui, *m_reads);
    m_exports = new MImgExportActions(this, ui, m_file);
    m_thumbnails = new MImgThumbnailCache(this);
    m_thumbnails->setObjectName(QStringLiteral("imgThumbnails"));
    // A picture made on the cache's worker goes to its tiles when it comes.
    connect(m_thumbnails, &MImgThumbnailCache::pictureReady, this, [this](const QString &path, const QIcon &icon) {
        // Tiles are found by path, not by row, as the rows may have changed since the picture was
        // asked for. If no tile matches any more, nothing is altered.
        for (int row = 0; row < ui->imgListWidget->itemCount(); ++row) {
            if (MimgListItem *item = ui->imgListWidget->itemAt(row); item && item->path == path)
                item->icon = icon;
        }
        // Setting the icon field alone paints nothing, so the repaint is asked for here.
        ui->imgListWidget->viewport()->update();
    });

    m_selectButton = new DororButton(this);
    m_selectButton->setObjectName(QStringLiteral("selectAllButton"));
    m_selectButton->setFixedSize(140, 16);
    m_selectButton->setStyleSheet(
        QStringLiteral("QPushButton{color:black;border:none;font-size:14px;background-color:rgb(255,255,255);}"
                       "QPushButton:hover{color:black;font-size:14px;background-color:rgb(255, 107, 0);}"));
    m_selectButton->setText(tr("取消全选"));
    // By date, the same order a new Fields record starts with.
    m_sortType = 1;

    initContextMenu();
    m_tables = new MImgStatisticsTables(ui, this);
    connect(ui->selectTableWidget, &CountInfoTableWidget::rowCheckStateChange, this,
            &MImgAnalysisWidget::delRowCheckStateChange);
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter() would
    // miss the pointer leaving the chart.
    ui->centerWidget->setMouseTracking(true);
    ui->centerWidget->installEventFilter(this);

    connect(ui->sortButton, &MimgSortButton::sortTypeChang, this, &MImgAnalysisWidget::delSortTypeChange);
    connect(ui->imgListWidget, &MimgListWidget::currentRowChanged, this, [this](const QModelIndex &, int row) {
        if (!ui)
            return; // the page is being destroyed
        // The table and the picture column share one order, so the row number carries over
        // unchanged.
        ui->imgTableWidget->setCurrentRow(row);
        ui->imgTableWidget->verticalScrollBar()->setValue(row);
    });
    connect(m_selectButton, &QPushButton::clicked, this, &MImgAnalysisWidget::onSelectBtnClicked);
    ui->rmImgButton->setEnabled(false);
}

MImgAnalysisWidget::~MImgAnalysisWidget()
{
    // The children are hidden while QWidget's destructor takes them down,
    // which lays the tables' headers out again; their handlers read the
    // form, which is gone by then, so they go first.
    delete m_tables;
    m_tables = nullptr;
    // The exports were given the form and the pictureReady handler reads it, so both end before
    // the form is deleted.
    delete m_exports;
    delete m_thumbnails;
    delete m_listMenu;
    delete ui;
    // The currentRowChanged handler tests this pointer, as the list can still emit while QWidget's
    // destructor takes the children down.
    ui = nullptr;
}

// ---- set-up ---------------------------------------------------------------

void MImgAnalysisWidget::retranslateHeaders()
{
    retranslateMimgVocabulary();
}

void MImgAnalysisWidget::initContextMenu()
{
    ui->imgTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->imgListWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    m_listMenu = new MImgListMenu(ui->imgListWidget);
    m_menu = m_listMenu->menu();
    m_menuWidget = m_listMenu->menuWidget();
    connect(m_menuWidget, &MenuWidget::actionClicked, this, &MImgAnalysisWidget::delMenuActionClicked);
    connect(ui->imgListWidget, &MimgListWidget::itemDoubleClicked, this, &MImgAnalysisWidget::openItem);
    // A single click acts only on the add tile; pictures open on a double click, where openItem()
    // in turn ignores that tile.
    connect(ui->imgListWidget, &MimgListWidget::itemClicked, this, [this](MimgListItem *item) {
        if (item && item->addTile)
            on_addImgButton_clicked();
    });
}

// ---- files ---------------------------------------------------------------

TrailerProbe::Result MImgAnalysisWidget::probeFile(const QString &path)
{
    return MImgFileIntake::probeFile(path);
}

void MImgAnalysisWidget::addImageFiles(const QStringList &paths, int limit)
{
    // an add or a reload handled in the events of this one's steps would
    // change the store under it: it waits for this one
    if (m_reading) {
        m_addsWanted.append(qMakePair(paths, limit));
        return;
    }
    // The worker is handed a plain list of the paths in the store, so it needs no access to the
    // store's records.
    QStringList loaded;
    if (const QList<const SImgInfo *> *list = gMImgManager.imgInfoList(m_sortType)) {
        for (const SImgInfo *record : *list)
            loaded.append(record->filePath);
    }
    const QPointer<MImgAnalysisWidget> alive(this);
    // Stays set until the end of the run. The returns in between are taken only when the page is
    // gone, so a living page cannot be left with the flag set.
    m_reading = true;
    std::optional<MImgFileIntake::Batch> batch =
        runBesideEventsOn(*m_reads, [paths, loaded] { return MImgFileIntake::collect(paths, loaded); });
    if (!alive)
        return;
    // An empty batch means the run gave no result. alive is tested again after confirmLimit(),
    // which is given the page and may have to ask the user.
    if (batch && MImgFileIntake::confirmLimit(this, &*batch, limit) && alive) {
        // files may have changed on disk since their pictures were made
        m_thumbnails->recheck();
        // The second step works on its own copy of the batch and returns it filled; the lambda is
        // mutable because readFiles() changes that copy.
        batch = runBesideEventsOn(*m_reads, [collected = *batch, limit]() mutable {
            MImgFileIntake::readFiles(&collected, limit);
            return collected;
        });
        if (!alive)
            return;
        if (batch) {
            // The store is changed here on the GUI thread, after the worker has finished.
            gMImgManager.addImgInfos(batch->records);
            // The views always follow the store, whatever was loaded.
            updateAllViews();
            if (!batch->accepted.isEmpty())
                ui->graphicsView->updateTempAxis();
            MImgFileIntake::report(this, *batch);
        }
    }
    if (!alive)
        return;
    // Cleared before the next call, or the reload or add started there would only be put aside
    // again.
    m_reading = false;
    takeWantedReads();
}

void MImgAnalysisWidget::takeWantedReads()
{
    // the adds still wanted follow the reload's own, as they came after it
    if (m_reloadWanted) {
        // Cleared before the reload starts, because the reload's own run ends in this method again
        // and would otherwise repeat without end.
        m_reloadWanted = false;
        reloadAnalysis();
        return;
    }
    if (m_addsWanted.isEmpty())
        return;
    // One add is taken per call. addImageFiles() comes back here when it is done, so the queue
    // empties in order of arrival.
    const QPair<QStringList, int> next = m_addsWanted.takeFirst();
    // The room may have shrunk since the add was asked for: a limit of 10 with 2 places left
    // becomes 2, and a full store gives 0, never a negative limit.
    addImageFiles(next.first, qMax(0, qMin(next.second, MaxImageCount - gMImgManager.imgCount())));
}

// To be called after each change to the store, the order or the chart's targets. It also rewrites
// the record's paths, count and times, so a save writes what is shown. It does not mark the
// analysis changed; that is up to the callers, since a reload comes through here too.
void MImgAnalysisWidget::updateAllViews()
{
    const QList<const SImgInfo *> *records = gMImgManager.imgInfoList(m_sortType);
    // A null list counts as empty; records is used below only where n is above 0.
    const int n = records ? records->size() : 0;
    QStringList paths;
    paths.reserve(n);
    for (int i = 0; i < n; ++i)
        paths.append(records->at(i)->filePath);
    MImgAnalysisData *data = m_file->data();
    data->clearFilePaths();
    data->setFileNum(n);
    for (const QString &path : qAsConst(paths))
        data->addFilePath(path);
    ui->imgNumlabelV->setText(QString::number(n));
    // a never-saved analysis is marked while it holds pictures
    m_file->updateNameLabel();

    // The column is built again when its images, their order or their
    // pictures changed; a rebuild for the chart's targets or the unit keeps it.
    bool picturesChanged = false;
    // The icons must come back one for each path and in the same order, as at(i) pairs them below.
    const QVector<QIcon> icons = m_thumbnails->icons(paths, &picturesChanged);
    if (picturesChanged || paths != ui->imgListWidget->paths()) {
        QList<MimgListItem *> items;
        for (int i = 0; i < n; ++i) {
            auto *item = new MimgListItem;
            item->icon = icons.at(i);
            item->path = paths.at(i);
            items.append(item);
        }
        ui->imgListWidget->setItems(items);
    }

    ui->graphicsView->updateChart(m_sortType);
    if (n == 0) {
        ui->firstPtimelabelV->clear();
        ui->lastPtimelabelV->clear();
        data->setFirstImgPTime(QString());
        data->setLastImgPTime(QString());
        ui->rmImgButton->setEnabled(false);
    } else {
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
        // First and last are meant in the current order: sorted by name, these are the times of
        // the first and last names, whatever dates lie between.
        const QString first = records->first()->shotTime.toString(format);
        const QString last = records->last()->shotTime.toString(format);
        ui->firstPtimelabelV->setText(first);
        ui->lastPtimelabelV->setText(last);
        data->setFirstImgPTime(first);
        data->setLastImgPTime(last);
        ui->rmImgButton->setEnabled(true);
    }
    // delSortTypeChange() tests this count before it sorts.
    m_imgCount = m_tables->updateImageTable(m_sortType);
    m_tables->updateStatistics(n == 0);
}

void MImgAnalysisWidget::updateImgInfoTable()
{
    m_imgCount = m_tables->updateImageTable(m_sortType);
}

void MImgAnalysisWidget::updateCountInfoTable(bool clear)
{
    m_tables->updateStatistics(clear);
}

bool MImgAnalysisWidget::hasUnsavedChanges() const
{
    return m_file->hasUnsavedChanges();
}

bool MImgAnalysisWidget::confirmDiscard()
{
    return m_file->confirmDiscard();
}

MImgAnalysisData *MImgAnalysisWidget::analysisData() const
{
    return m_file->data();
}

// ---- list commands -------------------------------------------------------

void MImgAnalysisWidget::on_addImgButton_clicked()
{
    const int n = gMImgManager.imgCount();
    if (n >= MaxImageCount) {
        DialogProvider::critical(this, tr("新增图片"), tr("多图分析文件最多分析%1张图片").arg(MaxImageCount));
        return;
    }
    const QStringList paths = DialogProvider::current()->getOpenFileNames(
        this, tr("选择分析图片"), *CF::GRTE_folderPath(), QStringLiteral("(*.jpg *.bmp)"));
    if (paths.isEmpty())
        return;
    const QPointer<MImgAnalysisWidget> alive(this);
    addImageFiles(paths, MaxImageCount - n);
    // Comparing the counts leaves the analysis unmarked when none of the chosen files was taken
    // in.
    if (alive && gMImgManager.imgCount() != n)
        m_file->markChanged();
}

MimgListItem *MImgAnalysisWidget::selectedImage() const
{
    // The picture column is asked first. The add tile is no picture, so with only that selected
    // the search goes on in the table.
    const QList<MimgListItem *> items = ui->imgListWidget->selectedItems();
    if (!items.isEmpty() && items.first() && !items.first()->addTile)
        return items.first();
    // a row chosen in the table: its rows and the picture column share one order
    const QModelIndexList rows = ui->imgTableWidget->selectionModel()
                                     ? ui->imgTableWidget->selectionModel()->selectedRows()
                                     : QModelIndexList();
    if (rows.isEmpty())
        return nullptr;
    MimgListItem *item = ui->imgListWidget->itemAt(rows.first().row());
    return item && !item->addTile ? item : nullptr;
}

void MImgAnalysisWidget::on_rmImgButton_clicked()
{
    MimgListItem *item = selectedImage();
    if (!item) {
        DialogProvider::critical(this, tr("删除图片"), tr("无法删除，请选择图片后再进行操作"));
        return;
    }
    // The path is used before updateAllViews(), which may replace the list's items; item must not
    // be used after that call.
    gMImgManager.removeImgInfo(item->path);
    updateAllViews();
    m_file->markChanged();
}

void MImgAnalysisWidget::on_modImgButton_clicked()
{
    MimgListItem *item = selectedImage();
    if (!item) {
        DialogProvider::critical(this, tr("修改图片"), tr("无法修改，请选择图片后再进行操作"));
        return;
    }
    openItem(item);
}

// Also reached by a double click, so it can be given the add tile. A picture deleted from disk in
// the meantime is passed over without a message.
void MImgAnalysisWidget::openItem(MimgListItem *item)
{
    if (!item || item->addTile || !QFileInfo::exists(item->path))
        return;
    emit imageSysAnalysis(item->path);
}

void MImgAnalysisWidget::on_imgListWidget_customContextMenuRequested(const QPoint &)
{
    m_menu->popup(QCursor::pos());
}

void MImgAnalysisWidget::delMenuActionClicked(QString actionName)
{
    // Hidden first, because the commands below can open dialogs.
    m_menu->hide();
    if (actionName == QLatin1String(MImgListMenu::AddKey)) {
        on_addImgButton_clicked();
    } else if (actionName == QLatin1String(MImgListMenu::DelKey)) {
        on_rmImgButton_clicked();
    } else if (actionName == QLatin1String(MImgListMenu::ModifKey)) {
        on_modImgButton_clicked();
    } else if (actionName == QLatin1String(MImgListMenu::RmAllKey)) {
        if (!confirmDiscard())
            return;
        // Emptied only after confirmDiscard() agreed, since the unsaved changes are then lost.
        gMImgManager.resetAll();
        updateAllViews();
        m_imgCount = 0;
        ui->imgTableWidget->clearRows();
        ui->graphicsView->hideHoverItems();
        ui->graphicsView->hideChart();
        // A saved analysis gets its star back here, yet hasUnsavedChanges() stays false while the
        // store is empty, so an emptied page is left without a question.
        m_file->markChanged();
    }
}

// ---- chart targets and order ---------------------------------------------

void MImgAnalysisWidget::onSelectBtnClicked()
{
    // The button names what the next click will do: with all targets selected it offers to
    // deselect them, and the other way round.
    m_allSelected = !m_allSelected;
    ui->graphicsView->hideHoverItems();
    if (m_allSelected) {
        ui->graphicsView->setEnableAllShowFlag();
        m_selectButton->setText(tr("取消全选"));
    } else {
        ui->graphicsView->setDisableAllShowFlag();
        m_selectButton->setText(tr("全部选择"));
    }
    ui->selectTableWidget->setAllChecked(m_allSelected);
    updateAllViews();
    ui->graphicsView->viewport()->update();
}

void MImgAnalysisWidget::delRowCheckStateChange(int row, bool checked)
{
    // The table row serves as the series number and is narrowed to qint8, so rows must not go
    // beyond 127.
    ui->graphicsView->setSerieShowFlag(qint8(row), checked);
    updateAllViews();
}

void MImgAnalysisWidget::delSortTypeChange(int type)
{
    if (m_imgCount <= 0) {
        DialogProvider::critical(this, tr("多图分析"), tr("无法进行排序，请添加图片!"));
        return;
    }
    // Any type other than DateSort is taken as by name.
    m_sortType = type == MimgSortMenu::DateSort ? MImgManager::ByDate : MImgManager::ByName;
    // reloadAnalysis() takes the order from the record, so a choice kept in m_sortType alone would
    // be lost at the next reload.
    m_file->data()->setSortType(m_sortType);
    updateAllViews();
    m_file->markChanged();
}

void MImgAnalysisWidget::syncSortMenu()
{
    // After a file is read the order changes without a click in the menu, so its mark has to be
    // moved by hand.
    MimgSortMenu *menu = ui->sortButton->sortMenu();
    (m_sortType == MImgManager::ByName ? menu->nameSortButton() : menu->dateSortButton())->setChecked(true);
}

// ---- analysis files ------------------------------------------------------

void MImgAnalysisWidget::on_noteTextEdit_textChanged()
{
    m_file->noteEdited();
}

void MImgAnalysisWidget::on_readButton_clicked()
{
    if (!m_file->readChosen())
        return;
    // Fetched only now, because readChosen() has replaced the record.
    MImgAnalysisData *data = m_file->data();
    gMImgManager.resetAll();
    m_imgCount = 0;
    // only the two orders exist; anything else read from a file is by date
    m_sortType = data->sortType() == MImgManager::ByName ? MImgManager::ByName : MImgManager::ByDate;
    // Written back so that record and page agree: a file with a sortType of 7 is shown by date and
    // is also saved as by date.
    data->setSortType(m_sortType);
    syncSortMenu();
    const QPointer<MImgAnalysisWidget> alive(this);
    addImageFiles(data->filePaths(), MaxImageCount);
    // just read: the file holds what is shown
    if (alive)
        m_file->markUnchanged();
}

void MImgAnalysisWidget::on_saveButton_clicked()
{
    m_file->save();
}

void MImgAnalysisWidget::on_toSaveButton_clicked()
{
    m_file->saveAs();
}

// ---- exports -------------------------------------------------------------

QImage MImgAnalysisWidget::chartImage()
{
    return m_exports->chartImage();
}

MImgReportSources MImgAnalysisWidget::reportSources()
{
    return m_exports->reportSources();
}

void MImgAnalysisWidget::on_imgButton_clicked()
{
    m_exports->exportChartPicture();
}

void MImgAnalysisWidget::on_pdfButton_clicked()
{
    m_exports->exportPdf();
}

void MImgAnalysisWidget::on_wordButton_clicked()
{
    m_exports->exportWord();
}

// ---- reloads -------------------------------------------------------------

void MImgAnalysisWidget::reloadAnalysis()
{
    if (m_reading) {
        // A flag is enough here: several reloads asked for during one run become a single one
        // after it.
        m_reloadWanted = true;
        return;
    }
    // With the store emptied first, addImageFiles() passes on no loaded paths, and all files of
    // the record are offered for reading anew.
    gMImgManager.resetAll();
    m_sortType = m_file->data()->sortType() == MImgManager::ByName ? MImgManager::ByName : MImgManager::ByDate;
    // filePaths() returns its own copy of the list, so updateAllViews() can clear the record's
    // paths during the run without harming the one being read.
    addImageFiles(m_file->data()->filePaths(), MaxImageCount);
}

void MImgAnalysisWidget::delTabCurrentChanged(int index)
{
    // An analysis without pictures has nothing to reload, so the waiting box is not shown either.
    if (index != 3 || m_file->data()->filePaths().isEmpty())
        return;
    WaitingBox box(mimgWaitCover(this));
    box.raise();
    box.show();
    WaitingBox::sleep(200);
    const QPointer<MImgAnalysisWidget> alive(this);
    reloadAnalysis();
    if (!alive)
        return;
    WaitingBox::sleep(200);
    box.close();
}

void MImgAnalysisWidget::updateSettingParm()
{
    reloadAnalysis();
}

// ---- events --------------------------------------------------------------

bool MImgAnalysisWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->centerWidget && event->type() == QEvent::MouseMove) {
        const int m = ui->centerLayout->contentsMargins().left();
        // The position comes in centerWidget's coordinates, so the chart's area is built in them
        // too: with a margin of 9, a move at x = 5 lies outside and hides the hover items.
        const QRect chartArea(m, m, ui->graphicsView->width(), ui->graphicsView->height());
        if (!chartArea.contains(static_cast<QMouseEvent *>(event)->pos()))
            ui->graphicsView->hideHoverItems();
    }
    // The move is only watched; the base class returns false, so centerWidget still receives it.
    return QWidget::eventFilter(watched, event);
}

void MImgAnalysisWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The button is placed by hand at the right edge: on a page 1000 wide its 140 pixels start at
    // x = 1000 - 140 - 4 = 856. raise() keeps it above its sibling widgets.
    m_selectButton->move(width() - m_selectButton->width() - 4, 40);
    m_selectButton->raise();
    m_elider->refresh();
}

void MImgAnalysisWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This text is set in code, so retranslateUi() does not reach it, and it has to follow
        // m_allSelected.
        m_selectButton->setText(m_allSelected ? tr("取消全选") : tr("全部选择"));
        retranslateHeaders();
        m_tables->retranslate();
        ui->retranslateUi(this);
        // Has to come after retranslateUi(), which sets the form's texts anew, so that the labels
        // are shortened from the new language's words.
        m_elider->refresh();
        m_listMenu->retranslate();
    }
    QWidget::changeEvent(event);
}
