#include "imganalysislorvan.h"

#include "analysispicturearea.h"
#include "exportpictures.h"
#include "imageanalysisthreadlorvan.h"
#include "imagecomposer.h"
#include "imagemodeswitch.h"
#include "lorvanpalettetable.h"
#include "lorvanreportfamily.h"
#include "menuanalysislorvan.h"
#include "menucentrelorvan.h"
#include "menuimagelorvan.h"
#include "menutoollorvan.h"
#include "portraitreportpicture.h"
#include "reportexporter.h"
#include "superresolutionflow.h"
#include "toolpanelcontroller.h"
#include "lorvanwindowpolicy.h"
#include "ui_imganalysislorvan.h"
#include "undostack.h"
#include "viewwiring.h"

#include <cf.h>
#include <clicklabel.h>
#include <cu.h>
#include <dialogprovider.h>
#include <funscale.h>
#include <funscalestate.h>
#include <graphicsview.h>
#include <kivtemptooljson.h>
#include <qpolygonfjson.h>
#include <tempboxdelegate.h>
#include <temperaturecurve.h>
#include <waitingbox.h>

#include <QBuffer>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

const QSize RowSize(130, 120);

AnalysisWindowBase::Policy lorvanPolicy()
{
    AnalysisWindowBase::Policy policy;
    policy.renderIntervalMs = 200;
    policy.hasRenderTimer = true;
    return policy;
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPEG", 100))
        return QByteArray();
    return bytes;
}

// Milliseconds since the epoch as the eight big-endian bytes the reports read.
QByteArray shotTimeBytes(qint64 ms)
{
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((quint64(ms) >> (8 * (7 - i))) & 0xFF);
    return bytes;
}

} // namespace

QRect ImgAnalysisLorvan::colorBarArea(const QSize &picture)
{
    const int x0 = picture.width() - 30;
    if (picture.width() < picture.height())
        return QRect(x0, 50, 15, picture.height() - 100);
    return QRect(x0, 24, 15, picture.height() - 48);
}

ImgAnalysisLorvan::ImgAnalysisLorvan(QWidget *parent)
    : AnalysisWindowBase(lorvanPolicy(), parent)
{
    setObjectName(QStringLiteral("ImgAnalysisLorvan"));
    worker = new ImageAnalysisThreadLorvan;
    adoptWorker(worker);
    buildForm();

    ToolPanelController::Parts parts;
    parts.view = view;
    parts.scaleBar = funscale;
    parts.toolList = toolList;
    parts.diffList = diffList;
    parts.lineChart = lineChart;
    parts.statusLabel = statusLabel;
    parts.centreLabel = messC;
    parts.maxLabel = messMax;
    parts.minLabel = messMin;
    parts.record = &currentInfo;
    parts.dialogParent = this;
    parts.leaveFusion = [this] {
        fuseAdjustClicked(false);
        fuseAdjustButton->setChecked(false);
    };
    // nothing is recorded while a file is loaded or its state restored
    panel = ToolPanelController::createWithUndo(LorvanWindowPolicy::tools(), LorvanWindowPolicy::undo(), parts,
                                                findChild<QToolButton *>(QStringLiteral("returnM")),
                                                [this] { return loading; }, this, &undo);
    superFlow = new SuperResolutionFlow(view, superBtn, this, this);
    connectAll();
    initListWidget();
}

ImgAnalysisLorvan::~ImgAnalysisLorvan()
{
    // no late tool request may reach the worker: the view goes quiet first,
    // the timer stops and the thread is quit and waited for
    stopWorker(view);
    iaHandle.reset();
    alignFile.remove();
}

