#include "imganalysisfiskel.h"

#include "fiskelreportfamily.h"
#include "imageanalysisthreadfiskel.h"
#include "reportexporter.h"
#include "imagecomposer.h"
#include "superresolutionflow.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

#include <cf.h>
#include <cu.h>
#include <dialogprovider.h>
#include <funscale.h>
#include <funscalestate.h>
#include <graphicsview.h>
#include <kivcolormapprovider.h>
#include <playercontrol.h>
#include <showwidget.h>

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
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

QToolButton *addButton(QWidget *parent, QLayout *layout, const char *name, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    layout->addWidget(button);
    return button;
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
{
    worker = new ImageAnalysisThreadFiskel;
    adoptWorker(worker);
    buildForm();

    ToolPanelController::Parts parts;
    parts.view = view;
    parts.scaleBar = funscale;
    parts.toolList = toolList;
    parts.diffList = diffList;
    parts.statusLabel = statusLabel;
    parts.centreLabel = messC;
    parts.maxLabel = messMax;
    parts.minLabel = messMin;
    parts.record = &currentInfo;
    parts.dialogParent = this;
    panel = ToolPanelController::createWithUndo(PluginFamily::Fiskel, parts, findChild<QToolButton *>(QStringLiteral("returnM")),
                                                [this] { return loading; }, this, &undo);
    superFlow = new SuperResolutionFlow(view, superBtn, this, this);
    connectAll();
}

ImgAnalysisFiskel::~ImgAnalysisFiskel()
{
    // the view goes quiet first; the worker (started or not) is deleted here
    stopWorker(view);
    iaHandle.reset();
    alignFile.remove();
}

void ImgAnalysisFiskel::buildForm()
{
    auto *outer = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);

    auto *bar = new QHBoxLayout;
    left->addLayout(bar);
    addButton(this, bar, "saveM", tr("保存"));
    addButton(this, bar, "toSaveM", tr("另存为"));
    addButton(this, bar, "returnM", tr("撤销"))->setEnabled(false);
    addButton(this, bar, "recoverM", tr("恢复"));
    addButton(this, bar, "turnM", QStringLiteral("90°"));
    addButton(this, bar, "levelM", tr("翻转"));
    addButton(this, bar, "exportM", tr("报告"));
    addButton(this, bar, "excelM", tr("导出"));
    addButton(this, bar, "img3DBtn", QStringLiteral("3D"));
    superBtn = addButton(this, bar, "superBtn", tr("超分"));
    bar->addStretch();

    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    left->addWidget(stack, 1);

    auto *imgWidget = new QWidget;
    imgWidget->setObjectName(QStringLiteral("imgWidget"));
    auto *imgLayout = new QHBoxLayout(imgWidget);
    view = new GraphicsView(displaySize(), imgWidget);
    view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    imgLayout->addWidget(view, 1);
    funscale = new FunScale(imgWidget);
    funscale->setObjectName(QStringLiteral("funscale"));
    imgLayout->addWidget(funscale);
    stack->addWidget(imgWidget);

    auto *videoWidget = new QWidget;
    videoWidget->setObjectName(QStringLiteral("videoWidget"));
    auto *videoLayout = new QVBoxLayout(videoWidget);
    displayWidget = new ShowWidget(videoWidget);
    displayWidget->setObjectName(QStringLiteral("displayWidget"));
    videoLayout->addWidget(displayWidget, 1);
    videoControl = new PlayerControl(videoWidget);
    videoControl->setObjectName(QStringLiteral("videoControl"));
    videoLayout->addWidget(videoControl);
    stack->addWidget(videoWidget);

    statusLabel = new QLabel(this);
    statusLabel->setFixedHeight(30);
    left->addWidget(statusLabel);

    auto *side = new QVBoxLayout;
    outer->addLayout(side);
    auto *readouts = new QHBoxLayout;
    side->addLayout(readouts);
    messMax = new QLabel(this);
    messMax->setObjectName(QStringLiteral("messMax"));
    messMin = new QLabel(this);
    messMin->setObjectName(QStringLiteral("messMin"));
    messC = new QLabel(this);
    messC->setObjectName(QStringLiteral("messC"));
    readouts->addWidget(messMax);
    readouts->addWidget(messMin);
    readouts->addWidget(messC);
    auto *settings = new QHBoxLayout;
    side->addLayout(settings);
    settings->addWidget(new QLabel(tr("发射率"), this));
    emissivityV = new QDoubleSpinBox(this);
    emissivityV->setObjectName(QStringLiteral("emissivityV"));
    emissivityV->setRange(0.01, 1.0);
    emissivityV->setSingleStep(0.01);
    emissivityV->setDecimals(2);
    settings->addWidget(emissivityV);
    messFusionV = new QSpinBox(this);
    messFusionV->setObjectName(QStringLiteral("messFusionV"));
    messFusionV->setRange(0, 100);
    settings->addWidget(messFusionV);
    toolList = new QListWidget(this);
    toolList->setObjectName(QStringLiteral("tempToolListWidget"));
    side->addWidget(toolList, 1);
    diffList = new QListWidget(this);
    diffList->setObjectName(QStringLiteral("diffToolListWidget"));
    side->addWidget(diffList, 1);
}

