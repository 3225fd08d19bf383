#include "imganalysislorvan.h"

#include "pictureops.h"

#include "analysispicturearea.h"
#include "analysissaverecord.h"
#include "besideevents.h"
#include "lorvanfile.h"
#include "camerafileerror.h"
#include "exportpictures.h"
#include "frame3drequest.h"
#include "imageanalysisthreadlorvan.h"
#include "lorvanwindowpolicy.h"
#include "portraitreportpicture.h"
#include "reportexporter.h"
#include "sidepanelfold.h"
#include "superresolutionflow.h"
#include "temptoolname.h"
#include "ui_imganalysislorvan.h"   // the form's widgets and menus

#include <cu.h>
#include <dialogprovider.h>
#include <graphicsview.h>
#include <scrollwhenshort.h>
#include <waitingbox.h>

#include <QSet>

#include <cmath>

ImgAnalysisLorvan::ImgAnalysisLorvan(QWidget *parent)
    : FamilyAnalysisWindow(lorvanDescription(), LorvanReportFamily::table(), parent)
{
    setObjectName(QStringLiteral("ImgAnalysisLorvan"));
    worker = new ImageAnalysisThreadLorvan;
    adoptWorker(worker);
    buildForm();

    // nothing is recorded while a file is loaded or its state restored; the
    // tool rows, the readouts and the emissivity box are the form's
    AnalysisToolWiring::Form form;
    form.scaleBar = ui->funscale;
    form.toolList = ui->tempToolListWidget;
    form.diffList = ui->diffToolListWidget;
    form.lineChart = ui->lineChartWidget;
    form.centreLabel = ui->messC;
    form.maxLabel = ui->messMax;
    form.minLabel = ui->messMin;
    form.emissivityBox = ui->emissivityV;
    form.undoButton = ui->returnM;
    form.markMenu = marklorvanMenu;
    form.paletteScaleMenu = otherLorvanMenu;
    setUpToolPanelWithFusion(pictureArea->hint(), &form);
    setUpSuperResolution(ui->superBtn);
    connectAll();
    // the image modes, the picture-in-picture frame and the fusion value
    ImageModeSwitch::Parts modeParts = fusionModeParts(&pipInnerRect);
    modeParts.percent = &currentInfo.transparency;
    modeParts.fusionBox = ui->messFusionV;
    modeParts.requestRender = [this] { emit mainRequestRender(); };
    setUpImageModes(modeParts);
    initListWidget();
}

ImgAnalysisLorvan::~ImgAnalysisLorvan()
{
    // no late tool request may reach the worker: the view goes quiet first,
    // the timer stops and the thread is quit and waited for
    stopWorkerAndAlignment();
}

void ImgAnalysisLorvan::buildForm()
{
    ui.reset(new Ui::ImgAnalysisLorvan);
    ui->setupUi(this);
    marklorvanMenu = ui->marklorvanMenu;
    toollorvanMenu = ui->toollorvanMenu;
    imgModelLorvanMenu = ui->imgModelLorvanMenu;
    otherLorvanMenu = ui->otherLorvanMenu;
    // the turn buttons sit over the head row's right end (the picture area
    // keeps them there)
    ui->transformlorvanWidget->raise();

    // the picture beside the colour-scale bar, the form's hint bar under them
    AnalysisPictureArea::Parts area(ui->widget, ui->pictureLayout);
    area.viewIndex = 0;
    // the keyboard reaches the view after the head's buttons, as the form reads
    area.tabAfter = ui->levelM;
    area.formBar = ui->hintBar;
    area.formHint = ui->statusLabel;
    area.formButton = ui->fuseAdjustButton;
    area.head = ui->headLorvan;
    area.transform = ui->transformlorvanWidget;
    setUpPictureArea(area);
    // a narrow window scrolls the head row rather than laying the turn
    // buttons over its menus
    for (QWidget *menu : {static_cast<QWidget *>(imgModelLorvanMenu), static_cast<QWidget *>(otherLorvanMenu)})
        menu->setMinimumWidth(qMin(menu->maximumWidth(), qMax(menu->minimumWidth(), menu->width())));
    QHBoxLayout *headRow = ui->horizontalLayout_2;
    QWidget *head = ui->headLorvan;
    QWidget *turn = ui->transformlorvanWidget;
    const auto fitHead = [headRow, head, turn] {
        headRow->invalidate();
        head->setMinimumWidth(headRow->minimumSize().width() + turn->width());
    };
    fitHead();
    scrollWhenShort(ui->headLorvan, Qt::Horizontal);
    // a narrow window folds the side panel, and the head row's buttons close
    // up, before the head row scrolls
    const int spacing = headRow->spacing();
    const int openWidth = ui->leftToolLorvan->minimumWidth() + head->minimumWidth();
    QWidget *param = ui->paramlorvan;
    auto *fold = new SidePanelFold(param, [openWidth, param] { return openWidth + param->minimumWidth(); }, this);
    connect(fold, &SidePanelFold::foldedChanged, this, [headRow, spacing, fitHead](bool folded) {
        headRow->setSpacing(folded ? 0 : spacing);
        fitHead();
    });
    // the picture spans the frame's range in the automatic mode too: the bar
    // shows its ends
    ui->funscale->setEndValuesInAutoMode(true);
}

