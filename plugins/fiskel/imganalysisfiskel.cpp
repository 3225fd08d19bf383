#include "imganalysisfiskel.h"

#include "ui_imganalysisfiskel.h"
#include "analysispicturearea.h"
#include "fiskelmenus.h"
#include "fiskelreportfamily.h"
#include "imageanalysisthreadfiskel.h"
#include "reportexporter.h"
#include "exportpictures.h"
#include "imagecomposer.h"
#include "imagemodeswitch.h"
#include "portraitreportpicture.h"
#include "viewwiring.h"
#include "superresolutionflow.h"
#include "toolpanelcontroller.h"
#include "fiskelwindowpolicy.h"
#include "undostack.h"

#include <alignconfigfile.h>
#include <cf.h>
#include <clicklabel.h>
#include <cu.h>
#include <dialogprovider.h>
#include <funscale.h>
#include <funscalestate.h>
#include <graphicsview.h>
#include <kivcolormapprovider.h>
#include <playercontrol.h>
#include <showwidget.h>
#include <tempboxdelegate.h>
#include <temperaturecurve.h>
#include <waitingbox.h>
#include <waitingjob.h>

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

AnalysisWindowBase::Policy fiskelPolicy()
{
    AnalysisWindowBase::Policy policy;
    policy.hasRenderTimer = false;   // renders when asked
    return policy;
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", 95);
    return bytes;
}

} // namespace

ImgAnalysisFiskel::ImgAnalysisFiskel(QWidget *parent)
    : AnalysisWindowBase(fiskelPolicy(), parent)
    , ui(new Ui::ImgAnalysisFiskel)
{
    ui->setupUi(this);
    worker = new ImageAnalysisThreadFiskel;
    adoptWorker(worker);

    AnalysisPictureArea::Parts area(ui->imgWidget, ui->mainVLayout);
    area.head = ui->headFiskel;
    area.transform = ui->transformfiskelWidget;
    // the video surface follows its page
    area.alsoWatched = {ui->videoWidget};
    area.relayout = [this] { placeOverlays(); };
    area.buttonTip = [this] { return tr("融合调节"); };
    pictureArea = new AnalysisPictureArea(FiskelWindowPolicy::picture(), area, this);
    view = pictureArea->view();
    statusLabel = pictureArea->hint();
    fuseAdjustButton = pictureArea->fuseButton();
    // the picture always spans the frame's range: the bar shows its ends
    ui->funscale->setEndValuesInAutoMode(true);

    ToolPanelController::Parts parts;
    parts.view = view;
    parts.scaleBar = ui->funscale;
    parts.toolList = ui->tempToolListWidget;
    parts.diffList = ui->diffToolListWidget;
    parts.lineChart = ui->lineChartWidget;
    parts.statusLabel = statusLabel;
    parts.centreLabel = ui->messC;
    parts.maxLabel = ui->messMax;
    parts.minLabel = ui->messMin;
    parts.record = &currentInfo;
    parts.dialogParent = this;
    parts.leaveFusion = [this] {
        fuseAdjustClicked(false);
        fuseAdjustButton->setChecked(false);
    };
    panel = ToolPanelController::createWithUndo(FiskelWindowPolicy::tools(), FiskelWindowPolicy::undo(), parts,
                                                ui->returnM, [this] { return loading; }, this, &undo);
    superFlow = new SuperResolutionFlow(view, ui->superBtn, this, this);
    connectAll();
    initListWidget();
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(ui->paramfiskel, ui->settingScrollArea);
}

ImgAnalysisFiskel::~ImgAnalysisFiskel()
{
    if (ui->stackedWidget->currentIndex() == 1)
        ui->videoControl->setStopThis();
    // the view goes quiet first; the worker (started or not) is deleted here
    stopWorker(view);
    iaHandle.reset();
    alignFile.remove();
    delete ui;
}

void ImgAnalysisFiskel::initListWidget()
{
    // one row of whole cards each; the difference row only while it has some
    TempBoxDelegate::arrangeRow(ui->tempToolListWidget, QSize(130, 120));
    TempBoxDelegate::arrangeRow(ui->diffToolListWidget, QSize(130, 120), true);
    ui->tempToolListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->diffToolListWidget->setSelectionMode(QAbstractItemView::NoSelection);
    // a click on a tool row selects the tool in the view (ToolPanelController)
}