void ImgAnalysisFiskel::connectAll()
{
    auto button = [this](const char *name) { return findChild<QToolButton *>(QLatin1String(name)); };
    connect(button("saveM"), &QToolButton::clicked, this, &ImgAnalysisFiskel::saveMClicked);
    connect(button("toSaveM"), &QToolButton::clicked, this, &ImgAnalysisFiskel::toSaveMClicked);
    connect(button("returnM"), &QToolButton::clicked, this, &ImgAnalysisFiskel::returnMClicked);
    connect(button("recoverM"), &QToolButton::clicked, this, &ImgAnalysisFiskel::recoverMClicked);
    connect(button("turnM"), &QToolButton::clicked, this, &ImgAnalysisFiskel::turnMClicked);
    connect(button("levelM"), &QToolButton::clicked, this, &ImgAnalysisFiskel::levelMClicked);
    connect(button("exportM"), &QToolButton::clicked, this, &ImgAnalysisFiskel::exportMClicked);
    connect(button("excelM"), &QToolButton::clicked, this, &ImgAnalysisFiskel::excelMClicked);
    connect(button("img3DBtn"), &QToolButton::clicked, this, &ImgAnalysisFiskel::img3dClicked);
    connect(superBtn, &QToolButton::clicked, this, &ImgAnalysisFiskel::on_superBtn_clicked);
    connect(emissivityV, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ImgAnalysisFiskel::messEmissivityValueUpdate);
    connect(messFusionV, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) { messFusionValueUpdate(value); });

    // rendering happens on request only
    connect(this, &ImgAnalysisFiskel::mainImageAnalysisUpdate, worker, &ImageAnalysisThreadFiskel::renderNow);
    connect(this, &ImgAnalysisFiskel::mainUpdateColorIndex, worker, &ImageAnalysisThreadFiskel::updateColorIndex);
    connect(this, &ImgAnalysisFiskel::mainUpdateColorIndex, worker, &ImageAnalysisThreadFiskel::renderNow);
    connect(this, &ImgAnalysisFiskel::mainUpdateEmissivity, worker, &ImageAnalysisThreadFiskel::updateEmissivity);
    connect(this, &ImgAnalysisFiskel::mainUpdateRotateMode, worker, &ImageAnalysisThreadFiskel::updateRotateMode);
    connect(funscale, &FunScale::changeCScaleMaxMin, worker, &ImageAnalysisThreadFiskel::changeSeekMaxMin);
    connect(worker, &ImageAnalysisThreadFiskel::updateIrImage, this, &ImgAnalysisFiskel::setImageDisplay);
    // shared frames: the view holds each one while it reads it
    connect(worker, &ImageAnalysisThreadFiskel::updateTempFrame, view, &GraphicsView::setTemperatureFrame);
    connect(this, &ImgAnalysisFiskel::sendDisplayImg, view, &GraphicsView::setBgImg);

    connect(view, &GraphicsView::pipRectPosChanged, this, &ImgAnalysisFiskel::pipGeoUpdate);
    connect(view, &GraphicsView::toSaveTempToolOpt, undo,
            [this](QString name, QPolygonF &polygon) { undo->recordToolMove(name, polygon); });
    connect(view, &GraphicsView::toSavePipOpt, undo, &UndoStack::recordPip);
    connect(view, &GraphicsView::clearToolSignal, panel, &ToolPanelController::delClearToolSignal);
    connect(view, &GraphicsView::updateComplexTempToolDatas, panel, &ToolPanelController::updateToolInfoWidget);
    connect(view, &GraphicsView::currentSelectTempTool, panel, &ToolPanelController::delCurrentSelectTempTool);
    connect(view, &GraphicsView::globalTempValueChanged, panel, &ToolPanelController::delGlobalTempValueChanged);
    connect(view, &GraphicsView::sendTemperature, worker, &ImageAnalysisThreadFiskel::temperatureCalculate);
    connect(view, &GraphicsView::allTemperatureCalculate, worker,
            &ImageAnalysisThreadFiskel::allTemperatureCalculate);
    connect(worker, &ImageAnalysisThreadFiskel::resultReady, view, &GraphicsView::delComputedResult);
    connect(worker, &ImageAnalysisThreadFiskel::allTempsReady, view, &GraphicsView::delAllTempsReady);

    connect(panel, &ToolPanelController::colorFocusRequested, this, &ImgAnalysisFiskel::mainMenuColorSetFocus);
    connect(panel, &ToolPanelController::scaleFocusRequested, this, &ImgAnalysisFiskel::mainMenuScaleSetFocus);
    connect(panel, &ToolPanelController::markFocusRequested, this, &ImgAnalysisFiskel::mainMenuMarkSetFocus);
    connect(panel, &ToolPanelController::rotateModeChanged, this, &ImgAnalysisFiskel::mainUpdateRotateMode);
    connect(undo, &UndoStack::colorIndexRestored, this, &ImgAnalysisFiskel::mainUpdateColorIndex);
    connect(undo, &UndoStack::transformRestored, this, &ImgAnalysisFiskel::mainUpdateRotateMode);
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
    connect(videoControl, &PlayerControl::sendImgToShow, displayWidget, &ShowWidget::showImg);
    connect(videoControl, &PlayerControl::endPlaySignal, this, &ImgAnalysisFiskel::delEndPlaySignal);
}

