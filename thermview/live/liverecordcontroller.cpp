#include "liverecordcontroller.h"

#include <reportexporter.h>

#include "cf.h"
#include "cu.h"
#include "dialogprovider.h"
#include "fittedlabel.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "kivcatalogue.h"
#include "livealarmmarks.h"
#include "livevideotrailer.h"
#include "rtfunscale.h"
#include "rtstate.h"
#include "rtwait.h"
#include "temptoolrecords.h"
#include "usbcontrol.h"
#include "voiceplayer.h"
#include "vrecorderwidget.h"
#include "waitingbox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QTimer>

#include <cstring>
#include <kivlog.h>

namespace {

QString unitSuffix(int unit)
{
    switch (unit) {
    case TEMP_UNIT_F: return QStringLiteral("_1_0");
    case TEMP_UNIT_K: return QStringLiteral("_2_0");
    default: return QStringLiteral("_0_0");
    }
}

qint32 floatBits(float value)
{
    qint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The temperature the camera header's ambient field states for the model.
float headerTemperature(int devType, const RtState::MeasureParam &mp)
{
    return KivCatalogue::liveFacts(devType).headerStatesAmbient ? mp.PS_ambientTemp : mp.PS_reflectTemp;
}

} // namespace

LiveRecordController::LiveRecordController(const Parts &parts, QObject *parent)
    : QObject(parent), m_p(parts)
{
    // Scaled to its size on every step of the shrinking animation.
    m_preview = new FittedLabel(m_p.page);
    m_preview->hide();
}

// --- Photo -----------------------------------------------------------------

void LiveRecordController::delPhotoDataReady(bool photoSuccess)
{
    m_photoReady = true;
    m_photoSuccess = photoSuccess;
    qCDebug(KivLog::live) << "delPhotoDataReady" << photoSuccess << QTime::currentTime();
}

void LiveRecordController::displayViewfinder()
{
    m_preview->hide();
    m_p.lowSlider->setChecked(false);
    m_p.highSlider->setChecked(false);
    m_p.usb->startFrames();
}

void LiveRecordController::takePhoto()
{
    m_p.view->setOptModel(GraphicsView::NormalModel);
    const int devType = RtState::devType();
    if (!CU::isRtAnalysisDevType(devType))
        return;
    m_lastPhoto.clear();
    m_p.photoBtn->setEnabled(false);
    QPointer<QAbstractButton> button = m_p.photoBtn;
    KitClock::singleShot(1000, this, [button] {
        if (button)
            button->setEnabled(true);
    });

    m_photoSuccess = false;
    bool taken = false;
    {
        WaitingBox box(RtWait::coverWindow(m_p.page));
        m_photoReady = false;
        box.show();
        m_p.usb->pauseFrames();
        WaitingBox::sleep(200);
        emit sendPhotoSingle();
        // the camera's photo is awaited until it comes (never scaled)
        WaitingBox::waitForAnswer([this] { return m_photoReady; }, PhotoWaitMs);
        taken = m_photoSuccess && m_photoReady;
        if (taken)
            WaitingBox::sleep(200);
        box.close();
    }
    const QString failed = QCoreApplication::translate("RtAnalysis", "拍照失败!");
    if (!taken) {
        m_p.snack(failed);
        displayViewfinder();
        return;
    }

    m_p.lowSlider->setChecked(false);
    m_p.highSlider->setChecked(false);
    m_p.view->alarms().setHighFlag(false);
    m_p.view->alarms().setLowFlag(false);

    const QString folder = *CF::GRTE_folderPath() + QStringLiteral("/DCIM");
    LivePhotoInput input;
    QRect shown;
    const bool complete = gatherPhoto(devType, &input, &shown);
    QString error = failed;
    const QString path = LivePhotoWriter::freePath(folder, QDateTime::currentDateTime());
    const bool written = complete && QDir().mkpath(folder)
                         && LivePhotoWriter::write(path, input, QDateTime::currentDateTime(), &error);
    if (!written) {
        m_p.snack(error);
        displayViewfinder();
        return;
    }
    m_lastPhoto = path;
    startPreview(input.displayImage, shown);
    KitClock::singleShot(2000, this, [this] {
        displayViewfinder();
        m_p.snack(QCoreApplication::translate("RtAnalysis", "拍照成功，保存到相册路径下DCIM文件夹"));
    });
    emit addModifyFileDir(folder + QStringLiteral("/"));
}

bool LiveRecordController::gatherPhoto(int devType, LivePhotoInput *in, QRect *shownRect)
{
    in->devType = devType;
    in->irSize = CU::getKivIRSize(devType);
    const int n = in->irSize.width() * in->irSize.height();
    if (n <= 0)
        return false;

    // The picture as the view shows it, tools and labels included.
    QImage picture = m_p.view->getBgImg();
    const QRect source = m_p.view->mapFromScene(m_p.view->getSceneRect()).boundingRect();
    *shownRect = source;
    if (!picture.isNull())
        ReportExporter::drawViewItems(&picture, m_p.view);
    in->displayImage = picture;

    int visibleLength = 0;
    m_p.usb->photoVisibleJpeg(visibleLength, in->visibleJpeg);
    in->visibleLength = visibleLength;
    const TemperatureFrame temps = m_p.usb->temperatureBuffer();
    const QVector<quint16> raw = m_p.usb->photoRawBuffer();
    if (!temps || raw.size() < n)
        return false;
    in->temperatures = QVector<float>(temps.get(), temps.get() + n);
    in->raw = raw.mid(0, n);
    // The link pads short blocks to the frame; what counts is what the
    // camera really sent.
    in->deliveredTemperatures = m_p.usb->photoDeliveredTemperatures();
    in->deliveredRaw = m_p.usb->photoDeliveredRaw();
    in->alarmList = m_p.usb->photoAlarmList();

    AnalysisTrailer &t = in->trailer;
    t.notes.notes = m_p.notesBox->toPlainText();
    t.notes.fuseLeftOffset = m_p.usb->photoOffsetA();
    t.notes.fuseTopOffset = m_p.usb->photoOffsetB();

    const RtState::MenuState menu = RtState::menuState();
    quint32 marks = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (menu.markFlags & (1u << bit))
            marks |= 1u << (3 - bit);
    const RtState::ColorScaleState bar = m_p.funScale->scaleState();
    const RtState::ImageModeState mode = RtState::imageModeState();
    ParamBlock &p = t.params;
    p.setField(1, qint32(marks));
    p.setField(2, menu.imageMode);
    p.setField(3, bar.colorIndex);
    p.setField(4, bar.scaleIndex);
    p.setField(5, bar.scaleIndex);
    p.setFloatField(34, bar.seekMax);
    p.setFloatField(35, bar.seekMin);
    p.setFloatField(36, bar.frameMin);
    p.setFloatField(37, bar.frameMax);
    p.setField(38, menu.imageMode);
    const QRect pip = m_p.pipRect().adjusted(-4, -4, 4, 4);
    p.setField(39, pip.x());
    p.setField(40, pip.y());
    p.setField(41, pip.width());
    p.setField(42, pip.height());
    p.setField(43, floatBits(mode.fusionDistance));
    p.setField(44, floatBits(mode.fusionRatio));
    p.setField(45, mode.imgOffsetX);
    p.setField(46, mode.imgOffsetY);
    p.setField(47, floatBits(mode.imgScale));

    QList<SendTempToolInfo> tools;
    m_p.view->saveAllTempToolInfo(tools);
    for (int j = 0; j < TrailerLayout::ToolSlotCount && j < tools.size(); ++j) {
        const SendTempToolInfo &tool = tools.at(j);
        ToolSlot &slot = p.tools[size_t(j)];
        slot.name = tool.toolName;
        if (tool.toolName.startsWith(QLatin1Char('L')) && tool.polygon.size() >= 2) {
            const QRect r = QRectF(tool.polygon.at(0), tool.polygon.at(1)).toRect();
            slot.rect = {r.x(), r.y(), r.x() + r.width() - 1, r.y() + r.height() - 1};
        } else {
            const QRect r = tool.polygon.boundingRect().toRect();
            slot.rect = {r.x(), r.y(), r.width(), r.height()};
        }
        const QRect l = tool.labelRect.toRect();
        slot.labelRect = {l.x(), l.y(), l.width(), l.height()};
    }
    for (int j = 0; j < TrailerLayout::ToolSlotCount && j < m_p.diffList->count(); ++j) {
        QString text = m_p.diffList->item(j)->data(Qt::UserRole).toString();
        const int mark = text.indexOf(QStringLiteral("△"));
        if (mark >= 0)
            text.replace(mark, 1, QStringLiteral("&"));
        p.tools[size_t(j)].pairText = text;
    }

    const RtState::DevInfo &dev = RtState::devInfo();
    const RtState::MeasureParam &mp = RtState::measureParam();
    const int unit = m_p.unit();
    CameraHeader &h = t.header;
    h.versionText = dev.headerText1;
    h.headerText2 = dev.headerText2;
    h.deviceName = CU::getKivdevName(devType);
    h.emissivityText = QString::number(double(mp.PS_emissivity), 'g', 6);
    h.headerText6 = QString::number(double(mp.PS_targetDistance) * 100.0, 'g', 6);
    h.humidity = QString::number(mp.PS_humidity) + QStringLiteral("%RH");
    h.ambientTempText = CU::TempconverC2FkToStr(headerTemperature(devType, mp),
                                                sw_temp_units(unit))
                        + unitSuffix(unit);
    h.irSizeText = QStringLiteral("%1*%2").arg(in->irSize.width()).arg(in->irSize.height());
    in->voicePath = m_voicePath;
    return true;
}

void LiveRecordController::startPreview(const QImage &picture, const QRect &rect)
{
    m_preview->setGeometry(rect);
    m_preview->setPicture(picture);
    m_preview->raise();
    m_preview->show();
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
    }
    m_animation = new QPropertyAnimation(m_preview, "geometry", this);
    m_animation->setDuration(2000);
    m_animation->setStartValue(rect);
    m_animation->setEndValue(QRect(rect.x() + rect.width() * 7 / 10, rect.y() + rect.height() / 10,
                                   rect.width() / 5, rect.height() / 5));
    m_animation->setEasingCurve(QEasingCurve::OutBounce);
    m_animation->start();
}