void ImgAnalysisFiskel::connectAll()
{
    ViewWiring::connectWindow(this, view, panel, undo, worker);
    connect(fuseAdjustButton, &QPushButton::clicked, this, &ImgAnalysisFiskel::fuseAdjustClicked);
    connect(ui->markfiskelMenu, &MenuCentreFiskel::markSignal, this, &ImgAnalysisFiskel::markMenuClicked);
    connect(ui->imgModelfiskelMenu, &MenuImageFiskel::imageSignal, this, &ImgAnalysisFiskel::imgMenuClicked);
    connect(ui->otherfiskelMenu, &MenuAnalysisFiskel::colorSignal, this, &ImgAnalysisFiskel::colorMenuClicked);
    connect(ui->otherfiskelMenu, &MenuAnalysisFiskel::scaleSignal, this, &ImgAnalysisFiskel::scaleMenuClicked);
    connect(ui->toolfiskelMenu, &MenuToolFiskel::toolSignal, this, [this](uchar tool) { toolMenuClicked(tool); });
    connect(this, &ImgAnalysisFiskel::mainMenuScaleSetFocus, ui->otherfiskelMenu,
            &MenuAnalysisFiskel::mainMenuScaleSetFocus);
    connect(this, &ImgAnalysisFiskel::mainMenuColorSetFocus, ui->otherfiskelMenu,
            &MenuAnalysisFiskel::mainMenuColorSetFocus);
    connect(this, &ImgAnalysisFiskel::mainMenuImageSetFocus, ui->imgModelfiskelMenu,
            &MenuImageFiskel::mainMenuSetFocus);
    connect(this, &ImgAnalysisFiskel::mainMenuMarkSetFocus, ui->markfiskelMenu,
            [this](int markType, bool isShow) { ui->markfiskelMenu->mainMenuSetFocus(uint32_t(markType), isShow); });
    connect(ui->funscale, &FunScale::toSaveScaleSeekOpt, undo, &UndoStack::recordScaleSeek);
    connect(ui->funscale, &FunScale::changeCScaleMaxMin, panel, &ToolPanelController::changeSeekMaxMin);

    connectHeadButtons();
    connect(ui->vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
    connect(ui->emissivityV, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ImgAnalysisFiskel::messEmissivityValueUpdate);
    connect(ui->messFusionV, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) { messFusionValueUpdate(value); });

    // rendering happens on request only
    connect(this, &ImgAnalysisFiskel::mainImageAnalysisUpdate, worker, &ImageAnalysisThreadFiskel::renderNow);
    connect(this, &ImgAnalysisFiskel::mainUpdateColorIndex, worker, &ImageAnalysisThreadFiskel::renderNow);
    connect(this, &ImgAnalysisFiskel::mainUpdateEmissivity, worker, &ImageAnalysisThreadFiskel::updateEmissivity);
    connect(ui->funscale, &FunScale::changeCScaleMaxMin, worker, &ImageAnalysisThreadFiskel::changeSeekMaxMin);
    connect(worker, &ImageAnalysisThreadFiskel::updateIrImage, this, &ImgAnalysisFiskel::setImageDisplay);

    connect(view, &GraphicsView::pipRectPosChanged, this, &ImgAnalysisFiskel::pipGeoUpdate);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);

    connect(panel, &ToolPanelController::markFocusRequested, this, &ImgAnalysisFiskel::mainMenuMarkSetFocus);
    connect(undo, &UndoStack::renderRequested, this, &ImgAnalysisFiskel::mainImageAnalysisUpdate);
    connect(undo, &UndoStack::imageModeRestored, this, [this](int mode) {
        imageMenuSetFocous(mode);
        changePipState(mode);
        emit mainImageAnalysisUpdate();
    });
    connect(undo, &UndoStack::pipInsetRestored, this, [this](const QRect &inset) {
        pipInnerRect = inset;
        emit mainImageAnalysisUpdate();
    });

    connect(superFlow, &SuperResolutionFlow::superImageReady, this, &ImgAnalysisFiskel::sendShowSuperImg);
}