void ImgAnalysisFiskel::retranslate()
{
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
    const QString align = alignFile.create(AlignConfigFile::Fiskel, int(devType), file.imgLeftOffset,
                                           file.imgTopOffset);
    iaHandle.create(align);

    // the record of the file
    const int w = file.irSize.width();
    const int h = file.irSize.height();
    const auto mm = std::minmax_element(file.temperatures.cbegin(), file.temperatures.cend());
    const int maxAt = int(mm.second - file.temperatures.cbegin());
    const int minAt = int(mm.first - file.temperatures.cbegin());
    currentInfo.setEmissivity(file.emissivity);
    currentInfo.setMaxTemp(*mm.second);
    currentInfo.setMinTemp(*mm.first);
    currentInfo.setMaxPos(QPointF(maxAt % w, maxAt / w));
    currentInfo.setMinPos(QPointF(minAt % w, minAt / w));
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
    stack->setCurrentIndex(0);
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
    for (const char *name : {"turnM", "levelM", "exportM", "excelM", "recoverM", "returnM", "img3DBtn", "superBtn"})
        findChild<QToolButton *>(QLatin1String(name))->setEnabled(false);
    emissivityV->setEnabled(false);
    messFusionV->setEnabled(false);
    funscale->hide();
    videoControl->setVideoFile(filePath);
    videoControl->show();
    stack->setCurrentIndex(1);
}

void ImgAnalysisFiskel::setBreviaryImg(const QImage &image)
{
    videoThumbnail = image;
    displayWidget->showImg(image);
}

void ImgAnalysisFiskel::delEndPlaySignal()
{
    if (stack->currentIndex() == 1)
        displayWidget->showImg(videoThumbnail);
}

void ImgAnalysisFiskel::setAnalySisState(const ImageInfoRecord &record)
{
    const ImageModelInfo &model = record.getImageModelInfo();
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), QRectF(model.pipRect));
    {
        const QSignalBlocker blockE(emissivityV);
        emissivityV->setValue(record.getEmissivity());
    }
    fusePercent = int(std::lround(model.fusionTransparency * 100.0f));
    {
        const QSignalBlocker blockF(messFusionV);
        messFusionV->setValue(fusePercent);
    }
    panel->scaleMenuSetFocous(record.getScaleMode());
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = record.getScaleMode();
    state.imgMinTemp = record.getMinTemp();
    state.imgMaxTemp = record.getMaxTemp();
    funscale->setUn(tempUnit);
    funscale->RecordColorScale(KivDevType(9), &state);
    funscale->displayColorMaxMin(record.getMaxTemp(), record.getMinTemp(), qint8(tempUnit));
    panel->colorMenuSetFocous(record.getColorIndex());
    funscale->displayColorScale(record.getColorIndex());
    panel->markMenuSetFocus(3, record.isShowValue());
    panel->markMenuSetFocus(2, record.isShowMin());
    panel->markMenuSetFocus(1, record.isShowMax());
    panel->markMenuSetFocus(0, record.isShowCenter());
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
    panel->restoreToolList(record.getToolList());
}

