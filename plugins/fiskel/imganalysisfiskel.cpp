#include "imganalysisfiskel.h"

#include "ui_imganalysisfiskel.h"
#include "analysissaverecord.h"
#include "analysispicturearea.h"
#include "fiskelmenus.h"
#include "fiskelreportfamily.h"
#include "imageanalysisthreadfiskel.h"
#include "reportexporter.h"
#include "exportpictures.h"
#include "frame3drequest.h"
#include "imagecomposer.h"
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
    // the bar shows the record's extremes; the worker sends none
    policy.scaleBarShowsRecordExtremes = true;
    policy.workerExtremesToScaleBar = false;
    return policy;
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

    setUpToolPanel(FiskelWindowPolicy::tools(), FiskelWindowPolicy::undo(), view, statusLabel, &currentInfo, [this] {
        fuseAdjustClicked(false);
        fuseAdjustButton->setChecked(false);
    });
    superFlow = new SuperResolutionFlow(view, ui->superBtn, this, this);
    videoPane = new VideoPane({ui->stackedWidget, 1, ui->videoWidget, ui->displayWidget, ui->videoControl},
                              displaySize(), VideoPane::BarPlace::SurfaceFoot, this);
    connectAll();
    // the image modes, the picture-in-picture frame and the fusion value
    ImageModeSwitch::Parts modeParts(this, view, &currentInfo, panel, undo, &pipInnerRect);
    modeParts.percent = &fusePercent;
    modeParts.visible = &visibleImage;
    modeParts.handle = &iaHandle;
    modeParts.fusionBox = ui->messFusionV;
    // rendering happens on request only
    modeParts.requestRender = [this] { emit mainImageAnalysisUpdate(); };
    modes = new ImageModeSwitch(FiskelWindowPolicy::modes(), modeParts, this);
    arrangeToolLists();
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(ui->paramfiskel, ui->settingScrollArea);
}

ImgAnalysisFiskel::~ImgAnalysisFiskel()
{
    videoPane->stop();
    // the view goes quiet first; the worker (started or not) is deleted here
    stopWorker(view);
    iaHandle.reset();
    alignFile.remove();
    delete ui;
}

void ImgAnalysisFiskel::connectAll()
{
    connectCommon(worker);
    connect(fuseAdjustButton, &QPushButton::clicked, this, &ImgAnalysisFiskel::fuseAdjustClicked);
    connect(ui->markfiskelMenu, &MenuCentreFiskel::markSignal, this, &ImgAnalysisFiskel::markMenuClicked);
    connect(ui->imgModelfiskelMenu, &MenuImageFiskel::imageSignal, this, &ImgAnalysisFiskel::imgMenuClicked);
    connect(ui->otherfiskelMenu, &MenuAnalysisFiskel::colorSignal, this, &ImgAnalysisFiskel::colorMenuClicked);
    connect(ui->otherfiskelMenu, &MenuAnalysisFiskel::scaleSignal, this, &ImgAnalysisFiskel::scaleMenuClicked);
    connect(ui->toolfiskelMenu, &MenuToolFiskel::toolSignal, this, [this](uchar tool) { toolMenuClicked(tool); });
    connect(this, &ImgAnalysisFiskel::mainMenuImageSetFocus, ui->imgModelfiskelMenu,
            &MenuImageFiskel::mainMenuSetFocus);
    connect(this, &ImgAnalysisFiskel::mainMenuMarkSetFocus, ui->markfiskelMenu,
            [this](int markType, bool isShow) { ui->markfiskelMenu->mainMenuSetFocus(uint32_t(markType), isShow); });

    connectHeadButtons();
    connect(ui->vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
    connect(ui->messFusionV, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) { messFusionValueUpdate(value); });

    // rendering happens on request only
    connect(this, &ImgAnalysisFiskel::mainImageAnalysisUpdate, worker, &ImageAnalysisThreadFiskel::renderNow);
    connect(this, &ImgAnalysisFiskel::mainUpdateColorIndex, worker, &ImageAnalysisThreadFiskel::renderNow);
    connect(this, &ImgAnalysisFiskel::mainUpdateEmissivity, worker, &ImageAnalysisThreadFiskel::updateEmissivity);
    connect(worker, &ImageAnalysisThreadFiskel::updateIrImage, this, &ImgAnalysisFiskel::setImageDisplay);

    connect(view, &GraphicsView::pipRectPosChanged, this, &ImgAnalysisFiskel::pipGeoUpdate);

    connect(panel, &ToolPanelController::markFocusRequested, this, &ImgAnalysisFiskel::mainMenuMarkSetFocus);
    connect(undo, &UndoStack::renderRequested, this, &ImgAnalysisFiskel::mainImageAnalysisUpdate);

    connect(superFlow, &SuperResolutionFlow::superImageReady, this, &ImgAnalysisFiskel::sendShowSuperImg);
}