void ImgAnalysisLorvan::buildForm()
{
    ui.reset(new Ui::ImgAnalysisLorvan);
    ui->setupUi(this);
    marklorvanMenu = ui->marklorvanMenu;
    toollorvanMenu = ui->toollorvanMenu;
    imgModelLorvanMenu = ui->imgModelLorvanMenu;
    otherLorvanMenu = ui->otherLorvanMenu;
    superBtn = ui->superBtn;
    // the turn buttons sit over the head row's right end (the picture area
    // keeps them there)
    ui->transformlorvanWidget->raise();

    // the picture beside the colour-scale bar, the form's hint bar under them
    funscale = ui->funscale;
    AnalysisPictureArea::Parts area(ui->widget, ui->pictureLayout);
    area.viewIndex = 0;
    // the keyboard reaches the view after the head's buttons, as the form reads
    area.tabAfter = ui->levelM;
    area.formBar = ui->hintBar;
    area.formHint = ui->statusLabel;
    area.formButton = ui->fuseAdjustButton;
    area.head = ui->headLorvan;
    area.transform = ui->transformlorvanWidget;
    pictureArea = new AnalysisPictureArea(LorvanWindowPolicy::picture(), area, this);
    view = pictureArea->view();
    statusLabel = pictureArea->hint();
    fuseAdjustButton = pictureArea->fuseButton();
    // the picture spans the frame's range in the automatic mode too: the bar
    // shows its ends
    funscale->setEndValuesInAutoMode(true);

    // the tool rows and the side panel
    toolList = ui->tempToolListWidget;
    diffList = ui->diffToolListWidget;
    messC = ui->messC;
    messMax = ui->messMax;
    messMin = ui->messMin;
    emissivityV = ui->emissivityV;
    messFusionV = ui->messFusionV;
    vimgLabel = ui->vimgLabel;
    lineChart = ui->lineChartWidget;
}

void ImgAnalysisLorvan::retranslate()
{
    ui->retranslateUi(this);
}

void ImgAnalysisLorvan::connectAll()
{
    ViewWiring::connectWindow(this, view, panel, undo, worker);
    connect(marklorvanMenu, &MenuCentreLorvan::markSignal, this, &ImgAnalysisLorvan::markMenuClicked);
    connect(imgModelLorvanMenu, &MenuImageLorvan::imageSignal, this, &ImgAnalysisLorvan::imgMenuClicked);
    connect(otherLorvanMenu, &MenuAnalysisLorvan::colorSignal, this, &ImgAnalysisLorvan::colorMenuClicked);
    connect(otherLorvanMenu, &MenuAnalysisLorvan::colorSignal, worker, &ImageAnalysisThreadLorvan::updateColorIndex);
    connect(otherLorvanMenu, &MenuAnalysisLorvan::scaleSignal, this, &ImgAnalysisLorvan::scaleMenuClicked);
    connect(toollorvanMenu, &MenuToolLorvan::toolSignal, this, [this](uchar tool) { toolMenuClicked(int(tool)); });
    connect(funscale, &FunScale::changeCScaleMaxMin, worker, &ImageAnalysisThreadLorvan::changeSeekMaxMin);
    connect(funscale, &FunScale::changeCScaleMaxMin, panel, &ToolPanelController::changeSeekMaxMin);
    connect(funscale, &FunScale::toSaveScaleSeekOpt, this,
            [this](qint8 flag, float up, float down, float max, float min) {
                mainDelToSaveScaleOpt(int(flag), up, down, max, min);
            });

    connect(view, &GraphicsView::pipRectPosChanged, this, &ImgAnalysisLorvan::pipGeoUpdate);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);
    connect(worker, &ImageAnalysisThreadLorvan::updateIrImage, this, &ImgAnalysisLorvan::setImageDisplay);

    connect(renderTimer, &QTimer::timeout, worker, &ImageAnalysisThreadLorvan::ImageAnalysisUpdate);
    connect(this, &ImgAnalysisLorvan::mainRequestRender, worker, &ImageAnalysisThreadLorvan::requestRender);
    connect(this, &ImgAnalysisLorvan::mainUpdateEmissivity, worker, &ImageAnalysisThreadLorvan::updateEmissivity);
    connect(this, &ImgAnalysisLorvan::mainMenuImageSetFocus, imgModelLorvanMenu, &MenuImageLorvan::mainMenuSetFocus);
    connect(this, &ImgAnalysisLorvan::mainMenuColorSetFocus, otherLorvanMenu,
            &MenuAnalysisLorvan::mainMenuColorSetFocus);
    connect(this, &ImgAnalysisLorvan::mainMenuScaleSetFocus, otherLorvanMenu,
            &MenuAnalysisLorvan::mainMenuScaleSetFocus);
    connect(this, &ImgAnalysisLorvan::mainMenuMarkSetFocus, marklorvanMenu,
            [this](int type, bool show) { marklorvanMenu->mainMenuSetFocus(uint32_t(type), show); });

    connect(messFusionV, QOverload<int>::of(&QSpinBox::valueChanged), this, &ImgAnalysisLorvan::messFusionValueUpdate);
    connect(emissivityV, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ImgAnalysisLorvan::messEmissivityValueUpdate);
    connectHeadButtons();
    connect(superBtn, &QToolButton::clicked, this, &ImgAnalysisLorvan::on_superBtn_clicked);
    connect(fuseAdjustButton, &QPushButton::clicked, this, &ImgAnalysisLorvan::fuseAdjustClicked);
    connect(vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
    // the render-timer switch on updateToThreadSleepTime is wired by the base

    connect(panel, &ToolPanelController::markFocusRequested, this, &ImgAnalysisLorvan::mainMenuMarkSetFocus);
    // every recorded or undone edit is one the file does not hold yet
    connect(undo, &UndoStack::changed, this, [this] { setUnsavedChanges(true); });
    connect(undo, &UndoStack::imageModeRestored, this, [this](int mode) {
        imageMenuSetFocous(mode);
        changePipState(mode);
        emit mainRequestRender();
    });
    connect(undo, &UndoStack::pipInsetRestored, this, [this](const QRect &inset) {
        pipInnerRect = inset;
        emit mainRequestRender();
    });
    connect(superFlow, &SuperResolutionFlow::superImageReady, this, &ImgAnalysisLorvan::sendShowSuperImg);
}