void ImgAnalysisLorvan::retranslate()
{
    ui->retranslateUi(this);
}

void ImgAnalysisLorvan::connectAll()
{
    connectCommon(worker);
    connectMenus(imgModelLorvanMenu, otherLorvanMenu, marklorvanMenu, toollorvanMenu);
    connect(otherLorvanMenu, &MenuAnalysisLorvan::colorSignal, worker, &ImageAnalysisThreadLorvan::updateColorIndex);

    connect(this, &ImgAnalysisLorvan::mainRequestRender, worker, &ImageAnalysisThreadLorvan::requestRender);
    connect(this, &ImgAnalysisLorvan::mainUpdateEmissivity, worker, &ImageAnalysisThreadLorvan::updateEmissivity);

    connect(ui->messFusionV, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ImgAnalysisLorvan::messFusionValueUpdate);
    HeadButtons head;
    head.turn = ui->turnM;
    head.level = ui->levelM;
    head.undo = ui->returnM;
    head.redo = ui->recoverM;
    head.report = ui->exportM;
    head.csv = ui->excelM;
    head.save = ui->saveM;
    head.saveAs = ui->toSaveM;
    head.view3d = ui->img3DBtn;
    connectHeadButtons(head);
    // superBtn reaches on_superBtn_clicked through the form's connection by name
    connect(ui->vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
    // the render-timer switch on updateToThreadSleepTime is wired by the base
    connect(superFlow, &SuperResolutionFlow::superImageReady, this, &ImgAnalysisLorvan::sendShowSuperImg);
}

void ImgAnalysisLorvan::updateSettingToAanalysis()
{
    tempUnit = refreshTempUnit();
    ui->funscale->setUn(tempUnit);
}

// ---------------------------------------------------------------------------
// Load, state, restore

AnalysisWindowBase::LoadOutcome ImgAnalysisLorvan::loadFile(const QString &path, int type, QString *errorMessage)
{
    currentInfo.setDevType(type);
    filePath = path;
    openedFileName = path.split(QLatin1Char('/')).last();
    updateSettingToAanalysis();
    resetView(type);

    // The photo is read, with its record and visible picture, on a thread
    // of their own while the window goes on handling events; the worker
    // takes the frames on the GUI thread.
    struct Read
    {
        LorvanFile file;
        LorvanInfoRecord record;
        QImage visible;
        QString error;
        bool ok = false;
    };
    const Read done = runBesideEvents<Read>([path, type] {
        Read r;
        r.ok = LorvanFile::read(path, &r.file, &r.error);
        if (r.ok) {
            r.record = LorvanInfoRecord::fromFile(r.file, type);
            r.visible = r.file.visibleImage();
        }
        return r;
    });
    if (!done.ok) {
        *errorMessage = done.error;
        return LoadOutcome::Failed;
    }
    // frames that do not fit fail without a message of their own
    if (!worker->installFile(done.file, done.record.getScaleMode(), done.record.isOpenSuper))
        return LoadOutcome::Failed;
    file = done.file;
    currentInfo = done.record;
    fileOpen = true;
    visibleImage = done.visible;

    currentInfo.fillFileInfo(&fileInfo);

    showLoadedFrame(currentInfo, worker);
    worker->updateRotateMode(currentInfo.viewTransform);
    startWorker();

    showLoadedState([this] { setAnalySisState(currentInfo); });
    setUnsavedChanges(false);
    view->initTransform(currentInfo.viewTransform);
    return LoadOutcome::Shown;
}

void ImgAnalysisLorvan::setAnalySisState(const LorvanInfoRecord &record)
{
    const QString align = alignFile.create(QStringLiteral("Lorvan"), record.getDevType(), record.alignLeftOffset,
                                           record.alignTopOffset);
    iaHandle.create(align);

    showVisiblePicture(ui->vimgLabel, visibleImage);
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), record.pipRect);
    // a file without a visible picture offers the thermal picture only
    imgModelLorvanMenu->setEnabled(!record.onlyIrImg);
    ui->vimgLabel->setEnabled(!record.onlyIrImg);
    showEmissivity(double(record.getEmissivity()));
    showTransparency(record.transparency);
    applyScaleState(record, scaleOfRecord(record, record.seekMax, record.seekMin), record.getDevType(), false);
    applyPalette(record.getColorIndex());
    applyMarks(record);
    applyTools(record);
}