// --- Voice note ------------------------------------------------------------

void LiveRecordController::delVoiceRecordComplete(const QString &voicePath)
{
    RtState::setVoicePath(voicePath);
    m_voicePath = voicePath;
    m_p.voicePlayer->setVoiceMeadia(voicePath);
    m_p.voicePlayer->setDisableThis(false);
}

void LiveRecordController::delVoiceRecordError(int errNum)
{
    QString text;
    switch (errNum) {
    case 1: text = QCoreApplication::translate("RtAnalysis", "文件占用"); break;
    case 2: text = QCoreApplication::translate("RtAnalysis", "录制格式不支持"); break;
    case 3: text = QCoreApplication::translate("RtAnalysis", "空间不足"); break;
    case 4: text = QCoreApplication::translate("RtAnalysis", "无录音设备"); break;
    default: return;
    }
    // safe-default: OK is its only button
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("RtAnalysis", "备注音频录制"), text, QMessageBox::Ok, m_p.page);
    DialogProvider::current()->execMessageBox(box);
}

// --- Video -----------------------------------------------------------------

void LiveRecordController::videoToggled(bool checked)
{
    if (!checked) {
        stopVideo();
        return;
    }
    m_p.view->setOptModel(GraphicsView::NormalModel);
    const int devType = RtState::devType();
    if (!CU::isRtAnalysisDevType(devType))
        return;
    m_p.view->scene()->clearSelection();
    if (m_recorder) {
        m_recorder->close();
        m_recorder = nullptr;
    }
    auto *recorder = new VRecorderWidget(m_p.centerWidget);
    const QRect area = m_p.centerWidget->geometry();
    recorder->move(area.left(), area.top() + area.height() - 1 - recorder->height());
    const QImage shown = m_p.view->getShowImg();
    const int width = shown.width() & ~1;
    const int height = shown.height() & ~1;
    const QString suffix = QLatin1String(KivCatalogue::liveFacts(devType).videoSuffix());
    if (width <= 0 || height <= 0 || !recorder->startRecord(width, height, suffix)) {
        // Nothing would ever be written: say so instead of pretending.
        recorder->close();
        QSignalBlocker block(m_p.videoBtn);
        m_p.videoBtn->setChecked(false);
        m_p.snack(QCoreApplication::translate("RtAnalysis", "录制失败"));
        return;
    }
    m_recorder = recorder;
    m_recordingWork.emplace();
    connect(recorder, &VRecorderWidget::stopping, this, &LiveRecordController::endVideoRec);
    if (m_p.feedRecorder)
        m_p.feedRecorder(recorder);
    recorder->show();
    m_p.recordTick->start(1000 / VRecorderWidget::frameRate());
}

