#include "imganalysisobrano.h"

#include "cf.h"
#include "cu.h"
#include "dialogprovider.h"
#include "graphicsview.h"
#include "imageanalysisthreadobrano.h"
#include "analysissaverecord.h"
#include "imagecomposer.h"
#include "tempboxdelegate.h"
#include "temptoolname.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QSize DisplaySize(640, 480);

// This family's image modes in the composer's numbering.
int composerMode(int obranoMode)
{
    switch (obranoMode) {
    case 0:
        return ImageComposer::VisibleMode;
    case 2:
        return ImageComposer::FusionMode;
    case 3:
        return ImageComposer::PipMode;
    default:
        return ImageComposer::ThermalMode;
    }
}

AnalysisWindowBase::Policy obranoPolicy()
{
    AnalysisWindowBase::Policy p;
    p.resizeNudgeMs = 10;
    return p;
}

} // namespace

ImgAnalysisObrano::ImgAnalysisObrano(QWidget *parent)
    : AnalysisWindowBase(obranoPolicy(), parent)
{
    worker = new ImageAnalysisThreadObrano;
    adoptWorker(worker);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *host = new QWidget(this);
    host->setObjectName(QStringLiteral("widget"));
    auto *mainVLayout = new QVBoxLayout(host);
    mainVLayout->setObjectName(QStringLiteral("mainVLayout"));
    view = new GraphicsView(DisplaySize, host);
    view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    mainVLayout->addWidget(view);
    hintLabel = new QLabel(host);
    hintLabel->setFixedHeight(30);
    mainVLayout->addWidget(hintLabel);
    outer->addWidget(host, 1);

    // the side: readouts, the tool and difference lists, save and undo
    auto *side = new QWidget(this);
    side->setFixedWidth(280);
    auto *sideLayout = new QVBoxLayout(side);
    maxLabel = new QLabel(side);
    maxLabel->setObjectName(QStringLiteral("messMax"));
    minLabel = new QLabel(side);
    minLabel->setObjectName(QStringLiteral("messMin"));
    centreLabel = new QLabel(side);
    centreLabel->setObjectName(QStringLiteral("messC"));
    toolList = new QListWidget(side);
    toolList->setObjectName(QStringLiteral("tempToolListWidget"));
    diffList = new QListWidget(side);
    diffList->setObjectName(QStringLiteral("diffToolListWidget"));
    auto *buttons = new QHBoxLayout;
    saveButton = new QToolButton(side);
    saveButton->setObjectName(QStringLiteral("saveM"));
    saveButton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_S));
    returnButton = new QToolButton(side);
    returnButton->setObjectName(QStringLiteral("returnM"));
    returnButton->setEnabled(false);
    buttons->addWidget(saveButton);
    buttons->addWidget(returnButton);
    for (QWidget *w : std::initializer_list<QWidget *>{maxLabel, minLabel, centreLabel, toolList, diffList})
        sideLayout->addWidget(w);
    sideLayout->addLayout(buttons);
    outer->addWidget(side);
    for (QListWidget *list : {toolList, diffList}) {
        list->setViewMode(QListView::IconMode);
        list->setResizeMode(QListView::Adjust);
        list->setMovement(QListView::Static);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setItemDelegate(new TempBoxDelegate(this, QSize(250, 40)));
    }
    toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    diffList->setSelectionMode(QAbstractItemView::NoSelection);
    retranslate();

    ToolPanelController::Parts parts;
    parts.view = view;
    parts.toolList = toolList;
    parts.diffList = diffList;
    parts.statusLabel = hintLabel;
    parts.centreLabel = centreLabel;
    parts.maxLabel = maxLabel;
    parts.minLabel = minLabel;
    parts.record = &currentInfo;
    parts.dialogParent = this;
    // nothing is recorded while a file is loaded
    panel = ToolPanelController::createWithUndo(PluginFamily::Obrano, parts, returnButton,
                                                [this] { return loading; }, this, &undo);

    connect(saveButton, &QToolButton::clicked, this, &ImgAnalysisObrano::saveMClicked);
    connect(returnButton, &QToolButton::clicked, this, &ImgAnalysisObrano::returnMClicked);
    connect(view, &GraphicsView::clearToolSignal, panel, &ToolPanelController::delClearToolSignal);
    connect(view, &GraphicsView::updateComplexTempToolDatas, panel, &ToolPanelController::updateToolInfoWidget);
    connect(view, &GraphicsView::currentSelectTempTool, panel, &ToolPanelController::delCurrentSelectTempTool);
    connect(view, &GraphicsView::globalTempValueChanged, panel, &ToolPanelController::delGlobalTempValueChanged);
    connect(panel, &ToolPanelController::rotateModeChanged, this, &ImgAnalysisObrano::mainUpdateRotateMode);

    connect(view, &GraphicsView::sendTemperature, worker, &AnalysisWorkerBase::temperatureCalculate);
    connect(view, &GraphicsView::allTemperatureCalculate, worker, &AnalysisWorkerBase::allTemperatureCalculate);
    connect(worker, &AnalysisWorkerBase::resultReady, view, &GraphicsView::delComputedResult);
    connect(worker, &AnalysisWorkerBase::allTempsReady, view, &GraphicsView::delAllTempsReady);
    connect(worker, &AnalysisWorkerBase::updateTempFrame, view, &GraphicsView::setTemperatureFrame);
    connect(worker, &AnalysisWorkerBase::updateIrImage, this, &ImgAnalysisObrano::setImageDisplay);
    connect(renderTimer, &QTimer::timeout, worker, &AnalysisWorkerBase::ImageAnalysisUpdate);
    connect(this, &ImgAnalysisObrano::sendDisplayImg, view, &GraphicsView::setBgImg);
    connect(this, &ImgAnalysisObrano::mainUpdateColorIndex, worker, &AnalysisWorkerBase::updateColorIndex);
    connect(this, &ImgAnalysisObrano::mainUpdateTempUint, worker, &AnalysisWorkerBase::updateTempUint);
    connect(this, &ImgAnalysisObrano::mainUpdateRotateMode, worker, &AnalysisWorkerBase::updateRotateMode);
}