void ImgAnalysisLorvan::initListWidget()
{
    // one row of whole cards each; the difference row only while it has some
    TempBoxDelegate::arrangeRow(toolList, RowSize);
    TempBoxDelegate::arrangeRow(diffList, RowSize, true);
    toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    diffList->setSelectionMode(QAbstractItemView::NoSelection);
    // a click on a tool row selects the tool in the view (ToolPanelController)
}

void ImgAnalysisLorvan::critical(const QString &title, const QString &text)
{
    DialogProvider::critical(waitingCover(), title, text);
}

void ImgAnalysisLorvan::updateSettingToAanalysis()
{
    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    view->setTempUnitType(tempUnit);
    panel->setTempUnit(tempUnit);
    funscale->setUn(tempUnit);
}

// ---------------------------------------------------------------------------
// Load, state, restore

bool ImgAnalysisLorvan::loadImageAnalysis(const QString &path, KivDevType type)
{
    currentInfo.setDevType(int(type));
    m_filePath = path;
    openedFileName = path.split(QLatin1Char('/')).last();
    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    view->setTempUnitType(tempUnit);
    panel->setTempUnit(tempUnit);
    funscale->setUn(tempUnit);
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(type);

    LorvanFile read;
    QString error;
    if (!LorvanFile::read(path, &read, &error)) {
        critical(tr("分析"), error.isEmpty() ? tr("分析失败") + QLatin1Char('!') : error);
        return false;
    }
    currentInfo = LorvanInfoRecord::fromFile(read, int(type));
    if (!worker->setFile(read, currentInfo.getScaleMode(), currentInfo.isOpenSuper)) {
        critical(tr("分析"), tr("分析失败") + QLatin1Char('!'));
        return false;
    }
    file = read;
    fileOpen = true;
    visibleImage = read.visibleImage();

    // the file's own texts for the page
    fileInfo.notes = currentInfo.note;
    fileInfo.qrCode = currentInfo.qrCode;
    fileInfo.shotTime = QDateTime::fromMSecsSinceEpoch(currentInfo.shotTime, Qt::UTC);
    fileInfo.shotTimeRaw = shotTimeBytes(currentInfo.shotTime);

    view->initMaxMinCenter(currentInfo.getMaxPosX(), currentInfo.getMaxPosY(), currentInfo.getMinPosX(),
                           currentInfo.getMinPosY(), currentInfo.getCenterPosX(), currentInfo.getCenterPosY());
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);
    worker->updateRotateMode(currentInfo.viewTransform);
    startWorker();

    loading = true;
    setAnalySisState(currentInfo);
    saveInitState();
    undo->clear();
    loading = false;
    setUnsavedChanges(false);
    view->initTransform(currentInfo.viewTransform);
    return true;
}