void LiveRecordController::stopVideo()
{
    switch (finishRecorder()) {
    case Finished::Whole:
        m_p.snack(QCoreApplication::translate("RtAnalysis", "录制成功，保存到软件相册DCIM文件夹"));
        break;
    case Finished::Empty:
        m_p.snack(QCoreApplication::translate("RtAnalysis", "没有录到画面，未保存视频"));
        break;
    case Finished::Failed:
        m_p.snack(QCoreApplication::translate("RtAnalysis", "录制失败"));
        break;
    }
}

bool LiveRecordController::finishRecordingOnClose(QWidget *dialogParent)
{
    if (!m_recorder)
        return true;
    {
        QSignalBlocker block(m_p.videoBtn);
        m_p.videoBtn->setChecked(false);
    }
    if (finishRecorder() != Finished::Failed)
        return true;
    DialogProvider::critical(dialogParent, QCoreApplication::translate("RtAnalysis", "错误"),
                             QCoreApplication::translate("RtAnalysis", "录制失败"));
    return false;
}

LiveRecordController::Finished LiveRecordController::finishRecorder()
{
    m_p.recordTick->stop();
    Finished finished = Finished::Whole;
    if (m_recorder) {
        VRecorderWidget *recorder = m_recorder;
        disconnect(recorder, nullptr, this, nullptr);
        if (m_p.page)
            disconnect(m_p.page, nullptr, recorder, nullptr);
        const int devType = RtState::devType();
        const RtState::DevInfo &dev = RtState::devInfo();
        const RtState::MeasureParam &mp = RtState::measureParam();
        const RtState::NoteState &note = RtState::noteState();
        const sw_temp_units unit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
        LiveVideoTrailerInput in;
        in.devType = devType;
        in.notes = note.notes;
        in.qrText = note.qrCode;
        in.voicePath = note.voicePath;
        in.header.versionText = dev.headerText1;
        in.header.headerText2 = dev.headerText2;
        in.header.deviceName = CU::getKivdevName(devType);
        in.header.emissivityText = QString::number(double(mp.PS_emissivity), 'g', 6);
        in.header.headerText6 = QString::number(double(mp.PS_targetDistance), 'g', 6);
        in.header.humidity = QString::number(mp.PS_humidity);
        in.header.ambientTempText =
            CU::TempconverC2FkToStr(headerTemperature(devType, mp), unit)
            + unitSuffix(unit);
        in.header.irSizeText = CU::getKivIRSizeStr(devType);
        if (!recorder->appendVideoTrailer(in))
            finished = recorder->recordedNothing() ? Finished::Empty : Finished::Failed;
        recorder->close();
        m_recorder = nullptr;
    }
    m_recordingWork.reset();
    return finished;
}

void LiveRecordController::endVideoRec()
{
    // The time limit ends a recording exactly as the user's stop does: the
    // file gets its trailer, so that the analysis page can open it.
    {
        QSignalBlocker block(m_p.videoBtn);
        m_p.videoBtn->setChecked(false);
    }
    stopVideo();
}