ImgAnalysisObrano::~ImgAnalysisObrano()
{
    stopWorker(view);
    iaHandle.reset();
    alignFile.remove();
}

void ImgAnalysisObrano::reportFailure(const QString &title, const QString &text)
{
    DialogProvider::critical(this, title, text);
}

bool ImgAnalysisObrano::loadImageAnalysis(QString path)
{
    if (!path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        reportFailure(tr("分析"), tr("分析失败") + QLatin1Char('!'));
        return false;
    }
    loading = true;
    const QString unitText = *CF::GRTE_UnitTemp();
    view->setTempUnitType(CU::TempuintStrToEnum(unitText));
    panel->setTempUnit(CU::TempuintStrToEnum(unitText));
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(KivDevType(2));
    worker->updateTempUint(CU::TempConversionStr2Int(unitText));

    QString error;
    if (!worker->readRadiometricData(path, &currentInfo, &visibleImage, &fileValues, &error)) {
        reportFailure(tr("分析"), error.isEmpty() ? tr("分析失败") + QLatin1Char('!') : error);
        return false;
    }
    filePath = path;
    fileInfo.notes = fileValues.notes;
    fileInfo.qrCode = fileValues.qrText;

    const QString align = alignFile.create(AlignConfigFile::Obrano, 2, fileValues.imgLeftOffset,
                                           fileValues.imgTopOffset);
    if (!align.isEmpty())
        iaHandle.create(align);

    view->initMaxMinCenter(currentInfo.getMaxPosX(), currentInfo.getMaxPosY(), currentInfo.getMinPosX(),
                           currentInfo.getMinPosY(), currentInfo.getCenterPosX(), currentInfo.getCenterPosY());
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);
    startWorker();
    imageMenuSetFocous(fileValues.imageMode);
    if (fileValues.imageMode == 3)
        pipInset = ImageComposer::insetFromFrame(QRectF(fileValues.pipRect));
    loadedInfo = currentInfo;
    currentInfo.setToolList(toolListFromSlots(fileValues.toolSlots));
    panel->restoreToolList(currentInfo.getToolList());
    returnButton->setEnabled(false);
    view->initTransform(fileValues.viewTransform());
    loading = false;
    return true;
}

void ImgAnalysisObrano::updateSettingToAanalysis()
{
    const QString unitText = *CF::GRTE_UnitTemp();
    view->setTempUnitType(CU::TempuintStrToEnum(unitText));
    panel->setTempUnit(CU::TempuintStrToEnum(unitText));
    emit mainUpdateTempUint(CU::TempConversionStr2Int(unitText));
}

QImage ImgAnalysisObrano::composeDisplay(const QImage &thermal) const
{
    ImageComposer::Input in;
    in.mode = composerMode(currentInfo.getImageMode());
    in.thermal = thermal;
    in.visible = visibleImage;
    in.handle = iaHandle.get();
    in.inset = pipInset;
    in.transparency = fusionValue;
    QImage picture = ImageComposer::compose(in, DisplaySize);
    if (picture.size() != DisplaySize && !picture.isNull()) {
        // the view always gets the display size: the picture centred on black
        QImage canvas(DisplaySize, QImage::Format_RGB888);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        painter.drawImage((DisplaySize.width() - picture.width()) / 2,
                          (DisplaySize.height() - picture.height()) / 2, picture);
        painter.end();
        picture = canvas;
    }
    return picture;
}

void ImgAnalysisObrano::setImageDisplay(QImage irImg)
{
    thermalImage = irImg;
    displayImage = composeDisplay(irImg);
    if (!displayImage.isNull())
        emit sendDisplayImg(displayImage);
}

void ImgAnalysisObrano::imageMenuSetFocous(int mode)
{
    currentInfo.setImageMode(mode);
    worker->requestRender();
}