void ImgAnalysisLorvan::applyTools(const LorvanInfoRecord &record)
{
    QStringList present;
    for (const LorvanInfoRecord::ViewTool &tool : record.viewTools())
        present << TempToolName::toolName(tool.type, tool.index);
    QList<QPair<QString, QString>> pairs;
    for (const KivDiffJson &pair : record.differencePairs())
        pairs.append({pair.getDiffNameA(), pair.getDiffNameB()});
    panel->restorePairs(pairs, present);
    // one tool of a kind and number, as the multi-image page reads them: a
    // repeat would come back under another number the file never named
    QSet<QPair<int, int>> restored;
    for (const LorvanInfoRecord::ViewTool &tool : record.viewTools()) {
        if (restored.contains(qMakePair(tool.type, tool.index))) {
            qInfo("tool list repeats the tool of type %d and number %d: the first one is kept",
                  tool.type, tool.index);
            continue;
        }
        restored.insert(qMakePair(tool.type, tool.index));
        view->registerToolView(tool.type, tool.polygon, tool.index, GraphicsView::StoredPlace);
    }
    storedTools.clear();
    for (const KivTempToolJson &tool : record.tempInfos) {
        const QString name = TempToolName::toolName(tool.toolType(), tool.toolIndex());
        if (!storedTools.contains(name))
            storedTools.insert(name, tool);
    }
    placedToolPolygons.clear();
    QList<SendTempToolInfo> placed;
    view->saveAllTempToolInfo(placed);
    for (const SendTempToolInfo &tool : qAsConst(placed))
        placedToolPolygons.insert(tool.toolName, tool.polygon);
}

void ImgAnalysisLorvan::restoreSteps(WaitingBox *)
{
    // the picture is composed once, after the whole state is back
    holdRender(true);
    view->clearAllTempTool();
    restorePause();
    restoreEmissivity(loadedInfo.getEmissivity());
    showTransparency(loadedInfo.transparency);
    restorePause();
    imageMenuSetFocous(loadedInfo.getImageMode());
    initPipState(loadedInfo.getImageMode(), loadedInfo.pipRect);
    applyScaleState(loadedInfo, scaleOfRecord(loadedInfo, loadedInfo.seekMax, loadedInfo.seekMin),
                    currentInfo.getDevType(), false);
    currentInfo.setScaleMode(loadedInfo.getScaleMode());
    currentInfo.seekMax = loadedInfo.seekMax;
    currentInfo.seekMin = loadedInfo.seekMin;
    applyPalette(loadedInfo.getColorIndex());
    currentInfo.setColorIndex(loadedInfo.getColorIndex());
    applyMarks(loadedInfo);
    currentInfo.setMarkFlags(loadedInfo.getMarkFlags());
    applyTools(loadedInfo);
    restorePause();
    undo->clear();
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    view->initTransform(loadedInfo.viewTransform);
    emit mainUpdateRotateMode(loadedInfo.viewTransform);
}

void ImgAnalysisLorvan::showTransparency(int percent)
{
    // the stored value, without recording an edit
    const QSignalBlocker blockF(ui->messFusionV);
    ui->messFusionV->setValue(percent);
    currentInfo.transparency = percent;
}

void ImgAnalysisLorvan::restoreFinished()
{
    emit mainRequestRender();
    holdRender(false);
    setUnsavedChanges(false);
}

// ---------------------------------------------------------------------------
// Image modes, fusion, picture-in-picture, turn

void ImgAnalysisLorvan::setImageDisplay(QImage irImg)
{
    m_irDisplayImage = irImg;
    m_irReportImage = PictureOps::fastScaled(irImg, irImg.size() * 2);
    modes->display(irImg);
}

void ImgAnalysisLorvan::fuseAdjustClicked(bool isCheck)
{
    QPoint moved;
    if (isCheck) {
        pictureArea->openFuseAdjust(iaHandle.get(), m_irDisplayImage, visibleImage);
    } else if (pictureArea->closeFuseAdjust(&moved)) {
        currentInfo.alignLeftOffset = moved.x();
        currentInfo.alignTopOffset = moved.y();
        markEdited();
    }
}