void ImgAnalysisLorvan::setAnalySisState(const LorvanInfoRecord &record)
{
    const QString align = alignFile.create(AlignConfigFile::Lorvan, record.getDevType(), record.alignLeftOffset,
                                           record.alignTopOffset);
    iaHandle.create(align);

    vimgLabel->setImg(visibleImage);
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), record.pipRect);
    // a file without a visible picture offers the thermal picture only
    imgModelLorvanMenu->setEnabled(!record.onlyIrImg);
    vimgLabel->setEnabled(!record.onlyIrImg);
    {
        const QSignalBlocker blockE(emissivityV);
        emissivityV->setValue(double(record.getEmissivity()));
    }
    {
        const QSignalBlocker blockF(messFusionV);
        messFusionV->setValue(record.transparency);
    }
    currentInfo.transparency = record.transparency;
    panel->scaleMenuSetFocous(record.getScaleMode());
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = record.getScaleMode();
    state.seekMax = record.seekMax;
    state.seekMin = record.seekMin;
    state.imgMinTemp = record.getMinTemp();
    state.imgMaxTemp = record.getMaxTemp();
    funscale->RecordColorScale(KivDevType(record.getDevType()), &state);
    funscale->displayColorMaxMin(record.getMaxTemp(), record.getMinTemp(), qint8(tempUnit));
    panel->colorMenuSetFocous(record.getColorIndex());
    funscale->displayColorScale(record.getColorIndex());
    marklorvanMenu->setCentreFlag(record.isShowCenter(), record.isShowMax(), record.isShowMin(),
                                  record.isShowValue());
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
    applyTools(record);
}

void ImgAnalysisLorvan::applyTools(const LorvanInfoRecord &record)
{
    for (const KivDiffJson &pair : record.diffInfos) {
        if (!pair.getDiffNameA().isEmpty() && !pair.getDiffNameB().isEmpty())
            panel->diffToolInitAppend(pair.getDiffNameA(), pair.getDiffNameB());
    }
    for (const KivTempToolJson &tool : record.tempInfos) {
        QPolygonF polygon = tool.rectF().polygon();
        if (polygon.isEmpty())
            continue;
        if (tool.toolType() == 0) {
            const QPointF centre = polygon.boundingRect().center();
            polygon = QPolygonF() << centre;
        }
        view->registerToolView(tool.toolType(), polygon, tool.toolIndex(), GraphicsView::StoredPlace);
    }
}

void ImgAnalysisLorvan::saveInitState()
{
    loadedInfo = currentInfo;
}