bool ImgAnalysisObrano::saveImgFile(const QString &target)
{
    if (filePath.isEmpty())
        return false;
    ObranoFile out;
    QString error;
    // the camera header and the fields this window does not edit come from
    // the file as it is now
    if (!ObranoFile::read(filePath, &out, &error)) {
        reportFailure(tr("保存"), tr("保存失败!"));
        return false;
    }
    const ImageInfoRecord record = AnalysisSaveRecord::build(currentInfo, view, nullptr, diffList, pipInset,
                                                             fusionValue);
    out.toolSlots = slotsFromToolList(record.getToolList());
    const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
    out.temperatures = frames.temperatures;
    out.raw = frames.raw;
    out.colors = worker->colourValues();
    out.notes = fileInfo.notes;
    out.qrText = fileInfo.qrCode;
    out.emissivity = worker->emissivity();
    out.colorIndex = currentInfo.getColorIndex();
    out.scaleMode = currentInfo.getScaleMode();
    out.imageMode = currentInfo.getImageMode();
    out.showCenter = currentInfo.isShowCenter();
    out.showMax = currentInfo.isShowMax();
    out.showMin = currentInfo.isShowMin();

    QByteArray display;
    {
        QBuffer buffer(&display);
        buffer.open(QIODevice::WriteOnly);
        const QImage picture = displayImage.isNull() ? thermalImage : displayImage;
        picture.save(&buffer, "BMP");
    }
    if (!ObranoFile::write(target, out, display, &error)) {
        reportFailure(tr("保存"), tr("保存失败!"));
        return false;
    }
    return true;
}

void ImgAnalysisObrano::saveMClicked()
{
    view->setOptModel(GraphicsView::NormalModel);
    hintLabel->clear();
    if (!QFileInfo::exists(filePath)) {
        reportFailure(tr("保存"), tr("文件不存在，保存失败") + QLatin1Char('!'));
        return;
    }
    if (saveImgFile(filePath))
        emit updateFileImg(objectName(), filePath);
}

void ImgAnalysisObrano::toolMenuClicked(int type)
{
    panel->toolMenuClicked(type);
}

void ImgAnalysisObrano::colorMenuClicked(int colorIndex)
{
    panel->colorMenuClicked(colorIndex);
    emit mainUpdateColorIndex(colorIndex);
}

void ImgAnalysisObrano::scaleMenuClicked(int scaleIndex)
{
    panel->scaleMenuClicked(scaleIndex);
}

void ImgAnalysisObrano::returnMClicked()
{
    panel->leaveDrawing(false);
    undo->undo();
}

void ImgAnalysisObrano::recoverMClicked()
{
    panel->leaveDrawing(false);
    loading = true;
    view->clearAllTempTool();
    currentInfo = loadedInfo;
    panel->colorMenuSetFocous(loadedInfo.getColorIndex());
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    panel->restoreToolList(loadedInfo.getToolList());
    imageMenuSetFocous(loadedInfo.getImageMode());
    emit mainUpdateRotateMode(fileValues.viewTransform());
    view->initTransform(fileValues.viewTransform());
    undo->clear();
    returnButton->setEnabled(false);
    loading = false;
}

ToolListRecord ImgAnalysisObrano::toolListFromSlots(const std::array<ToolSlot, 6> &fileSlots)
{
    ToolListRecord list;
    QStringList pairs;
    for (const ToolSlot &slot : fileSlots) {
        if (!slot.name.isEmpty() && !slot.pairText.isEmpty()) {
            const QString pair = slot.name + TempToolName::kFileSeparator + slot.pairText;
            if (!pairs.contains(pair))
                pairs << pair;
        }
    }
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        const ToolSlot &slot = fileSlots[size_t(i)];
        list.toolNames[size_t(i)] = slot.name;
        list.toolRects[size_t(i)] = QRectF(slot.rect[0], slot.rect[1], slot.rect[2], slot.rect[3]);
        if (i < pairs.size())
            list.pairTexts[size_t(i)] = pairs.at(i);
    }
    return list;
}

std::array<ToolSlot, 6> ImgAnalysisObrano::slotsFromToolList(const ToolListRecord &tools)
{
    std::array<ToolSlot, 6> fileSlots;
    for (int i = 0; i < ToolListRecord::SlotCount && i < 6; ++i) {
        ToolSlot &slot = fileSlots[size_t(i)];
        slot.name = tools.toolNames[size_t(i)];
        const QRectF &r = tools.toolRects[size_t(i)];
        slot.rect = {{qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())}};
    }
    // each pair "A&B" goes to the partner field of A's slot
    for (const QString &pair : tools.pairTexts) {
        const QStringList names = pair.split(TempToolName::kFileSeparator);
        if (names.size() != 2)
            continue;
        for (ToolSlot &slot : fileSlots) {
            if (slot.name == names.at(0) && slot.pairText.isEmpty()) {
                slot.pairText = names.at(1);
                break;
            }
        }
    }
    return fileSlots;
}

void ImgAnalysisObrano::retranslate()
{
    saveButton->setText(tr("保存"));
    returnButton->setText(tr("撤销"));
}