QString ImgAnalysisFiskel::imageModeName(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral("imageHot");
    case 1: return QStringLiteral("imageWhite");
    case 2: return QStringLiteral("imageFuse");
    case 3: return QStringLiteral("imagePip");
    default: return QString();
    }
}

void ImgAnalysisFiskel::setImageDisplay(QImage irImg)
{
    irDisplayImage = ImageComposer::fitToView(irImg, displaySize());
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
    panel->leaveDrawing(false);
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
    if (mode >= 0 && mode <= 3)
        emit mainMenuImageSetFocus(imageModeName(mode));
    currentInfo.setImageMode(mode);
}

void ImgAnalysisFiskel::changePipState(int mode)
{
    if (mode >= 0 && mode <= 2) {
        view->hidePip();
        messFusionV->setEnabled(false);
    } else if (mode == 3) {
        view->showPip();
        messFusionV->setEnabled(true);
    }
}

void ImgAnalysisFiskel::initPipState(int mode, const QRectF &frame)
{
    view->setPipRectF(frame);
    pipGeoUpdate(frame);
    changePipState(mode);
    if (mode != 3)
        view->hidePip();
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
    funscale->displayColorScale(colorIndex);
    emit mainUpdateColorIndex(colorIndex);
}

void ImgAnalysisFiskel::toolMenuClicked(int type)
{
    panel->toolMenuClicked(type);
}

void ImgAnalysisFiskel::markMenuClicked(int markType, bool isShow)
{
    panel->markMenuClicked(markType, isShow);
}

void ImgAnalysisFiskel::turnMClicked()
{
    leaveDrawing();
    panel->turnClicked();
}

void ImgAnalysisFiskel::levelMClicked()
{
    leaveDrawing();
    panel->levelClicked();
}

void ImgAnalysisFiskel::returnMClicked()
{
    leaveDrawing();
    undo->undo();
}