void ImgAnalysisLorvan::restoreSteps(WaitingBox *)
{
    // the picture is composed once, after the whole state is back
    holdRender(true);
    view->clearAllTempTool();
    WaitingBox::sleep(200);
    {
        const QSignalBlocker blockE(emissivityV);
        emissivityV->setValue(double(loadedInfo.getEmissivity()));
    }
    currentInfo.setEmissivity(loadedInfo.getEmissivity());
    emit mainUpdateEmissivity(loadedInfo.getEmissivity());
    {
        const QSignalBlocker blockF(messFusionV);
        messFusionV->setValue(loadedInfo.transparency);
    }
    currentInfo.transparency = loadedInfo.transparency;
    WaitingBox::sleep(200);
    imageMenuSetFocous(loadedInfo.getImageMode());
    initPipState(loadedInfo.getImageMode(), loadedInfo.pipRect);
    panel->scaleMenuSetFocous(loadedInfo.getScaleMode());
    FunScaleState state;
    state.scaleIndex = loadedInfo.getScaleMode();
    state.seekMax = loadedInfo.seekMax;
    state.seekMin = loadedInfo.seekMin;
    state.imgMinTemp = loadedInfo.getMinTemp();
    state.imgMaxTemp = loadedInfo.getMaxTemp();
    funscale->RecordColorScale(KivDevType(currentInfo.getDevType()), &state);
    funscale->displayColorMaxMin(loadedInfo.getMaxTemp(), loadedInfo.getMinTemp(), qint8(tempUnit));
    currentInfo.setScaleMode(loadedInfo.getScaleMode());
    currentInfo.seekMax = loadedInfo.seekMax;
    currentInfo.seekMin = loadedInfo.seekMin;
    panel->colorMenuSetFocous(loadedInfo.getColorIndex());
    funscale->displayColorScale(loadedInfo.getColorIndex());
    currentInfo.setColorIndex(loadedInfo.getColorIndex());
    marklorvanMenu->setCentreFlag(loadedInfo.isShowCenter(), loadedInfo.isShowMax(), loadedInfo.isShowMin(),
                                  loadedInfo.isShowValue());
    view->setShowMarkFlag(3, loadedInfo.isShowValue());
    view->setShowMarkFlag(2, loadedInfo.isShowMin());
    view->setShowMarkFlag(1, loadedInfo.isShowMax());
    view->setShowMarkFlag(0, loadedInfo.isShowCenter());
    currentInfo.setMarkFlags(loadedInfo.getMarkFlags());
    applyTools(loadedInfo);
    WaitingBox::sleep(200);
    undo->clear();
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    view->initTransform(loadedInfo.viewTransform);
    emit mainUpdateRotateMode(loadedInfo.viewTransform);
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
    m_irReportImage = irImg.scaled(irImg.width() * 2, irImg.height() * 2, Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation);
    ImageComposer::Input input;
    input.mode = currentInfo.getImageMode();
    input.thermal = irImg;
    input.visible = visibleImage;
    input.handle = iaHandle.get();
    input.inset = pipInnerRect;
    input.transparency = float(currentInfo.transparency / 100.0);
    emit sendDisplayImg(ImageComposer::compose(input, irImg.size()));
}

void ImgAnalysisLorvan::leaveDrawing()
{
    panel->leaveDrawing(true);
}

void ImgAnalysisLorvan::imgMenuClicked(int mode)
{
    leaveDrawing();
    undo->record(UndoStack::ImageModel, {QString::number(currentInfo.getImageMode())});
    currentInfo.setImageMode(mode);
    changePipState(mode);
    emit mainRequestRender();
}

void ImgAnalysisLorvan::imageMenuSetFocous(int mode)
{
    const QString entry = ImageModeSwitch::entryName(mode);
    if (!entry.isEmpty())
        emit mainMenuImageSetFocus(entry);
    currentInfo.setImageMode(mode);
}

void ImgAnalysisLorvan::changePipState(int mode)
{
    ImageModeSwitch::showPipFor(view, messFusionV, mode);
}

void ImgAnalysisLorvan::initPipState(int mode, const QRectF &frame)
{
    ImageModeSwitch::placePip(view, messFusionV, mode, frame);
    pipGeoUpdate(frame);
}

void ImgAnalysisLorvan::pipGeoUpdate(QRectF frame)
{
    pipInnerRect = ImageComposer::insetFromFrame(frame);
    emit mainRequestRender();
}