void ImgAnalysisFiskel::retranslate()
{
    view->setOptModel(GraphicsView::NormalModel);
    statusLabel->clear();
    // the form's pass sets the names; the values read from the file stay
    QLabel *const keep[] = {ui->messC, ui->messMax, ui->messMin};
    QStringList texts;
    for (QLabel *label : keep)
        texts << label->text();
    ui->retranslateUi(this);
    for (int i = 0; i < texts.size(); ++i)
        keep[i]->setText(texts.at(i));
}

void ImgAnalysisFiskel::placeOverlays()
{
    if (ui->stackedWidget->currentIndex() == 1) {
        QRect surface, bar;
        videoAreaGeometry(ui->videoWidget->size(), displaySize(), &surface, &bar);
        ui->displayWidget->setGeometry(surface);
        // the bar covers the lowest 48 pixels of the picture itself
        ui->videoControl->setGeometry(surface.x(), surface.bottom() + 1 - 48, surface.width(), 48);
    }
    pictureArea->placeOverlays();
}

void ImgAnalysisFiskel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (ui->stackedWidget->currentIndex() != 1)
        return;
    const QPoint p = ui->videoWidget->mapFrom(this, event->pos());
    if (ui->videoWidget->rect().contains(p))
        ui->videoControl->setVisible(!ui->videoControl->isVisible());
}

void ImgAnalysisFiskel::updateSettingToAanalysis()
{
    view->setOptModel(GraphicsView::NormalModel);
    statusLabel->clear();
    fuseAdjustClicked(false);
    fuseAdjustButton->setChecked(false);
    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    // readouts, tool rows and differences in the new unit
    panel->setTempUnit(tempUnit);
    ui->messC->setText(CU::TempconverC2FkToStrUint(currentInfo.getCenterTemp(), tempUnit));
    ui->messMax->setText(CU::TempconverC2FkToStrUint(currentInfo.getMaxTemp(), tempUnit));
    ui->messMin->setText(CU::TempconverC2FkToStrUint(currentInfo.getMinTemp(), tempUnit));
    ui->funscale->displayColorMaxMin(currentInfo.getMaxTemp(), currentInfo.getMinTemp(), qint8(tempUnit));
    view->setTempUnitType(tempUnit);
}

void ImgAnalysisFiskel::fuseAdjustClicked(bool isCheck)
{
    QPoint moved;
    if (isCheck) {
        // Opened before the first picture came back: the panel gets it when
        // it arrives (setImageDisplay), until then it has nothing to move.
        if (pictureArea->openFuseAdjust(iaHandle.get(), irDisplayImage, visibleImage, !videoMode)
            && irDisplayImage.isNull())
            emit mainImageAnalysisUpdate();
    } else if (pictureArea->closeFuseAdjust(&moved)) {
        imgLeftOffset = alignBase.x() + moved.x();
        imgTopOffset = alignBase.y() + moved.y();
        emit mainImageAnalysisUpdate();
    }
}

bool ImgAnalysisFiskel::isPictureName(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && path.mid(dot).compare(QLatin1String(".jpg"), Qt::CaseInsensitive) == 0;
}

void ImgAnalysisFiskel::critical(const QString &title, const QString &text)
{
    QWidget *parent = CU::getMainWindow();
    DialogProvider::critical(parent ? parent : this, title, text);
}

bool ImgAnalysisFiskel::loadImageAnalysis(const QString &path, KivDevType type)
{
    devType = type;
    filePath = path;
    openedFileName = path.split(QLatin1Char('/')).last();
    currentInfo.setDevType(int(type));
    QString error;
    if (!isPictureName(path)) {
        FiskelVideoTrailer trailer;
        if (!FiskelVideoTrailer::read(path, &trailer, &error)) {
            critical(tr("分析"), error.isEmpty() ? tr("分析失败") + QLatin1Char('!') : error);
            return false;
        }
        fileInfo.notes = trailer.notes;
        fileInfo.qrCode = trailer.qrText;
        fileInfo.versionText = trailer.header.versionText;
        fileInfo.deviceName = trailer.header.deviceName;
        fileInfo.shotTimeRaw = trailer.header.shotTimeRaw;
        fileInfo.humidity = trailer.header.humidityWithUnit();
        fileInfo.ambientTempText = trailer.header.ambientTempText;
        fileInfo.irSizeText = trailer.header.irSizeText;
        loadVideo();
        return true;
    }
    if (!loadPicture(&error)) {
        critical(tr("分析"), error.isEmpty() ? tr("分析失败") + QLatin1Char('!') : error);
        return false;
    }
    return true;
}

