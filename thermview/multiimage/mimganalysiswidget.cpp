#include "mimganalysiswidget.h"

#include "countinfotablewidget.h"
#include "imginfotablewidget.h"
#include "imgtempchartview.h"
#include "mimganalysisdata.h"
#include "mimganalysisform.h"
#include "mimgfilereader.h"
#include "mimglistwidget.h"
#include "mimgmanager.h"
#include "mimgsortbutton.h"
#include "mimgvocabulary.h"

#include <camerafileerror.h>
#include <cf.h>
#include <cu.h>
#include <dialogprovider.h>
#include <dororbutton.h>
#include <exportnotice.h>
#include <labelelider.h>
#include <menuwidget.h>
#include <savefilechooser.h>
#include <selectbutton.h>
#include <trailerprobe.h>
#include <waitingbox.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

// The page's pictures and the add and remove pictures it shares with the
// analysis page, both in the program's static library.
static void initMultiImageResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(multiimage);
        Q_INIT_RESOURCE(analysis);
        done = true;
    }
}

namespace {

const char *const AddKey = "addImg";
const char *const DelKey = "delImg";
const char *const ModifKey = "modifImg";
const char *const RmAllKey = "rmAllImg";

QString afterLastSlash(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The window the waiting boxes cover.
QWidget *waitHost(QWidget *page)
{
    QWidget *main = CU::getMainWindow();
    return main ? main : page->window();
}

} // namespace

MImgAnalysisWidget::MImgAnalysisWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new MImgAnalysisForm)
{
    initMultiImageResources();
    retranslateHeaders();
    ui->setupUi(this);
    m_elider = new LabelElider(this);
    m_elider->add(ui->firstPtimelabelN);
    m_elider->add(ui->lastPtimelabelN);
    m_data = new MImgAnalysisData(this);
    m_reportDir = *CF::GRTE_PDFPath();

    m_selectButton = new DororButton(this);
    m_selectButton->setObjectName(QStringLiteral("selectAllButton"));
    m_selectButton->setFixedSize(140, 16);
    m_selectButton->setStyleSheet(
        QStringLiteral("QPushButton{color:black;border:none;font-size:14px;background-color:rgb(255,255,255);}"
                       "QPushButton:hover{color:black;font-size:14px;background-color:rgb(255, 107, 0);}"));
    m_selectButton->setText(tr("取消全选"));
    m_sortType = 1;

    initContextMenu();
    initImgInfoTable();
    initCountInfoTable();
    ui->centerWidget->setMouseTracking(true);
    ui->centerWidget->installEventFilter(this);

    connect(ui->sortButton, &MimgSortButton::sortTypeChang, this, &MImgAnalysisWidget::delSortTypeChange);
    connect(ui->imgListWidget, &MimgListWidget::currentRowChanged, this, [this](const QModelIndex &, int row) {
        if (!ui)
            return; // the page is being destroyed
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
    // form and this page, which is gone by then, so they are cut here.
    disconnect(ui->selectTableWidget->horizontalHeader(), nullptr, this, nullptr);
    delete ui;
    ui = nullptr;
}

// ---- set-up ---------------------------------------------------------------

void MImgAnalysisWidget::retranslateHeaders()
{
    const char *const targets[] = {QT_TRANSLATE_NOOP("QObject", "高温点"), QT_TRANSLATE_NOOP("QObject", "低温点"),
                                   QT_TRANSLATE_NOOP("QObject", "中心点")};
    const char *const headers[] = {QT_TRANSLATE_NOOP("QObject", "编号"),   QT_TRANSLATE_NOOP("QObject", "图片名称"),
                                   QT_TRANSLATE_NOOP("QObject", "日期"),   QT_TRANSLATE_NOOP("QObject", "时间"),
                                   QT_TRANSLATE_NOOP("QObject", "高温点"), QT_TRANSLATE_NOOP("QObject", "低温点"),
                                   QT_TRANSLATE_NOOP("QObject", "中心点")};
    for (int i = 0; i < 3 && i < mimgChartKeyNames.size(); ++i)
        mimgChartKeyNames[i] = QCoreApplication::translate("QObject", targets[i]);
    for (int i = 0; i < 7 && i < mimgTableHeaders.size(); ++i)
        mimgTableHeaders[i] = QCoreApplication::translate("QObject", headers[i]);
}

void MImgAnalysisWidget::initContextMenu()
{
    ui->imgTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->imgListWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    m_menu = new QMenu(ui->imgListWidget);
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_menu->setStyleSheet(QStringLiteral("background: transparent;"));
    m_menuWidget = new MenuWidget(m_menu, 170);
    auto *action = new QWidgetAction(m_menu);
    action->setDefaultWidget(m_menuWidget);
    m_menu->addAction(action);
    m_menuKeys = QStringList{QString::fromLatin1(AddKey), QString::fromLatin1(DelKey), QString::fromLatin1(ModifKey),
                             QString::fromLatin1(RmAllKey)};
    m_menuWidget->addActionName(QLatin1String(AddKey), tr("新增图片"));
    m_menuWidget->addActionName(QLatin1String(DelKey), tr("删除图片"));
    m_menuWidget->addActionName(QLatin1String(ModifKey), tr("修改图片"));
    m_menuWidget->addActionName(QLatin1String(RmAllKey), tr("删除所有"));
    connect(m_menuWidget, &MenuWidget::actionClicked, this, &MImgAnalysisWidget::delMenuActionClicked);
    connect(ui->imgListWidget, &MimgListWidget::itemDoubleClicked, this, &MImgAnalysisWidget::openItem);
    connect(ui->imgListWidget, &MimgListWidget::itemClicked, this, [this](MimgListItem *item) {
        if (item && item->addTile)
            on_addImgButton_clicked();
    });
}

void MImgAnalysisWidget::retranslateMenu()
{
    m_menuWidget->updateActionName(QLatin1String(AddKey), tr("新增图片"));
    m_menuWidget->updateActionName(QLatin1String(DelKey), tr("删除图片"));
    m_menuWidget->updateActionName(QLatin1String(ModifKey), tr("修改图片"));
    m_menuWidget->updateActionName(QLatin1String(RmAllKey), tr("删除所有"));
}

void MImgAnalysisWidget::initImgInfoTable()
{
    ImgInfoTableWidget *table = ui->imgTableWidget;
    table->setHeaderLabels(mimgTableHeaders);
    table->setShowGrid(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    table->horizontalHeader()->setDefaultSectionSize(45);
    table->verticalHeader()->setDefaultSectionSize(30);
    for (int column = 0; column < 7; ++column)
        table->setColumnWidth(column, 124);
    // a caption or value wider than these widths widens its column
    table->keepColumnsFitting();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void MImgAnalysisWidget::initCountInfoTable()
{
    CountInfoTableWidget *table = ui->selectTableWidget;
    auto *header = new QHeaderView(Qt::Horizontal, table);
    header->setStyleSheet(QStringLiteral("QHeaderView::section{background:rgb(255,255,255);}"));
    table->setHorizontalHeader(header);
    table->setShowGrid(false);
    table->setHeaderLabels({tr("测温目标"), tr("最大值"), tr("最小值"), tr("平均值")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultSectionSize(56);
    table->verticalHeader()->setDefaultSectionSize(30);
    // the columns fit their texts (CountInfoTableWidget); the panel makes
    // room for them. At the window's least width (1024) the chart column
    // gives way down to its tool bar's width, which is why that bar's
    // spacing is tight (mimganalysisform.ui): the widest language's panel
    // still fits beside it.
    auto fit = [this] {
        const QMargins margins = ui->countWidget->layout()->contentsMargins();
        const int need = ui->selectTableWidget->minimumSizeHint().width() + margins.left() + margins.right();
        ui->countWidget->setMinimumWidth(qMax(220, need));
        ui->countWidget->setMaximumWidth(qMax(262, need));
    };
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, fit);
    connect(table->horizontalHeader(), &QHeaderView::geometriesChanged, this, fit);
    for (int i = 0; i < ImgTempChartView::TargetCount; ++i) {
        auto *info = new CountRowInfo;
        info->shown = true;
        info->name = mimgChartKeyNames.value(i);
        info->color = mimgChartColors.value(i);
        table->insertRowInfo(i, info);
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table, &CountInfoTableWidget::rowCheckStateChange, this, &MImgAnalysisWidget::delRowCheckStateChange);
}

// ---- files ---------------------------------------------------------------

TrailerProbe::Result MImgAnalysisWidget::probeFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("jpg") && suffix != QLatin1String("bmp"))
        return TrailerProbe::Result();
    return TrailerProbe::probe(path);
}

void MImgAnalysisWidget::addImageFiles(const QStringList &paths, int limit)
{
    // One image is one file however its path is spelt ("./", "//", links):
    // paths are compared cleaned and canonical.
    auto keyOf = [](const QFileInfo &info) {
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    QSet<QString> loaded;
    if (const QList<const SImgInfo *> *list = gMImgManager.imgInfoList(m_sortType)) {
        for (const SImgInfo *record : *list)
            loaded.insert(keyOf(QFileInfo(record->filePath)));
    }
    // Every file refused is named with its reason; a file given twice is one
    // file, so the question about the limit counts distinct new files. A
    // file already in the analysis is no failure: it is named apart.
    QStringList refused;
    QStringList alreadyIn;
    const auto refuse = [&refused](const QString &given, const QString &reason) {
        refused.append(CameraFileError::aboutFile(given, reason));
    };
    QStringList candidates;  // cleaned absolute paths, each file once
    QStringList givenNames;  // as given, for the messages
    QSet<QString> seen;
    for (const QString &given : paths) {
        const QFileInfo info(given);
        if (!info.exists()) {
            refuse(given, CameraFileError::cannotOpen());
            continue;
        }
        const QString key = keyOf(info);
        if (loaded.contains(key)) {
            alreadyIn.append(CameraFileError::aboutFile(given, tr("已在列表中")));
            continue;
        }
        if (seen.contains(key))
            continue;
        seen.insert(key);
        candidates.append(QDir::cleanPath(info.absoluteFilePath()));
        givenNames.append(given);
    }
    if (candidates.size() > limit) {
        const auto answer = DialogProvider::question(this, tr("新增图片"), tr("当前最多分析%1张图片，是否继续").arg(limit),
                                                     QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return;
    }
    // Reading stops at the limit; the files behind it are named.
    QStringList accepted;
    QVector<int> types;
    int next = 0;
    for (; next < candidates.size() && accepted.size() < limit; ++next) {
        const int i = next;
        const QString &path = candidates.at(i);
        const QString &given = givenNames.at(i);
        // a FIFO or device named like a camera file would block open() for ever
        if (!QFileInfo(path).isFile()) {
            refuse(given, tr("不是普通文件"));
            continue;
        }
        const TrailerProbe::Result verdict = probeFile(path);
        if (verdict.status != TrailerProbe::Status::Recognised) {
            refuse(given, TrailerProbe::messageFor(verdict.status));
            continue;
        }
        accepted.append(path);
        types.append(verdict.devType);
    }
    const QStringList leftOut = givenNames.mid(next);

    QStringList failures = refused;
    // files may have changed on disk since their pictures were made
    m_recheckThumbnails = true;
    if (accepted.size() == 1) {
        QString message;
        if (!loadImgInfo(accepted.first(), types.first(), gMImgManager, &message))
            failures.append(CameraFileError::aboutFile(accepted.first(), message));
    } else if (!accepted.isEmpty()) {
        loadImgInfos(accepted, types, gMImgManager, &failures);
    }
    // The views always follow the store, whatever was loaded.
    updateAllViews();
    if (!accepted.isEmpty())
        ui->graphicsView->updateTempAxis();
    QStringList sections;
    if (!failures.isEmpty())
        sections << tr("以下图片无法读取") + QStringLiteral(":\n") + failures.join(QLatin1Char('\n'));
    if (!alreadyIn.isEmpty())
        sections << tr("以下图片已在分析中，未再添加") + QStringLiteral(":\n") + alreadyIn.join(QLatin1Char('\n'));
    if (!leftOut.isEmpty())
        sections << tr("以下图片超出数量上限，未添加") + QStringLiteral(":\n") + leftOut.join(QLatin1Char('\n'));
    if (!sections.isEmpty())
        DialogProvider::warning(this, tr("新增图片"), sections.join(QStringLiteral("\n\n")));
}

QIcon MImgAnalysisWidget::thumbnail(const QString &path, bool *changed)
{
    auto cached = m_thumbnails.find(path);
    if (cached != m_thumbnails.end() && !m_recheckThumbnails)
        return cached->icon;
    const QFileInfo info(path);
    Thumbnail &entry = m_thumbnails[path];
    if (entry.size == info.size() && entry.modified == info.lastModified())
        return entry.icon;
    *changed = true;
    entry.size = info.size();
    entry.modified = info.lastModified();
    QImageReader reader(path);
    const QSize full = reader.size();
    const QSize tile(MimgDelegate::TileWidth - 4, MimgDelegate::TileHeight - 4);
    if (full.isValid() && (full.width() > tile.width() || full.height() > tile.height()))
        reader.setScaledSize(full.scaled(tile, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    entry.icon = image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    return entry.icon;
}

QString MImgAnalysisWidget::formatTemp(float celsius, const QString &unit) const
{
    if (SImgInfo::isAbsent(celsius))
        return mimgNoReading;
    return QString::number(CU::TempconverC2Fk(celsius, unit), 'f', 2);
}

void MImgAnalysisWidget::updateAllViews()
{
    const QList<const SImgInfo *> *records = gMImgManager.imgInfoList(m_sortType);
    const int n = records ? records->size() : 0;
    QStringList paths;
    paths.reserve(n);
    for (int i = 0; i < n; ++i)
        paths.append(records->at(i)->filePath);
    m_data->clearFilePaths();
    m_data->setFileNum(n);
    for (const QString &path : qAsConst(paths))
        m_data->addFilePath(path);
    ui->imgNumlabelV->setText(QString::number(n));
    // a never-saved analysis is marked while it holds pictures
    updateNameLabel();

    // The column is built again when its images, their order or their
    // pictures changed; a rebuild for the chart's targets or the unit keeps it.
    bool picturesChanged = false;
    QVector<QIcon> icons;
    icons.reserve(n);
    for (const QString &path : qAsConst(paths))
        icons.append(thumbnail(path, &picturesChanged));
    m_recheckThumbnails = false;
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
    // drop thumbnails of images no longer in the analysis
    for (auto it = m_thumbnails.begin(); it != m_thumbnails.end();)
        it = paths.contains(it.key()) ? std::next(it) : m_thumbnails.erase(it);

    ui->graphicsView->updateChart(m_sortType);
    if (n == 0) {
        ui->firstPtimelabelV->clear();
        ui->lastPtimelabelV->clear();
        m_data->setFirstImgPTime(QString());
        m_data->setLastImgPTime(QString());
        ui->rmImgButton->setEnabled(false);
    } else {
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
        const QString first = records->first()->shotTime.toString(format);
        const QString last = records->last()->shotTime.toString(format);
        ui->firstPtimelabelV->setText(first);
        ui->lastPtimelabelV->setText(last);
        m_data->setFirstImgPTime(first);
        m_data->setLastImgPTime(last);
        ui->rmImgButton->setEnabled(true);
    }
    updateImgInfoTable();
    updateCountInfoTable(n == 0);
}

void MImgAnalysisWidget::markChanged()
{
    m_modified = true;
    updateNameLabel();
}

void MImgAnalysisWidget::updateNameLabel()
{
    // never saved: the stand-in name, marked while there are pictures to save
    const QString path = m_data->filePath();
    if (path.isEmpty()) {
        ui->fNamelabelV->setText(!m_data->filePaths().isEmpty() ? QStringLiteral("temp.json *")
                                                              : QStringLiteral("temp.json"));
        return;
    }
    ui->fNamelabelV->setText(afterLastSlash(path) + (m_modified ? QStringLiteral(" *") : QString()));
}

bool MImgAnalysisWidget::hasUnsavedChanges() const
{
    // an empty analysis cannot be saved, so it has nothing to lose
    return m_modified && gMImgManager.imgCount() > 0;
}

bool MImgAnalysisWidget::confirmDiscard()
{
    if (!hasUnsavedChanges())
        return true;
    const QMessageBox::StandardButton answer = DialogProvider::question(
        this, tr("多图分析"), tr("多图分析有未保存的修改，是否保存") + QLatin1Char('?'),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer == QMessageBox::Save)
        return save();
    return false;
}

void MImgAnalysisWidget::updateImgInfoTable()
{
    const QList<const SImgInfo *> *records = gMImgManager.imgInfoList(m_sortType);
    const QString unit = *CF::GRTE_UnitTemp();
    QList<QStringList> rows;
    if (records) {
        rows.reserve(records->size());
        for (int i = 0; i < records->size(); ++i) {
            const SImgInfo *info = records->at(i);
            QStringList texts;
            texts.reserve(4 + SImgInfo::ValueCount);
            texts << QString::number(i + 1) << info->fileName
                  << info->shotTime.toString(QStringLiteral("yyyy/MM/dd"))
                  << info->shotTime.toString(QStringLiteral("HH:mm:ss"));
            for (float value : info->values)
                texts << formatTemp(value, unit);
            rows.append(texts);
        }
    }
    ui->imgTableWidget->setRows(rows);
    m_imgCount = rows.size();
}

void MImgAnalysisWidget::updateCountInfoTable(bool clear)
{
    CountInfoTableWidget *table = ui->selectTableWidget;
    const QVector<ChartKeyInfo> &keys = gMImgManager.chartKeyInfos();
    const QString unit = *CF::GRTE_UnitTemp();
    for (int i = 0; i < ImgTempChartView::TargetCount; ++i) {
        // with no image at all there is nothing to read, so nothing shows
        if (clear || gMImgManager.imgCount() == 0) {
            table->setRowValues(i, QString(), QString(), QString());
            continue;
        }
        if (i >= keys.size() || keys.at(i).count == 0) {
            table->setRowValues(i, mimgNoReading, mimgNoReading, mimgNoReading);
            continue;
        }
        const ChartKeyInfo &key = keys.at(i);
        table->setRowValues(i, formatTemp(key.maxTemp, unit), formatTemp(key.minTemp, unit),
                            formatTemp(key.avgTemp, unit));
    }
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
    addImageFiles(paths, MaxImageCount - n);
    if (gMImgManager.imgCount() != n)
        markChanged();
}

MimgListItem *MImgAnalysisWidget::selectedImage() const
{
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
    gMImgManager.removeImgInfo(item->path);
    updateAllViews();
    markChanged();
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
    m_menu->hide();
    if (actionName == QLatin1String(AddKey)) {
        on_addImgButton_clicked();
    } else if (actionName == QLatin1String(DelKey)) {
        on_rmImgButton_clicked();
    } else if (actionName == QLatin1String(ModifKey)) {
        on_modImgButton_clicked();
    } else if (actionName == QLatin1String(RmAllKey)) {
        if (!confirmDiscard())
            return;
        gMImgManager.resetAll();
        updateAllViews();
        m_imgCount = 0;
        ui->imgTableWidget->clearRows();
        ui->graphicsView->hideHoverItems();
        ui->graphicsView->hideChart();
        markChanged();
    }
}

// ---- chart targets and order ---------------------------------------------

void MImgAnalysisWidget::onSelectBtnClicked()
{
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
    ui->graphicsView->setSerieShowFlag(qint8(row), checked);
    updateAllViews();
}

void MImgAnalysisWidget::delSortTypeChange(int type)
{
    if (m_imgCount <= 0) {
        DialogProvider::critical(this, tr("多图分析"), tr("无法进行排序，请添加图片!"));
        return;
    }
    m_sortType = type == MimgSortMenu::DateSort ? MImgManager::ByDate : MImgManager::ByName;
    m_data->setSortType(m_sortType);
    updateAllViews();
    markChanged();
}

void MImgAnalysisWidget::syncSortMenu()
{
    MimgSortMenu *menu = ui->sortButton->sortMenu();
    (m_sortType == MImgManager::ByName ? menu->nameSortButton() : menu->dateSortButton())->setChecked(true);
}

// ---- analysis files ------------------------------------------------------

void MImgAnalysisWidget::on_noteTextEdit_textChanged()
{
    // a note put in by reading a file is no edit
    if (!m_loading)
        markChanged();
}

void MImgAnalysisWidget::on_readButton_clicked()
{
    const QString path = DialogProvider::current()->getOpenFileName(this, tr("打开"), *CF::GRTE_MimgFilePath(),
                                                                    QStringLiteral("*.json"));
    if (path.isEmpty())
        return;
    // Read into a new record first: a file that is not an analysis leaves
    // the page and its analysis as they are.
    auto *read = new MImgAnalysisData;
    QString message;
    if (!read->openFile(path, &message)) {
        delete read;
        DialogProvider::critical(this, tr("打开"), message);
        return;
    }
    // the analysis shown goes away with the one read
    if (!confirmDiscard()) {
        delete read;
        return;
    }
    read->setParent(this);
    delete m_data;
    m_data = read;
    m_loading = true;
    ui->noteTextEdit->setPlainText(m_data->note());
    m_loading = false;
    gMImgManager.resetAll();
    m_imgCount = 0;
    // only the two orders exist; anything else read from a file is by date
    m_sortType = m_data->sortType() == MImgManager::ByName ? MImgManager::ByName : MImgManager::ByDate;
    m_data->setSortType(m_sortType);
    syncSortMenu();
    addImageFiles(m_data->filePaths(), MaxImageCount);
    // just read: the file holds what is shown
    m_modified = false;
    updateNameLabel();
}

void MImgAnalysisWidget::on_saveButton_clicked()
{
    save();
}

bool MImgAnalysisWidget::save()
{
    if (m_imgCount == 0) {
        DialogProvider::critical(this, tr("保存"), tr("当前分析图片数量为0，无法保存!"));
        return false;
    }
    QString path = m_data->filePath();
    if (path.isEmpty()) {
        path = chooseAnalysisFile(tr("保存"));
        if (path.isEmpty())
            return false;
    }
    return saveAnalysisTo(path);
}

void MImgAnalysisWidget::on_toSaveButton_clicked()
{
    if (m_data->filePaths().isEmpty()) {
        DialogProvider::critical(this, tr("多图分析"), tr("当前分析图片数量为0，无法保存!"));
        return;
    }
    const QString path = chooseAnalysisFile(tr("另存"));
    if (path.isEmpty())
        return;
    saveAnalysisTo(path);
}

QString MImgAnalysisWidget::chooseAnalysisFile(const QString &title)
{
    // the dialog offers the analysis' own name; a name typed without the
    // suffix gets it, or the open dialog (which lists "*.json") would not
    // show the file
    const QString name = m_data->filePath().isEmpty() ? QStringLiteral("temp.json") : afterLastSlash(m_data->filePath());
    const QString start = QDir(*CF::GRTE_MimgFilePath()).filePath(name);
    const SaveFileChooser::Choice choice =
        SaveFileChooser::choose(this, title, start, {QStringLiteral("(*.json)")}, {QStringLiteral(".json")});
    if (choice.isEmpty())
        return QString();
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(this, title, choice.path))
        return QString();
    return choice.path;
}

bool MImgAnalysisWidget::saveAnalysisTo(const QString &path)
{
    WaitingBox box(waitHost(this));
    box.raise();
    box.show();
    WaitingBox::sleep(200);
    m_data->setNote(ui->noteTextEdit->toPlainText());
    QString message;
    if (!m_data->saveFile(path, &message)) {
        box.close();
        DialogProvider::critical(this, tr("保存"), CameraFileError::saveFailed(path, message));
        return false;
    }
    m_modified = false;
    updateNameLabel();
    WaitingBox::sleep(200);
    box.close();
    return true;
}

// ---- exports -------------------------------------------------------------

QImage MImgAnalysisWidget::chartImage()
{
    ImgTempChartView *view = ui->graphicsView;
    view->hideHoverItems();
    view->ensureLayout();
    const QPixmap chart = view->grab();
    const QVector<bool> flags = view->serieShowFlags();
    const int shown = int(std::count(flags.cbegin(), flags.cend(), true));
    const int perRow = qMax(1, (chart.width() - 20) / 170);
    const int legendHeight = (shown / perRow + 1) * 30;
    QImage image(chart.width(), chart.height() + legendHeight + 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("PingFang SC"));
    font.setPointSize(10);
    painter.setFont(font);
    int j = 0;
    for (int i = 0; i < flags.size(); ++i) {
        if (!flags.at(i))
            continue;
        const int c = j % perRow;
        const int r = j / perRow;
        painter.setPen(Qt::black);
        painter.drawText(QRect(170 * c + 77, 30 * r + 20, 120, 30), Qt::AlignLeft | Qt::AlignVCenter,
                         mimgChartKeyNames.value(i));
        painter.setPen(Qt::NoPen);
        painter.setBrush(mimgChartColors.value(i));
        painter.drawRoundedRect(QRect(170 * c + 37, 30 * r + 33, 30, 4), 2, 2);
        painter.drawEllipse(QPointF(170 * c + 52, 30 * r + 35), 4, 4);
        ++j;
    }
    painter.drawPixmap(0, legendHeight + 40, chart);
    painter.end();
    view->showHoverItems();
    return image;
}

MImgReportSources MImgAnalysisWidget::reportSources()
{
    MImgReportSources src;
    src.filePaths = m_data->filePaths();
    src.note = ui->noteTextEdit->toPlainText();
    src.keyInfos = gMImgManager.chartKeyInfos();
    if (const QList<const SImgInfo *> *records = gMImgManager.imgInfoList(m_sortType))
        for (const SImgInfo *info : *records)
            src.imgInfos.append(*info);
    src.serieShowFlags = ui->graphicsView->serieShowFlags();
    src.tableRows = ui->imgTableWidget->rowTexts();
    src.tableHeaders = mimgTableHeaders;
    src.chartKeyNames = mimgChartKeyNames;
    src.chartColors = mimgChartColors;
    src.chartImage = chartImage();
    // The chart recorded as drawing commands, played back into the report
    // page's rectangle keeping its proportions, anchored at the top left.
    const QPicture picture = ui->graphicsView->chartPicture();
    const QSize size = picture.boundingRect().size();
    src.chartViewSize = size;
    if (!size.isEmpty()) {
        src.renderChart = [picture, size](QPainter *painter, const QRectF &target) {
            const qreal scale = qMin(target.width() / size.width(), target.height() / size.height());
            painter->save();
            painter->setClipRect(target);
            painter->translate(target.topLeft());
            painter->scale(scale, scale);
            painter->drawPicture(0, 0, picture);
            painter->restore();
        };
    }
    src.sortType = m_sortType;
    src.name = analysisBaseName();
    return src;
}

void MImgAnalysisWidget::on_imgButton_clicked()
{
    if (m_imgCount <= 0)
        return;
    const QString start = QDir(m_reportDir.isEmpty() ? *CF::GRTE_PDFPath() : m_reportDir)
                              .filePath(analysisBaseName() + QStringLiteral(".jpg"));
    const SaveFileChooser::Choice choice = SaveFileChooser::choose(
        this, tr("导出"), start, {QStringLiteral("(*.jpg)")}, {QStringLiteral(".jpg"), QStringLiteral(".jpeg")});
    if (choice.isEmpty())
        return;
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(this, tr("导出"), choice.path))
        return;
    if (!MImgReports::saveChartJpeg(chartImage(), choice.path)) {
        DialogProvider::critical(this, tr("导出"),
                                 CameraFileError::exportFailed(choice.path, CameraFileError::cannotWrite()));
        return;
    }
    ExportNotice::fileWritten(this, choice.path, false);
}

QString MImgAnalysisWidget::analysisBaseName() const
{
    const QString path = m_data->filePath();
    return path.isEmpty() ? QStringLiteral("temp") : QFileInfo(path).completeBaseName();
}

void MImgAnalysisWidget::on_pdfButton_clicked()
{
    MImgReports::exportPdfOrCsv(this, reportSources(), &m_reportDir);
}

void MImgAnalysisWidget::on_wordButton_clicked()
{
    MImgReports::exportWord(this, reportSources(), &m_reportDir);
}

// ---- reloads -------------------------------------------------------------

void MImgAnalysisWidget::reloadAnalysis()
{
    gMImgManager.resetAll();
    m_sortType = m_data->sortType() == MImgManager::ByName ? MImgManager::ByName : MImgManager::ByDate;
    addImageFiles(m_data->filePaths(), MaxImageCount);
}

void MImgAnalysisWidget::delTabCurrentChanged(int index)
{
    if (index != 3 || m_data->filePaths().isEmpty())
        return;
    WaitingBox box(waitHost(this));
    box.raise();
    box.show();
    WaitingBox::sleep(200);
    reloadAnalysis();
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
        const QRect chartArea(m, m, ui->graphicsView->width(), ui->graphicsView->height());
        if (!chartArea.contains(static_cast<QMouseEvent *>(event)->pos()))
            ui->graphicsView->hideHoverItems();
    }
    return QWidget::eventFilter(watched, event);
}

void MImgAnalysisWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_selectButton->move(width() - m_selectButton->width() - 4, 40);
    m_selectButton->raise();
    m_elider->refresh();
}

void MImgAnalysisWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_selectButton->setText(m_allSelected ? tr("取消全选") : tr("全部选择"));
        retranslateHeaders();
        ui->selectTableWidget->setHeaderAndRowNames(
            {tr("测温目标"), tr("最大值"), tr("最小值"), tr("平均值")},
            {{0, QCoreApplication::translate("QObject", "高温点")},
             {1, QCoreApplication::translate("QObject", "低温点")},
             {2, QCoreApplication::translate("QObject", "中心点")}});
        ui->imgTableWidget->setHeaderLabels(mimgTableHeaders);
        ui->retranslateUi(this);
        m_elider->refresh();
        retranslateMenu();
    }
    QWidget::changeEvent(event);
}