void ImgAnalysisFiskel::retranslate()
{
    exitDrawToolModel(false);
    // the form's pass sets the names; the values read from the file stay
    retranslateKeepingReadouts([this] { ui->retranslateUi(this); });
}

void ImgAnalysisFiskel::placeOverlays()
{
    // the player bar covers the lowest 48 pixels of the video itself
    videoPane->place();
    pictureArea->placeOverlays();
}

void ImgAnalysisFiskel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // a press on the video shows or hides the player bar
    videoPane->pressed(this, event->pos());
}

void ImgAnalysisFiskel::updateSettingToAanalysis()
{
    leaveDrawing();
    // readouts, tool rows and differences in the new unit
    tempUnit = refreshTempUnit();
    ui->messC->setText(CU::TempconverC2FkToStrUint(currentInfo.getCenterTemp(), tempUnit));
    ui->messMax->setText(CU::TempconverC2FkToStrUint(currentInfo.getMaxTemp(), tempUnit));
    ui->messMin->setText(CU::TempconverC2FkToStrUint(currentInfo.getMinTemp(), tempUnit));
    ui->funscale->displayColorMaxMin(currentInfo.getMaxTemp(), currentInfo.getMinTemp(), qint8(tempUnit));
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

    tempUnit = refreshTempUnit();
    resetView(devType);
    worker->updateRotateMode(loadedTransform);
    showLoadedFrame(currentInfo, worker);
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
    videoPane->play(filePath);
}

void ImgAnalysisFiskel::setAnalySisState(const ImageInfoRecord &record)
{
    const ImageModelInfo &model = record.getImageModelInfo();
    ui->vimgLabel->setImg(visibleImage);
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), QRectF(model.pipRect));
    showEmissivity(record.getEmissivity());
    fusePercent = int(std::lround(model.fusionTransparency * 100.0f));
    {
        const QSignalBlocker blockF(ui->messFusionV);
        ui->messFusionV->setValue(fusePercent);
    }
    // the files store no bar state: the bar spans the frame
    applyScaleState(record, scaleOfRecord(record), 9, true);
    applyPalette(record.getColorIndex());
    applyMarks(record);
    panel->restoreToolList(record.getToolList());
}

void ImgAnalysisFiskel::setImageDisplay(QImage irImg)
{
    irDisplayImage = ImageComposer::fitToView(irImg, displaySize());
    pictureArea->offerPicture(iaHandle.get(), irDisplayImage, visibleImage);
    modes->display(irImg);
}

void ImgAnalysisFiskel::messEmissivityValueUpdate(double value)
{
    currentInfo.setEmissivity(float(value));
    emit mainUpdateEmissivity(float(value));
    emit mainImageAnalysisUpdate();
}

void ImgAnalysisFiskel::colorMenuClicked(int colorIndex)
{
    AnalysisWindowBase::colorMenuClicked(colorIndex);
    ui->funscale->displayColorScale(colorIndex);
    emit mainUpdateColorIndex(colorIndex);
}

void ImgAnalysisFiskel::restoreFinished()
{
    emit mainImageAnalysisUpdate();
}

void ImgAnalysisFiskel::restoreSteps(WaitingBox *)
{
    dropTools();
    restorePause();

    // the worker gets the file's own emissivity: the box shows two decimals only
    restoreEmissivity(loadedInfo.getEmissivity());
    const ImageModelInfo &model = loadedInfo.getImageModelInfo();
    ui->messFusionV->setValue(int(std::lround(model.fusionTransparency * 100.0f)));
    restorePause();

    currentInfo.setImageModelInfo(model);
    imageMenuSetFocous(loadedInfo.getImageMode());
    initPipState(loadedInfo.getImageMode(), QRectF(model.pipRect));
    applyScaleState(loadedInfo, scaleOfRecord(loadedInfo), devType, false);
    currentInfo.setScaleMode(loadedInfo.getScaleMode());

    applyPalette(loadedInfo.getColorIndex());
    currentInfo.setColorIndex(loadedInfo.getColorIndex());

    currentInfo.setMarkFlags(loadedInfo.getMarkFlags());
    applyMarks(loadedInfo);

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
    Frame3DRequest::send(this, worker->temperatureFrame(), file.irSize, currentInfo.getColorIndex());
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
    out.setViewTransform(view->getTransform());
    // marks, image mode, palette, scale mode and frame, with the view's tools
    ImageInfoRecord record = currentInfo;
    record.setToolList(AnalysisSaveRecord::toolList(view, ui->diffToolListWidget));
    out.storeRecord(record);
    out.fuseValue = fusePercent;
    out.imgLeftOffset = imgLeftOffset;
    out.imgTopOffset = imgTopOffset;
    const bool superPicture = useSuperImage && !superFlow->superImage().isNull();
    *displayJpeg = AnalysisSaveRecord::jpegBytes(superPicture ? superFlow->superImage() : addColorBar(false), 95);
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