bool ImgAnalysisFiskel::loadPicture(QString *error)
{
    FiskelFile read;
    if (!FiskelFile::read(filePath, &read, error))
        return false;
    if (!worker->setFile(read)) {
        *error = tr("分析失败") + QLatin1Char('!');
        return false;
    }
    file = read;
    fileOpen = true;
    fileInfo.notes = file.notes;
    fileInfo.qrCode = file.qrText;
    fileInfo.versionText = file.header.versionText;
    fileInfo.headerText2 = file.header.headerText2;
    fileInfo.deviceName = file.header.deviceName;
    fileInfo.shotTimeRaw = file.header.shotTimeRaw;
    fileInfo.headerText6 = file.header.headerText6;
    fileInfo.humidity = file.humidityText();
    fileInfo.ambientTempText = file.header.ambientTempText;
    fileInfo.irSizeText = file.header.irSizeText;
    visibleImage = QImage::fromData(file.visibleJpeg).convertToFormat(QImage::Format_RGB888);

    // the alignment of the visible picture for fusion and picture-in-picture
    imgLeftOffset = file.imgLeftOffset;
    imgTopOffset = file.imgTopOffset;
    const QString align = alignFile.create(AlignConfigFile::Fiskel, int(devType), imgLeftOffset, imgTopOffset);
    AlignConfig config;
    const QRect alignRect = AlignConfigFile::read(align, &config)
                                ? QRect(config.rectX, config.rectY, config.rectWidth, config.rectHeight)
                                : QRect();
    // The model's rectangle describes the camera's own visible picture. A
    // smaller picture (scaled down by some other program) would leave the
    // aligned picture black wherever the rectangle misses it, so such a
    // picture is laid over the thermal one whole instead.
    // The alignment then starts from no offsets; the file's are kept as
    // the base the user's moves are added to.
    alignBase = QPoint();
    if (visibleImage.isNull() || QRect(QPoint(0, 0), visibleImage.size()).contains(alignRect)) {
        iaHandle.create(align);
    } else {
        iaHandle.createWholePicture();
        alignBase = QPoint(imgLeftOffset, imgTopOffset);
    }

    // the record of the file
    const int w = file.irSize.width();
    const int h = file.irSize.height();
    // the first of the hottest and of the coldest numbers, NaN skipped,
    // however hot or cold the scene
    int maxAt = -1, minAt = -1;
    for (int i = 0; i < file.temperatures.size(); ++i) {
        const float t = file.temperatures.at(i);
        if (std::isnan(t))
            continue;
        if (maxAt < 0 || t > file.temperatures.at(maxAt))
            maxAt = i;
        if (minAt < 0 || t < file.temperatures.at(minAt))
            minAt = i;
    }
    currentInfo.setEmissivity(file.emissivity);
    currentInfo.setMaxTemp(maxAt >= 0 ? file.temperatures.at(maxAt) : -100.0f);
    currentInfo.setMinTemp(minAt >= 0 ? file.temperatures.at(minAt) : 10000.0f);
    currentInfo.setMaxPos(QPointF(qMax(maxAt, 0) % w, qMax(maxAt, 0) / w));
    currentInfo.setMinPos(QPointF(qMax(minAt, 0) % w, qMax(minAt, 0) / w));
    currentInfo.setCenterPos(QPointF(w / 2, h / 2));
    currentInfo.setCenterTemp(file.temperatures.at((h / 2) * w + w / 2));
    currentInfo.setImageMode(file.imageMode);
    currentInfo.setColorIndex(file.colorIndex);
    // the files do not carry the colour-scale mode: automatic on every load
    currentInfo.setScaleMode(0);
    currentInfo.setShowCenter(file.showCenter);
    currentInfo.setShowMax(file.showMax);
    currentInfo.setShowMin(file.showMin);
    currentInfo.setShowValue(file.showValue);
    ImageModelInfo model;
    model.imageMode = file.imageMode;
    model.pipRect = file.imageMode == 3 ? file.pipRect : FiskelFile::defaultPipFrame();
    model.fusionTransparency = file.fuseValue / 100.0f;
    currentInfo.setImageModelInfo(model);
    currentInfo.setToolList(toolsOfFile());
    loadedTransform = file.viewTransform();

    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    view->setTempUnitType(tempUnit);
    panel->setTempUnit(tempUnit);
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(devType);
    worker->updateRotateMode(loadedTransform);
    view->initMaxMinCenter(currentInfo.getMaxPosX(), currentInfo.getMaxPosY(), currentInfo.getMinPosX(),
                           currentInfo.getMinPosY(), currentInfo.getCenterPosX(), currentInfo.getCenterPosY());
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);
    startWorker();

    loading = true;
    setAnalySisState(currentInfo);
    loadedInfo = currentInfo;
    undo->clear();
    loading = false;
    emit mainImageAnalysisUpdate();
    view->initTransform(loadedTransform);
    ui->stackedWidget->setCurrentIndex(0);
    return true;
}