void ImgAnalysisLorvan::fuseAdjustClicked(bool isCheck)
{
    QPoint moved;
    if (isCheck) {
        pictureArea->openFuseAdjust(iaHandle.get(), m_irDisplayImage, visibleImage);
    } else if (pictureArea->closeFuseAdjust(&moved)) {
        currentInfo.alignLeftOffset = moved.x();
        currentInfo.alignTopOffset = moved.y();
        setUnsavedChanges(true);
    }
}

void ImgAnalysisLorvan::messFusionValueUpdate(int value)
{
    leaveDrawing();
    currentInfo.transparency = value;
    if (!loading)
        setUnsavedChanges(true);
    emit mainRequestRender();
}

void ImgAnalysisLorvan::messEmissivityValueUpdate(double value)
{
    leaveDrawing();
    emit mainUpdateEmissivity(float(value));
    currentInfo.setEmissivity(float(value));
    if (!loading)
        setUnsavedChanges(true);
}

void ImgAnalysisLorvan::colorMenuClicked(int colorIndex)
{
    // the worker has the index from the menu itself
    panel->colorMenuClicked(colorIndex);
}

void ImgAnalysisLorvan::mainDelToSaveScaleOpt(int flag, float upValue, float downValue, float max, float min)
{
    undo->recordScaleSeek(flag, upValue, downValue, max, min);
}

void ImgAnalysisLorvan::img3dClicked()
{
    if (!fileOpen)
        return;
    emit sendShow3DImg(objectName(), worker->temperatureData(), 120, 160, currentInfo.getColorIndex());
}

void ImgAnalysisLorvan::on_superBtn_clicked()
{
    if (!fileOpen)
        return;
    superFlow->run(m_filePath);
}

void ImgAnalysisLorvan::generateSuperImgOver()
{
    superFlow->announceNow(m_filePath);
}

// ---------------------------------------------------------------------------
// Pictures for the file and the reports

QImage ImgAnalysisLorvan::addColorBar(bool withBar)
{
    QImage picture = ReportExporter::viewPicture(view);
    if (!withBar || picture.isNull())
        return picture;
    ExportPictures::ColorBar bar;
    bar.scaleMode = currentInfo.getScaleMode();
    bar.strip = QImage(ExportPictures::paletteStripPath(QStringLiteral("lorvanres"), currentInfo.getColorIndex()));
    bar.maxTemp = currentInfo.getMaxTemp();
    bar.minTemp = currentInfo.getMinTemp();
    float up = 0.0f, down = 0.0f, rangeMax = 0.0f, rangeMin = 0.0f;
    funscale->manualGetOpt(up, down, rangeMax, rangeMin);
    bar.seekUp = up;
    bar.seekDown = down;
    bar.unit = tempUnit;
    bar.downIcon = QImage(QStringLiteral(":/lorvanres/scale_down.png"));
    bar.upIcon = QImage(QStringLiteral(":/lorvanres/scale_up.png"));
    bar.area = colorBarArea(picture.size());
    bar.labelPointSize = 8;
    bar.stripInAutoMode = false;
    ExportPictures::drawColorBar(&picture, bar);
    return picture;
}

QImage ImgAnalysisLorvan::createExportIrImg()
{
    return PortraitReportPicture::compose(
        addColorBar(false),
        QImage(ExportPictures::paletteStripPath(QStringLiteral("lorvanres"), currentInfo.getColorIndex())),
        messMax->text(), messMin->text());
}

// ---------------------------------------------------------------------------
// Saving