void ImgAnalysisLorvan::img3dClicked()
{
    if (fileOpen)
        Frame3DRequest::send(this, worker->temperatureFrame(), QSize(120, 160), currentInfo.getColorIndex());
}

// ---------------------------------------------------------------------------
// Pictures for the file and the reports

QImage ImgAnalysisLorvan::addColorBar(bool withBar)
{
    return ReportExporter::pictureWithColorBar(view, ui->funscale, LorvanReportFamily::table(), currentInfo, tempUnit,
                                               withBar);
}

QImage ImgAnalysisLorvan::createExportIrImg()
{
    return PortraitReportPicture::compose(
        addColorBar(false),
        QImage(ExportPictures::paletteStripPath(QStringLiteral("lorvanres"), currentInfo.getColorIndex())),
        ui->messMax->text(), ui->messMin->text());
}

// ---------------------------------------------------------------------------
// Saving

LorvanInfoRecord ImgAnalysisLorvan::stateToSave() const
{
    LorvanInfoRecord r = currentInfo;
    float up = 0.0f, down = 0.0f, rangeMax = 0.0f, rangeMin = 0.0f;
    ui->funscale->manualGetOpt(up, down, rangeMax, rangeMin);
    r.seekMax = up;
    r.seekMin = down;
    r.scaleRangeMax = rangeMax;
    r.scaleRangeMin = rangeMin;
    r.pipRect = QRectF(pipInnerRect.adjusted(-4, -4, 4, 4));
    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    for (SendTempToolInfo &tool : tools) {
        const auto placed = placedToolPolygons.constFind(tool.toolName);
        const auto stored = storedTools.constFind(tool.toolName);
        if (placed != placedToolPolygons.constEnd() && stored != storedTools.constEnd()
            && *placed == tool.polygon) {
            tool.polygon = stored->rectF().polygon();
            // a figure the file holds goes back as the camera measured it;
            // where it holds none, the window's measurement is stored
            const auto keep = [](float storedFigure, float measured) {
                return std::isfinite(storedFigure) ? storedFigure : measured;
            };
            tool.maxTemp = keep(stored->maxTemp(), tool.maxTemp);
            tool.minTemp = keep(stored->minTemp(), tool.minTemp);
            tool.avgTemp = keep(stored->avgTemp(), tool.avgTemp);
        }
    }
    r.setTools(tools, AnalysisSaveRecord::differenceNames(ui->diffToolListWidget));
    r.note = fileInfo.notes;
    r.qrCode = fileInfo.qrCode;
    r.viewTransform = view->getTransform();
    return r;
}

bool ImgAnalysisLorvan::saveImgFile(const QString &path, KivDevType type, bool useSuperImage)
{
    if (path.isEmpty() || !fileOpen || !pictureReadyForSave())
        return false;
    WaitingBox box(waitingCover());
    box.raise();
    box.show();
    WaitingBox::sleep(50);

    const LorvanInfoRecord state = stateToSave();
    const QImage display = useSuperImage && !superFlow->superImage().isNull() ? superFlow->superImage()
                                                                              : addColorBar(state.showPalette);
    // The gray image goes back as the file holds it: the worker's copy has
    // its broken first row and last column mended for showing, which is no
    // edit of the user's and must not overwrite the camera's bytes.
    const LorvanFile out =
        state.savedFile(file, int(type), qint16(tempUnit), worker->snapshot().temperatures, file.gray);
    const QByteArray jpeg = AnalysisSaveRecord::jpegBytes(display, 100);
    QString error;
    const bool ok = camerafile::hasPicture(jpeg, &error) && LorvanFile::write(path, out, jpeg, &error);
    box.close();
    if (!ok) {
        tellNotSaved(path, error);
        return false;
    }
    if (path == filePath)
        setUnsavedChanges(false);
    return true;
}

QString ImgAnalysisLorvan::saveAsModelName() const
{
    return CU::getDisplayKivdevName(currentInfo.getDevType());
}

// ---------------------------------------------------------------------------
// Reports

void ImgAnalysisLorvan::fillReport(ReportData *data)
{
    // the shot time comes with the file's texts (fillFileInfo)
    data->thermalImage = m_irDisplayImage;
    data->visibleImage = visibleImage;
    data->thermalOnly = currentInfo.onlyIrImg;
    data->wordPictureSize = QSize(180, 240);
    data->reportPicture = createExportIrImg();
}