ToolListRecord ImgAnalysisFiskel::toolsOfFile() const
{
    ToolListRecord record;
    int slot = 0;
    for (const FiskelFile::Tool &tool : file.tools()) {
        if (slot >= ToolListRecord::SlotCount)
            break;
        QPolygonF polygon = tool.polygon;
        if (tool.type == 0 && polygon.size() == 2)
            polygon = QPolygonF() << polygon.boundingRect().center() << polygon.boundingRect().center();
        record.toolNames[size_t(slot)] = tool.name;
        record.toolRects[size_t(slot)] = QRectF(polygon.value(0), polygon.value(1));
        ++slot;
    }
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        const QString &pair = file.toolSlots[size_t(i)].pairText;
        if (ToolListRecord::isValidPairText(pair))
            record.pairTexts[size_t(i)] = pair;
    }
    return record;
}

void ImgAnalysisFiskel::loadVideo()
{
    videoMode = true;
    loading = false;
    ui->vimgLabel->hide();
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->turnM, ui->levelM, ui->exportM, ui->excelM, ui->recoverM, ui->returnM, ui->otherfiskelMenu,
             ui->imgModelfiskelMenu, ui->toolfiskelMenu, ui->markfiskelMenu, ui->emissivityV, ui->messFusionV,
             ui->img3DBtn, ui->superBtn})
        widget->setEnabled(false);
    ui->funscale->hide();
    ui->videoControl->setVideoFile(filePath);
    connect(ui->videoControl, &PlayerControl::sendImgToShow, ui->displayWidget, &ShowWidget::showImg);
    connect(ui->videoControl, &PlayerControl::endPlaySignal, this, &ImgAnalysisFiskel::delEndPlaySignal);
    ui->videoControl->show();
    ui->stackedWidget->setCurrentIndex(1);
    placeOverlays();
}

void ImgAnalysisFiskel::setBreviaryImg(const QImage &image)
{
    videoThumbnail = image;
    ui->displayWidget->showImg(image);
}

void ImgAnalysisFiskel::delEndPlaySignal()
{
    if (ui->stackedWidget->currentIndex() == 1)
        ui->displayWidget->showImg(videoThumbnail);
}

void ImgAnalysisFiskel::setAnalySisState(const ImageInfoRecord &record)
{
    const ImageModelInfo &model = record.getImageModelInfo();
    ui->vimgLabel->setImg(visibleImage);
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), QRectF(model.pipRect));
    {
        const QSignalBlocker blockE(ui->emissivityV);
        ui->emissivityV->setValue(record.getEmissivity());
    }
    fusePercent = int(std::lround(model.fusionTransparency * 100.0f));
    {
        const QSignalBlocker blockF(ui->messFusionV);
        ui->messFusionV->setValue(fusePercent);
    }
    panel->scaleMenuSetFocous(record.getScaleMode());
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = record.getScaleMode();
    state.imgMinTemp = record.getMinTemp();
    state.imgMaxTemp = record.getMaxTemp();
    ui->funscale->setUn(tempUnit);
    ui->funscale->RecordColorScale(KivDevType(9), &state);
    ui->funscale->displayColorMaxMin(record.getMaxTemp(), record.getMinTemp(), qint8(tempUnit));
    panel->colorMenuSetFocous(record.getColorIndex());
    ui->funscale->displayColorScale(record.getColorIndex());
    ui->markfiskelMenu->setCentreFlag(record.isShowCenter(), record.isShowMax(), record.isShowMin(),
                                      record.isShowValue());
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
    panel->restoreToolList(record.getToolList());
}