LorvanInfoRecord ImgAnalysisLorvan::stateToSave() const
{
    LorvanInfoRecord r = currentInfo;
    float up = 0.0f, down = 0.0f, rangeMax = 0.0f, rangeMin = 0.0f;
    funscale->manualGetOpt(up, down, rangeMax, rangeMin);
    r.seekMax = up;
    r.seekMin = down;
    r.scaleRangeMax = rangeMax;
    r.scaleRangeMin = rangeMin;
    r.pipRect = QRectF(pipInnerRect.adjusted(-4, -4, 4, 4));
    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    r.tempInfos.clear();
    for (const SendTempToolInfo &tool : qAsConst(tools)) {
        KivTempToolJson json;
        json.setToolType(tool.toolType);
        json.setToolIndex(tool.toolIndex);
        json.setMaxTemp(tool.maxTemp);
        json.setMinTemp(tool.minTemp);
        json.setAvgTemp(tool.avgTemp);
        json.setRectF(QPolygonFJson(tool.polygon));
        r.tempInfos.append(json);
    }
    r.diffInfos.clear();
    for (int i = 0; i < diffList->count(); ++i) {
        const QStringList names = diffList->item(i)->data(Qt::UserRole).toString().split(QStringLiteral("△"));
        if (names.size() == 2)
            r.diffInfos.append(KivDiffJson(names.at(0), names.at(1)));
    }
    r.note = fileInfo.notes;
    r.qrCode = fileInfo.qrCode;
    r.viewTransform = view->getTransform();
    return r;
}

bool ImgAnalysisLorvan::saveImgFile(const QString &path, KivDevType type, bool useSuperImage)
{
    if (path.isEmpty() || !fileOpen)
        return false;
    WaitingBox box(waitingCover());
    box.raise();
    box.show();
    WaitingBox::sleep(50);

    const LorvanInfoRecord state = stateToSave();
    const QImage display = useSuperImage && !superFlow->superImage().isNull() ? superFlow->superImage()
                                                                              : addColorBar(state.showPalette);
    LorvanFile out = file;
    state.writeInto(&out);
    out.palette = lorvanPaletteTable(state.getColorIndex());
    out.unit = qint16(tempUnit);
    out.deviceName = CU::getKivdevName(int(type)).left(12);
    const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
    if (frames.temperatures.size() == out.temperatures.size())
        out.temperatures = frames.temperatures;
    out.gray = worker->grayData();
    const QByteArray jpeg = jpegBytes(display);
    QString error;
    const bool ok = !jpeg.isEmpty() && LorvanFile::write(path, out, jpeg, &error);
    box.close();
    if (!ok) {
        critical(tr("保存"), tr("保存失败") + QLatin1Char('!'));
        return false;
    }
    if (path == m_filePath)
        setUnsavedChanges(false);
    return true;
}

QString ImgAnalysisLorvan::openedFile() const
{
    return m_filePath;
}

void ImgAnalysisLorvan::leaveEditing()
{
    leaveDrawing();
}

bool ImgAnalysisLorvan::writeFile(const QString &path)
{
    return saveImgFile(path, KivDevType(currentInfo.getDevType()), false);
}

QString ImgAnalysisLorvan::saveAsModelName() const
{
    return CU::getDisplayKivdevName(currentInfo.getDevType());
}

void ImgAnalysisLorvan::saveSuImgFile(QString path)
{
    saveImgFile(path, KivDevType(currentInfo.getDevType()), true);
}

// ---------------------------------------------------------------------------
// Reports

bool ImgAnalysisLorvan::isFileOpen() const
{
    return fileOpen;
}

const ReportFamily *ImgAnalysisLorvan::reportFamily() const
{
    return &LorvanReportFamily::table();
}

int ImgAnalysisLorvan::reportDevType() const
{
    return currentInfo.getDevType();
}

QSize ImgAnalysisLorvan::reportFrameSize() const
{
    // the Lorvan report names the frame "160x120"
    return QSize(160, 120);
}

void ImgAnalysisLorvan::fillReport(ReportData *data)
{
    data->shotTimeRaw = shotTimeBytes(currentInfo.shotTime);
    data->thermalImage = m_irDisplayImage;
    data->visibleImage = visibleImage;
    data->thermalOnly = currentInfo.onlyIrImg;
    data->wordPictureSize = QSize(180, 240);
    data->reportPicture = createExportIrImg();
}
