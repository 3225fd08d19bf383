#include "analysiswidget.h"
#include "notespanelfit.h"
#include "kivcatalogue.h"
#include "pictureops.h"
#include "ui_analysiswidget.h"

#include "analysisfileprobe.h"
#include "analysislistwidget.h"
#include "analysisobjitem.h"
#include "analysiswindowfactory.h"
#include "analysisviewers.h"
#include "analysisvoicepanel.h"
#include "eventsbetweensteps.h"
#include "vimgview.h"

#include <analysisfileinfo.h>
#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <camerafileerror.h>
#include <cf.h>
#include <cu.h>
#include <dialogprovider.h>
#include <fileidentity.h>
#include <kitclock.h>
#include <kivdevtype.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStackedWidget>

// Outside any namespace: the macro declares the resource's init function
// in the enclosing one.
static void initAnalysisResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(analysis);
        done = true;
    }
}

namespace {

const char *const kShownTimeFormat = "yyyy/MM/dd hh:mm:ss";

QString folderOf(const QString &filePath)
{
    return filePath.left(filePath.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

AnalysisWidget::AnalysisWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AnalysisWidget)
    , windowFactory(new AnalysisWindowFactory)
{
    initAnalysisResources();
    ui->setupUi(this);

    auto *addTile = new AnalysisObjItem;
    addTile->isAddItem = true;
    ui->analyObjListWidget->insertItem(0, addTile);

    connect(ui->analyObjListWidget, &AnalysisListWidget::itemClicked, this, &AnalysisWidget::delListItemClicked);
    connect(ui->analyObjListWidget, &AnalysisListWidget::videoFrameReady, this,
            [this](const QString &path, const QImage &frame) {
        for (const auto &record : objRecords) {
            if (record->filePath != path)
                continue;
            record->videoFrame = frame;
            if (record->window && record->window->wantsVideoPreview(record->fileName))
                record->window->setBreviaryImg(frame);
        }
    });
    connect(ui->addImgButton, &QToolButton::clicked, this, &AnalysisWidget::addAnalyObjItem);
    connect(ui->rmImgButton, &QToolButton::clicked, this, &AnalysisWidget::remAnalyObjItem);
    connect(ui->analyObjListWidget, &AnalysisListWidget::currentRowChanged, this,
            &AnalysisWidget::delListCurrentRowChanged);
    connect(ui->messMedackV, &PlainTextEdit::editingFinished, this, &AnalysisWidget::delNoteStrUpdate);
    connect(ui->voiceRecordW, &VoiceRecorderWidget::recordFinish, this, &AnalysisWidget::delVoiceRecordComplete);
    connect(ui->voiceRecordW, &VoiceRecorderWidget::vRecordErr, this, &AnalysisWidget::delVoiceRecordError);
    voicePanel = new AnalysisVoicePanel(ui->voiceMedackWidget, ui->voiceRecordW, this);
    connect(voicePanel, &AnalysisVoicePanel::userPathChanged, this, &AnalysisWidget::delPlayVoicePathChange);
    viewers = new AnalysisViewers(this);
    connect(ui->qrCodeShowWidget, &QrCodeShowWidget::updateQrCodeValue, this, &AnalysisWidget::delQrCodeChange);

    ui->qrCodeShowWidget->setEnabled(false);
    ui->voiceRecordW->setEnabled(false);
    ui->anlaysisToolWidget->hide();

    noFileHint = new QLabel(ui->stackedWidget->parentWidget());
    noFileHint->setObjectName(QStringLiteral("noFileHint"));
    noFileHint->setWordWrap(true);
    noFileHint->setAlignment(Qt::AlignCenter);
    noFileHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    noFileHint->setStyleSheet(QStringLiteral("QLabel{color: rgb(128, 128, 128); font-size: 16px;}"));
    noFileHint->setText(tr("没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。"));
    ui->stackedWidget->installEventFilter(this);
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &AnalysisWidget::updateNoFileHint);
    connect(ui->stackedWidget, &QStackedWidget::widgetRemoved, this, &AnalysisWidget::updateNoFileHint);
    updateNoFileHint();
}

void AnalysisWidget::updateNoFileHint()
{
    const QRect area = ui->stackedWidget->geometry();
    const int margin = qMin(60, area.width() / 8);
    noFileHint->setGeometry(area.adjusted(margin, 0, -margin, 0));
    noFileHint->setVisible(ui->stackedWidget->count() == 0);
    noFileHint->raise();
}

AnalysisWidget::~AnalysisWidget()
{
    for (const QString &path : qAsConst(alignPaths))
        // file-door: alignment files this page wrote in the program's config folder this run
        QFile::remove(path);
    delete ui;
}

void AnalysisWidget::setWindowFactory(std::unique_ptr<AnalysisWindowFactory> factory)
{
    if (factory)
        windowFactory = std::move(factory);
}

VimgView *AnalysisWidget::visibleLightView() const
{
    return viewers->visibleLightView();
}

const AnalysisObjRecord *AnalysisWidget::objectRecord(int index) const
{
    return index >= 0 && index < objectCount() ? objRecords[size_t(index)].get() : nullptr;
}

int AnalysisWidget::recordIndexOfPath(const QString &filePath) const
{
    for (int i = 0; i < objectCount(); ++i) {
        if (objRecords[size_t(i)]->filePath == filePath)
            return i;
    }
    return -1;
}

int AnalysisWidget::recordIndexOfFile(const QString &filePath) const
{
    for (int i = 0; i < objectCount(); ++i) {
        if (FileIdentity::same(objRecords[size_t(i)]->filePath, filePath))
            return i;
    }
    return -1;
}

QString AnalysisWidget::objectInfoText(const AnalysisObjRecord &record) const
{
    const QString colon = QStringLiteral(":");
    const QStringList lines = {
        tr("文件名称") + colon + record.fileName,
        tr("文件大小") + colon + QString::number(record.fileSize / 1024) + QStringLiteral("KB"),
        tr("红外分辨率") + colon + CU::getKivIRSizeStr(record.devType),
        tr("拍摄时间") + colon + record.shotTime.toString(QLatin1String(kShownTimeFormat)),
        tr("修改时间") + colon + record.modifyTime.toString(QLatin1String(kShownTimeFormat)),
    };
    return lines.join(QLatin1Char('\n'));
}

void AnalysisWidget::updateItemToolTips()
{
    for (int i = 0; i < objectCount(); ++i)
        ui->analyObjListWidget->setItemInfo(i, objectInfoText(*objRecords[size_t(i)]));
}

// ---------------------------------------------------------------------------
// Adding files

void AnalysisWidget::delImgAnalysis(QString filePath)
{
    addImgItem(filePath);
}

void AnalysisWidget::delListItemClicked(AnalysisObjItem *item)
{
    if (!item || !item->isAddItem)
        return;
    const int remembered = currentIndex;
    addAnalyObjItem();
    if (remembered == currentIndex && objectCount() > 0) {
        // no new object became current: the highlight goes back without a switch
        const QSignalBlocker blocker(ui->analyObjListWidget);
        ui->analyObjListWidget->setCurrentRow(currentIndex);
    }
}

void AnalysisWidget::addAnalyObjItem()
{
    const QString path = DialogProvider::current()->getOpenFileName(
        this, tr("选择分析图片"), *CF::GRTE_folderPath(), QStringLiteral("(*.jpg *.bmp *.avi *.mp4)"));
    if (!path.isEmpty())
        addImgItem(path);
}

void AnalysisWidget::addImgItem(QString filePath)
{
    // The file is probed before anything else, so that a file the page
    // cannot analyse never closes an open object to make room for it.
    const AnalysisFileProbe::Result probe = AnalysisFileProbe::probe(filePath);
    QString refusal = AnalysisFileProbe::refusal(probe);
    if (refusal.isEmpty() && !windowFactory->supports(probe.devType))
        refusal = CameraFileError::unknownModel();
    if (!refusal.isEmpty()) {
        DialogProvider::warning(this, tr("分析"), CameraFileError::aboutFile(filePath, refusal));
        return;
    }

    // An object the new one replaces (the same file loaded again, or the
    // oldest when the list is full) is closed only once the new file has
    // opened: a file that fails to load leaves the list as it was.
    int n = objectCount();
    int replaced = -1;
    const int duplicate = recordIndexOfFile(filePath);
    if (duplicate >= 0) {
        if (DialogProvider::question(CU::getMainWindow(), tr("分析"),
                                     tr("分析对象已存在，是否重新加载") + QLatin1Char('?'))
            != QMessageBox::Yes)
            return;
        if (!confirmCloseObject(duplicate))
            return;
        replaced = duplicate;
    } else if (n >= MaxObjects) {
        // the oldest object makes room: the question says which one
        const QString closing = objRecords.front()->fileName;
        if (DialogProvider::question(CU::getMainWindow(), tr("分析"),
                                     tr("分析对象已满，是否继续加载") + QLatin1Char('?') + QLatin1Char('\n')
                                         + tr("将关闭 %1").arg(closing))
            != QMessageBox::Yes)
            return;
        if (!confirmCloseObject(0))
            return;
        replaced = 0;
    }

    auto owned = std::make_unique<AnalysisObjRecord>();
    AnalysisObjRecord *record = owned.get();
    record->filePath = filePath;
    record->fileName = QFileInfo(filePath).fileName();
    record->devType = probe.devType;
    record->fileSize = probe.fileSize;
    record->modifyTime = probe.modifyTime;
    record->shotTime = probe.shotTime;

    auto *item = new AnalysisObjItem;
    item->filePath = record->filePath;
    item->fileName = record->fileName;
    item->devType = record->devType;
    // Cameras write ".JPG" as well as ".jpg": a picture is told from a video by its suffix in any case.
    const QString suffix = QFileInfo(record->fileName).suffix().toLower();
    const bool picture = suffix == QLatin1String("jpg") || suffix == QLatin1String("bmp");
    item->icon = AnalysisListWidget::placeholderIcon(); // the picture or first frame comes from the list's worker
    item->infoText = objectInfoText(*record);
    runEventsBetweenSteps();

    if (ui->anlaysisToolWidget->isHidden())
        ui->anlaysisToolWidget->show();

    // the window goes after the open ones; the record joins the list only
    // once the object it replaces is gone
    if (!createAnalysisWidget(n, record)) {
        delete item;
        if (objRecords.empty())
            ui->anlaysisToolWidget->hide();
        return;
    }
    // The window has read its file and its worker is drawing: what that
    // has posted so far (the first pictures and readings) is taken in
    // before the window is laid out and shown, and not in one run with them.
    runEventsBetweenSteps();
    if (replaced >= 0) {
        remAnalyObjWItem(replaced);
        --n;
        ui->anlaysisToolWidget->show();
    }
    objRecords.push_back(std::move(owned));
    ui->analyObjListWidget->insertItem(n, item);
    ui->analyObjListWidget->setCurrentRow(n);
    // the tile's picture once the window has read its file: a file the
    // window refuses costs no decode, and the two never read at once
    if (picture)
        ui->analyObjListWidget->loadTileIcon(filePath);
    else
        ui->analyObjListWidget->loadVideoFrame(filePath);
}

QString AnalysisWidget::uniqueWindowName(const QString &prefix) const
{
    // Values are routed to windows by name: two windows made within one
    // millisecond must still differ.
    qint64 ms = QDateTime::currentDateTime().toMSecsSinceEpoch();
    QString name = prefix + QString::number(ms);
    while (ui->stackedWidget->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
        name = prefix + QString::number(++ms);
    return name;
}

bool AnalysisWidget::createAnalysisWidget(int index, AnalysisObjRecord *record)
{
    if (!windowFactory->supports(record->devType))
        return false;
    AnalysisWindowAdapter *adapter = windowFactory->create(record->devType, ui->stackedWidget);
    if (!adapter)
        return false;
    AnalysisWindowBase *window = adapter->window();
    window->setObjectName(uniqueWindowName(adapter->namePrefix()));
    runEventsBetweenSteps();

    // a window that cannot load its file has said why: no second message
    if (!adapter->loadImageAnalysis(record->filePath, record->devType)) {
        window->close();
        window->deleteLater();
        return false;
    }
    // the file the window shows: its exports offer the file's name
    window->setWindowFilePath(record->filePath);
    const QString alignPath = adapter->getAlginSettingPath();
    if (!alignPath.isEmpty())
        alignPaths.append(alignPath);

    connect(window, &AnalysisWindowBase::updateFileImg, this, &AnalysisWidget::updateListItemToImg);
    connect(window, &AnalysisWindowBase::showVimg, this, &AnalysisWidget::delShowVimg);
    connect(window, &AnalysisWindowBase::updateToSaveFileDir, this, &AnalysisWidget::addModifyFileDir);
    connect(window, &AnalysisWindowBase::sendShow3DImg, this, &AnalysisWidget::delShow3DImg);
    // Only the families with super-resolution declare this signal.
    if (window->metaObject()->indexOfSignal("sendShowSuperImg(QImage,QString)") >= 0)
        connect(window, SIGNAL(sendShowSuperImg(QImage,QString)), this, SLOT(delSendShowSuperImg(QImage,QString)));
    connect(this, &AnalysisWidget::analysisUpdateNotes, window, &AnalysisWindowBase::updateNotes);
    connect(this, &AnalysisWidget::analysisActiveSleepTime, window, &AnalysisWindowBase::updateToThreadSleepTime);
    connect(this, &AnalysisWidget::analysisUpdateQrCode, window, &AnalysisWindowBase::updateQrCode);
    if (adapter->hasVoiceNotes())
        connect(this, &AnalysisWidget::analysisUpdateVoicePath, adapter, &AnalysisWindowAdapter::updateVoicePath);
    connect(this, &AnalysisWidget::updateSettingParm, adapter, &AnalysisWindowAdapter::updateSettingToAanalysis);

    record->objName = window->objectName();
    record->isLoaded = true;
    record->window = adapter;
    if (adapter->wantsVideoPreview(record->fileName))
        adapter->setBreviaryImg(record->videoFrame);
    ui->stackedWidget->insertWidget(index, window);
    return true;
}

// ---------------------------------------------------------------------------
// Switching

void AnalysisWidget::delListCurrentRowChanged(AnalysisObjItem *item)
{
    if (!item)
        return;
    const int index = recordIndexOfPath(item->filePath);
    if (index < 0)
        return;
    const AnalysisObjRecord &record = *objRecords[size_t(index)];
    currentIndex = index;
    currentObjName = record.objName;
    if (!record.window)
        return;
    AnalysisWindowBase *window = record.window->window();

    window->updateResize();
    const AnalysisFileInfo *info = window->getAnalysisFileInfo();
    if (!ui->qrCodeShowWidget->isEnabled())
        ui->qrCodeShowWidget->setEnabled(true);
    ui->qrCodeShowWidget->setQrCodeValue(info->qrCode);
    ui->messMedackV->setPlainText(info->notes);

    showVoicePanel(record);

    const int devType = record.devType;
    KitClock::singleShot(200, this, [this, devType] { ui->devName->setText(CU::getKivdevName(devType)); });

    emit analysisActiveSleepTime(currentObjName);
    ui->stackedWidget->setCurrentIndex(currentIndex);
}

void AnalysisWidget::showVoicePanel(const AnalysisObjRecord &record)
{
    if (record.window && record.window->hasVoiceNotes())
        voicePanel->showNote(record.window->window()->getAnalysisFileInfo()->voicePath);
    else
        voicePanel->showNone();
}

// ---------------------------------------------------------------------------
// Removing objects

void AnalysisWidget::remAnalyObjItem()
{
    const QList<AnalysisObjItem *> selected = ui->analyObjListWidget->selectedItems();
    if (selected.isEmpty() || !selected.first() || selected.first()->isAddItem)
        return;
    const int index = recordIndexOfPath(selected.first()->filePath);
    if (index >= 0 && confirmCloseObject(index))
        remAnalyObjWItem(index);
}

bool AnalysisWidget::confirmCloseObject(int index)
{
    takeEditedNotes();
    const AnalysisObjRecord *record = objectRecord(index);
    if (!record || !record->isLoaded || !record->window)
        return true;
    AnalysisWindowBase *window = record->window->window();
    if (!window->hasUnsavedChanges())
        return true;
    return window->confirmClose(CU::getMainWindow(), record->fileName);
}

bool AnalysisWidget::confirmCloseAll()
{
    takeEditedNotes();
    for (int i = 0; i < objectCount(); ++i) {
        const AnalysisObjRecord *record = objRecords[size_t(i)].get();
        if (!record->window || !record->window->window()->hasUnsavedChanges())
            continue;
        // the question is asked over the object it is about
        if (i != currentIndex)
            ui->analyObjListWidget->setCurrentRow(i);
        if (!confirmCloseObject(i))
            return false;
    }
    return true;
}

void AnalysisWidget::delVoiceRecordError(int error)
{
    AnalysisVoicePanel::showRecordError(this, error);
}

void AnalysisWidget::remAnalyObjWItem(int index)
{
    if (index < 0 || index >= objectCount())
        return;
    const bool wasCurrent = index == currentIndex;
    AnalysisObjRecord *record = objRecords[size_t(index)].get();
    if (record->isLoaded && record->window) {
        AnalysisWindowBase *window = record->window->window();
        // nothing more goes between the page and a window on its way out
        disconnect(this, nullptr, window, nullptr);
        disconnect(this, nullptr, record->window, nullptr);
        disconnect(window, nullptr, this, nullptr);
        ui->stackedWidget->removeWidget(window);
        window->close();
        window->deleteLater();
    }
    objRecords.erase(objRecords.begin() + index);
    if (index < currentIndex)
        --currentIndex;
    if (wasCurrent && !objRecords.empty()) {
        // The neighbour above, or below for the first tile, becomes current
        // (the list's rows still include the removed one). Left to the view,
        // a single-selection list would pick the row below, which may be
        // the add tile.
        ui->analyObjListWidget->setCurrentRow(index > 0 ? index - 1 : index + 1);
    }
    ui->analyObjListWidget->removeItem(index);

    if (objRecords.empty()) {
        voicePanel->reset();
        ui->qrCodeShowWidget->setQrCodeValue(QString());
        ui->anlaysisToolWidget->hide();
        ui->messMedackV->clear();
        ui->voiceRecordW->setEnabled(false);
        ui->qrCodeShowWidget->setEnabled(false);
        currentIndex = 0;
        currentObjName.clear();
        return;
    }
    // The removed object's note stops playing; the object that is current
    // now shows its own note (an empty player would pass for "no note"),
    // and its tile keeps its highlight.
    currentIndex = qBound(0, currentIndex, objectCount() - 1);
    showVoicePanel(*objRecords[size_t(currentIndex)]);
    ui->analyObjListWidget->setCurrentRow(currentIndex);
}

// ---------------------------------------------------------------------------
// After a save

void AnalysisWidget::updateListItemToImg(QString objName, QString filePath)
{
    int index = -1;
    for (int i = 0; i < objectCount(); ++i) {
        if (objRecords[size_t(i)]->objName == objName) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    AnalysisObjRecord &record = *objRecords[size_t(index)];
    const QFileInfo info(filePath);
    record.fileSize = info.size();
    record.modifyTime = info.lastModified();
    const QString text = objectInfoText(record);
    ui->analyObjListWidget->setItemInfo(index, text);
    if (!filePath.endsWith(QLatin1String(".avi")) && !filePath.endsWith(QLatin1String(".mp4")))
        ui->analyObjListWidget->loadTileIcon(filePath);
    emit addModifyFileDir(folderOf(filePath));
}

// ---------------------------------------------------------------------------
// Side panel

void AnalysisWidget::delNoteStrUpdate()
{
    emit analysisUpdateNotes(currentObjName, ui->messMedackV->toPlainText());
}

void AnalysisWidget::takeEditedNotes()
{
    // The editor hands its text over when it loses the focus; a close or a
    // removal may come while it still has it (the title bar's buttons take
    // no focus). The window compares, so unchanged notes count as no edit.
    if (currentIndex >= 0 && currentIndex < objectCount())
        delNoteStrUpdate();
}

void AnalysisWidget::delPlayVoicePathChange(QString voicePath)
{
    emit analysisUpdateVoicePath(currentObjName, voicePath);
}

void AnalysisWidget::delVoiceRecordComplete(QString voicePath)
{
    voicePanel->recordComplete(voicePath);
}

void AnalysisWidget::delQrCodeChange(QString qrCode)
{
    emit analysisUpdateQrCode(currentObjName, qrCode);
}

// ---------------------------------------------------------------------------
// Viewers

void AnalysisWidget::delShowVimg(QImage vimg)
{
    viewers->showVisibleLight(vimg);
}

void AnalysisWidget::delShow3DImg(QString objName, float *temp, int w, int h, int colorIndex)
{
    viewers->show3D(objName, temp, w, h, colorIndex);
}

void AnalysisWidget::delSendShowSuperImg(QImage img, QString filePath)
{
    const QString savePath = viewers->previewSuperImage(img, filePath);
    if (savePath.isEmpty() || currentIndex < 0 || currentIndex >= int(objRecords.size()))
        return;
    const AnalysisObjRecord *record = objRecords[size_t(currentIndex)].get();
    const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(record->devType);
    const bool superResFamily = model && model->superResolution;
    if (!superResFamily || !record->window)
        return;
    // The windows of these models save the picture with their file
    // (saveSuImgFile, a slot); any other window has no such slot and
    // nothing is saved.
    if (!QMetaObject::invokeMethod(record->window->window(), "saveSuImgFile", Qt::DirectConnection,
                                   Q_ARG(QString, savePath)))
        return;
    emit addModifyFileDir(savePath.left(savePath.lastIndexOf(QLatin1Char('/')) + 1));
}

bool AnalysisWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->stackedWidget && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        updateNoFileHint();
    return QWidget::eventFilter(watched, event);
}

void AnalysisWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        noFileHint->setText(tr("没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。"));
        updateNoFileHint();
        updateItemToolTips();
        fitNotesPanel();
        return;
    }
    QWidget::changeEvent(event);
}

void AnalysisWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // the heading has its style sheet's font now
    fitNotesPanel();
}

void AnalysisWidget::fitNotesPanel()
{
    fitNotesPanelWidth(ui->analyNoteWidget, ui->notesHeaderLayout);
}