void ImgAnalysisFiskel::setImageDisplay(QImage irImg)
{
    irDisplayImage = ImageComposer::fitToView(irImg, displaySize());
    pictureArea->offerPicture(iaHandle.get(), irDisplayImage, visibleImage);
    ImageComposer::Input input;
    input.mode = currentInfo.getImageMode();
    input.thermal = irImg;
    input.visible = visibleImage;
    input.handle = iaHandle.get();
    input.inset = pipInnerRect;
    input.transparency = fusePercent / 100.0f;
    emit sendDisplayImg(ImageComposer::compose(input, displaySize()));
}

void ImgAnalysisFiskel::leaveDrawing()
{
    panel->leaveDrawing(true);
}

void ImgAnalysisFiskel::imgMenuClicked(int mode)
{
    leaveDrawing();
    undo->record(UndoStack::ImageModel, {QString::number(currentInfo.getImageMode())});
    currentInfo.setImageMode(mode);
    changePipState(mode);
    emit mainImageAnalysisUpdate();
}

void ImgAnalysisFiskel::imageMenuSetFocous(int mode)
{
    const QString entry = ImageModeSwitch::entryName(mode);
    if (!entry.isEmpty())
        emit mainMenuImageSetFocus(entry);
    currentInfo.setImageMode(mode);
}

void ImgAnalysisFiskel::changePipState(int mode)
{
    ImageModeSwitch::showPipFor(view, ui->messFusionV, mode);
}

void ImgAnalysisFiskel::initPipState(int mode, const QRectF &frame)
{
    ImageModeSwitch::placePip(view, ui->messFusionV, mode, frame);
    pipGeoUpdate(frame);
}

void ImgAnalysisFiskel::pipGeoUpdate(QRectF frame)
{
    pipInnerRect = ImageComposer::insetFromFrame(frame);
    ImageModelInfo model = currentInfo.getImageModelInfo();
    model.pipRect = frame.toRect();
    currentInfo.setImageModelInfo(model);
    emit mainImageAnalysisUpdate();
}

void ImgAnalysisFiskel::messFusionValueUpdate(double value)
{
    leaveDrawing();
    fusePercent = int(value);
    ImageModelInfo model = currentInfo.getImageModelInfo();
    model.fusionTransparency = fusePercent / 100.0f;
    currentInfo.setImageModelInfo(model);
    emit mainImageAnalysisUpdate();
}

void ImgAnalysisFiskel::messEmissivityValueUpdate(double value)
{
    currentInfo.setEmissivity(float(value));
    emit mainUpdateEmissivity(float(value));
    emit mainImageAnalysisUpdate();
}

void ImgAnalysisFiskel::colorMenuClicked(int colorIndex)
{
    panel->colorMenuClicked(colorIndex);
    ui->funscale->displayColorScale(colorIndex);
    emit mainUpdateColorIndex(colorIndex);
}

void ImgAnalysisFiskel::restoreFinished()
{
    emit mainImageAnalysisUpdate();
}