void ImgAnalysisFiskel::recoverMClicked()
{
    if (!fileOpen)
        return;
    leaveDrawing();
    loading = true;
    view->clearAllTempTool();
    currentInfo.setEmissivity(loadedInfo.getEmissivity());
    emit mainUpdateEmissivity(loadedInfo.getEmissivity());
    currentInfo.setScaleMode(loadedInfo.getScaleMode());
    currentInfo.setColorIndex(loadedInfo.getColorIndex());
    currentInfo.setMarkFlags(loadedInfo.getMarkFlags());
    currentInfo.setImageModelInfo(loadedInfo.getImageModelInfo());
    currentInfo.setToolList(loadedInfo.getToolList());
    setAnalySisState(loadedInfo);
    undo->clear();
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    view->initTransform(loadedTransform);
    emit mainUpdateRotateMode(loadedTransform);
    loading = false;
    emit mainImageAnalysisUpdate();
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
    static const char *const bars[] = {"colormap_whitehot", "colormap_redhot", "colormap_Iron",
                                       "colormap_blackhot", "colormap_RainBowHC", "colormap_Lava",
                                       "colormap_RainBow"};
    const QImage overlay = addColorBar(false);
    QImage canvas(295, 320, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    const int h = painter.fontMetrics().boundingRect(messMax->text()).height();
    const int index = currentInfo.getColorIndex();
    const QString bar = QStringLiteral(":/fiskelres/%1.png")
                            .arg(QLatin1String(index >= 0 && index <= 6 ? bars[index] : bars[2]));
    painter.drawImage(QRect(255, h + 10, 28, 300 - 2 * h), QImage(bar));
    painter.drawText(QRect(240, 0, 55, h + 10), Qt::AlignCenter, messMax->text());
    painter.drawText(QRect(240, 310 - h, 55, h + 10), Qt::AlignCenter, messMin->text());
    if (overlay.width() == 240) {
        painter.drawImage(0, 0, overlay);
    } else if (!overlay.isNull()) {
        const QImage fitted = overlay.scaled(240, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((240 - fitted.width()) / 2, (320 - fitted.height()) / 2, fitted);
    }
    return canvas;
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

    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    QStringList pairs;
    for (int i = 0; i < diffList->count(); ++i)
        pairs << diffList->item(i)->data(Qt::UserRole).toString();
    const ToolListRecord record = ToolListRecord::fromTools(tools.toVector(), pairs);
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        ToolSlot slot;
        slot.name = record.toolNames[size_t(i)];
        const QRectF r = record.toolRects[size_t(i)];
        if (!slot.name.isEmpty())
            slot.rect = {qint32(std::lround(r.x())), qint32(std::lround(r.y())), qint32(std::lround(r.width())),
                         qint32(std::lround(r.height()))};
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
    QByteArray displayJpeg;
    const FiskelFile out = fileToSave(useSuperImage, &displayJpeg);
    QString error;
    if (!FiskelFile::write(path, out, displayJpeg, &error)) {
        critical(tr("保存"), tr("保存失败") + QLatin1Char('!'));
        return false;
    }
    return true;
}

bool ImgAnalysisFiskel::saveVideoFile(const QString &path)
{
    QString error;
    if (!FiskelVideoTrailer::rewrite(filePath, path, fileInfo.notes, fileInfo.qrCode, &error)) {
        critical(tr("保存"), tr("保存失败") + QLatin1Char('!'));
        return false;
    }
    return true;
}

void ImgAnalysisFiskel::saveMClicked()
{
    leaveDrawing();
    if (!QFileInfo::exists(filePath)) {
        critical(tr("保存"), tr("文件不存在，保存失败") + QLatin1Char('!'));
        return;
    }
    const bool ok = videoMode ? saveVideoFile(filePath) : saveImgFile(filePath, false);
    if (ok)
        emit updateFileImg(objectName(), filePath);
}

void ImgAnalysisFiskel::toSaveMClicked()
{
    leaveDrawing();
    const QString name = CU::getDisplayKivdevName(int(devType));
    if (name.isEmpty())
        return;
    if (videoMode && !QFileInfo::exists(filePath)) {
        critical(tr("另存为"), tr("文件不存在，保存失败") + QLatin1Char('!'));
        return;
    }
    const QString caption = videoMode ? tr("另存为") : tr("保存文件");
    const QString filter = name + (videoMode ? QStringLiteral(" (*.mp4)") : QStringLiteral(" (*.jpg)"));
    const QString chosen = DialogProvider::current()->getSaveFileName(this, caption, filePath, filter);
    if (chosen.isEmpty())
        return;
    const bool ok = videoMode ? saveVideoFile(chosen) : saveImgFile(chosen, false);
    if (ok)
        emit updateToSaveFileDir(chosen.left(chosen.lastIndexOf(QLatin1Char('/')) + 1));
}

void ImgAnalysisFiskel::exportMClicked()
{
    if (!fileOpen)
        return;
    leaveDrawing();
    const ReportFamily &family = FiskelReportFamily::table();
    ReportExporter::exportReport(this, family, int(devType), &reportDir, [this, &family] {
        ReportData data;
        ReportExporter::fillCommon(&data, family, int(devType), file.irSize);
        data.fileName = openedFileName;
        data.shotTimeRaw = fileInfo.shotTimeRaw;
        data.centreText = messC->text();
        data.maxText = messMax->text();
        data.minText = messMin->text();
        data.emissivity = currentInfo.getEmissivity();
        data.qrCode = fileInfo.qrCode;
        data.notes = fileInfo.notes;
        data.humidity = fileInfo.humidity;
        data.ambientText = CU::TempconverC2FkToStrUint(file.ambientTempC(), tempUnit);
        data.thermalImage = irDisplayImage;
        data.visibleImage = visibleImage;
        data.reportPicture = createExportIrImg();
        data.tools = ReportExporter::listRows(toolList);
        data.differences = ReportExporter::listRows(diffList);
        return data;
    });
}

void ImgAnalysisFiskel::excelMClicked()
{
    if (!fileOpen)
        return;
    leaveDrawing();
    ReportExporter::exportCsv(this, FiskelReportFamily::table(), int(devType), &csvDir,
                              [this](QVector<float> *frame, QSize *size) {
                                  // a turn just made may still be on its way to the worker
                                  if (isWorkerRunning())
                                      QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
                                  const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
                                  *frame = frames.viewFrame;
                                  *size = frames.viewSize;
                                  return !frame->isEmpty();
                              });
}