void ImgAnalysisFiskel::restoreSteps(WaitingBox *)
{
    panel->setDrawingTool(false);
    view->clearAllTempTool();
    restorePause();

    // the worker gets the file's own emissivity: the box shows two decimals only
    {
        const QSignalBlocker blocker(ui->emissivityV);
        ui->emissivityV->setValue(loadedInfo.getEmissivity());
    }
    currentInfo.setEmissivity(loadedInfo.getEmissivity());
    emit mainUpdateEmissivity(loadedInfo.getEmissivity());
    const ImageModelInfo &model = loadedInfo.getImageModelInfo();
    ui->messFusionV->setValue(int(std::lround(model.fusionTransparency * 100.0f)));
    restorePause();

    currentInfo.setImageModelInfo(model);
    imageMenuSetFocous(loadedInfo.getImageMode());
    initPipState(loadedInfo.getImageMode(), QRectF(model.pipRect));
    panel->scaleMenuSetFocous(loadedInfo.getScaleMode());
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = loadedInfo.getScaleMode();
    state.imgMinTemp = loadedInfo.getMinTemp();
    state.imgMaxTemp = loadedInfo.getMaxTemp();
    ui->funscale->RecordColorScale(devType, &state);
    ui->funscale->displayColorMaxMin(loadedInfo.getMaxTemp(), loadedInfo.getMinTemp(), qint8(tempUnit));
    currentInfo.setScaleMode(loadedInfo.getScaleMode());

    panel->colorMenuSetFocous(loadedInfo.getColorIndex());
    ui->funscale->displayColorScale(loadedInfo.getColorIndex());
    currentInfo.setColorIndex(loadedInfo.getColorIndex());

    currentInfo.setMarkFlags(loadedInfo.getMarkFlags());
    ui->markfiskelMenu->setCentreFlag(loadedInfo.isShowCenter(), loadedInfo.isShowMax(), loadedInfo.isShowMin(),
                                      loadedInfo.isShowValue());
    view->setShowMarkFlag(3, loadedInfo.isShowValue());
    view->setShowMarkFlag(2, loadedInfo.isShowMin());
    view->setShowMarkFlag(1, loadedInfo.isShowMax());
    view->setShowMarkFlag(0, loadedInfo.isShowCenter());

    currentInfo.setToolList(loadedInfo.getToolList());
    panel->restoreToolList(loadedInfo.getToolList());
    restorePause();

    undo->clear();
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    view->initTransform(loadedTransform);
    emit mainUpdateRotateMode(loadedTransform);
}

void ImgAnalysisFiskel::img3dClicked()
{
    const QSize size = file.irSize;
    emit sendShow3DImg(objectName(), worker->temperatureData(), size.width(), size.height(),
                       currentInfo.getColorIndex());
}

void ImgAnalysisFiskel::on_superBtn_clicked()
{
    if (!fileOpen)
        return;
    superFlow->run(filePath);
}

void ImgAnalysisFiskel::generateSuperImgOver()
{
    superFlow->announceNow(filePath);
}

void ImgAnalysisFiskel::saveSuImgFile(QString path)
{
    saveImgFile(path, true);
}

QImage ImgAnalysisFiskel::addColorBar(bool)
{
    QImage picture = view->getBgImg().transformed(view->getTransform());
    if (picture.isNull())
        return picture;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect source = view->mapFromScene(view->sceneRect()).boundingRect();
    // the tools and labels only: the background is already in the picture
    const QImage background = view->getBgImg();
    view->setBgImg(QImage());
    view->render(&painter, QRectF(picture.rect()), source, Qt::KeepAspectRatio);
    view->setBgImg(background);
    return picture;
}

QImage ImgAnalysisFiskel::createExportIrImg()
{
    return PortraitReportPicture::compose(
        addColorBar(false),
        QImage(ExportPictures::paletteStripPath(QStringLiteral("fiskelres"), currentInfo.getColorIndex())),
        ui->messMax->text(), ui->messMin->text());
}

FiskelFile ImgAnalysisFiskel::fileToSave(bool useSuperImage, QByteArray *displayJpeg)
{
    FiskelFile out = file;
    const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
    if (frames.temperatures.size() == out.temperatures.size())
        out.temperatures = frames.temperatures;
    out.notes = fileInfo.notes;
    out.qrText = fileInfo.qrCode;
    out.emissivity = currentInfo.getEmissivity();
    out.header.emissivityText = CameraHeader::emissivityToText(out.emissivity);
    out.setViewTransform(view->getTransform());
    out.showCenter = currentInfo.isShowCenter();
    out.showMax = currentInfo.isShowMax();
    out.showMin = currentInfo.isShowMin();
    out.showValue = currentInfo.isShowValue();
    out.imageMode = currentInfo.getImageMode();
    out.colorIndex = currentInfo.getColorIndex();
    out.scaleMode = currentInfo.getScaleMode();
    out.pipRect = currentInfo.getImageModelInfo().pipRect;
    out.fuseValue = fusePercent;
    out.imgLeftOffset = imgLeftOffset;
    out.imgTopOffset = imgTopOffset;

    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    QStringList pairs;
    for (int i = 0; i < ui->diffToolListWidget->count(); ++i)
        pairs << ui->diffToolListWidget->item(i)->data(Qt::UserRole).toString();
    const ToolListRecord record = ToolListRecord::fromTools(tools.toVector(), pairs);
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        ToolSlot slot;
        slot.name = record.toolNames[size_t(i)];
        const QRectF r = record.toolRects[size_t(i)];
        if (!slot.name.isEmpty())
        {
            slot.rect = {qint32(std::lround(r.x())), qint32(std::lround(r.y())), qint32(std::lround(r.width())),
                         qint32(std::lround(r.height()))};
            const QRectF l = record.labelRects[size_t(i)];
            slot.labelRect = {qint32(std::lround(l.x())), qint32(std::lround(l.y())),
                              qint32(std::lround(l.width())), qint32(std::lround(l.height()))};
        }
        slot.pairText = record.pairTexts[size_t(i)];
        out.toolSlots[size_t(i)] = slot;
    }
    *displayJpeg = jpegBytes(useSuperImage && !superFlow->superImage().isNull() ? superFlow->superImage()
                                                                                 : addColorBar(false));
    return out;
}

bool ImgAnalysisFiskel::saveImgFile(const QString &path, bool useSuperImage)
{
    if (!fileOpen)
        return false;
    // everything taken from the view and the worker on this thread; the job only encodes and writes
    QByteArray displayJpeg;
    const FiskelFile out = fileToSave(useSuperImage, &displayJpeg);
    const bool ok = WaitingJob::result(this, [path, out, displayJpeg] {
        QString error;
        return FiskelFile::write(path, out, displayJpeg, &error);
    });
    if (!ok)
        critical(tr("保存"), tr("保存失败") + QLatin1Char('!'));
    return ok;
}

bool ImgAnalysisFiskel::saveVideoFile(const QString &path)
{
    const QString source = filePath;
    const AnalysisFileInfo texts = fileInfo;
    const bool ok = WaitingJob::result(this, [source, path, texts] {
        QString error;
        return FiskelVideoTrailer::rewrite(source, path, texts.notes, texts.qrCode, &error);
    });
    if (!ok)
        critical(tr("保存"), tr("保存失败") + QLatin1Char('!'));
    return ok;
}

QString ImgAnalysisFiskel::openedFile() const
{
    return filePath;
}

void ImgAnalysisFiskel::leaveEditing()
{
    leaveDrawing();
}

bool ImgAnalysisFiskel::writeFile(const QString &path)
{
    return videoMode ? saveVideoFile(path) : saveImgFile(path, false);
}

QString ImgAnalysisFiskel::saveAsModelName() const
{
    return CU::getDisplayKivdevName(int(devType));
}

bool ImgAnalysisFiskel::showsVideo() const
{
    return videoMode;
}

QString ImgAnalysisFiskel::saveAsSuffix() const
{
    return videoMode ? QStringLiteral(".mp4") : QStringLiteral(".jpg");
}

bool ImgAnalysisFiskel::isFileOpen() const
{
    return fileOpen;
}

const ReportFamily *ImgAnalysisFiskel::reportFamily() const
{
    return &FiskelReportFamily::table();
}

int ImgAnalysisFiskel::reportDevType() const
{
    return int(devType);
}

QSize ImgAnalysisFiskel::reportFrameSize() const
{
    return file.irSize;
}

void ImgAnalysisFiskel::fillReport(ReportData *data)
{
    data->humidity = fileInfo.humidity;
    data->ambientText = CU::TempconverC2FkToStrUint(file.ambientTempC(), tempUnit);
    data->thermalImage = irDisplayImage;
    data->visibleImage = visibleImage;
    data->reportPicture = createExportIrImg();
}
