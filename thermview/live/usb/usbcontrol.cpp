#include "usbcontrol.h"

#include "rtstate.h"
#include "usbringbuffer.h"
#include "usbthread.h"
#include "usbtransport.h"

#include "cu.h"
#include "kitclock.h"
#include "kivcatalogue.h"
#include "kivdevicetable.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <kivlog.h>

namespace {

// Identifiers of the bulk row of a type; false when the type has none.
bool bulkIdsForType(int type, UsbDeviceId &id)
{
    const KivDeviceTable table = KivDeviceTable::current();
    const KivDeviceRow *row = table.rowForType(type);
    if (!row || row->liveLink != KivLiveLink::UsbBulk || !table.hasVendor(row->vendor)
        || !CU::isRtAnalysisDevType(type)) {
        return false;
    }
    id.vendorId = table.vendorId(row->vendor);
    id.productId = row->productId;
    return true;
}

} // namespace

UsbControl::UsbControl(QObject *parent)
    : QObject(parent)
    , m_picture(640, 480, QImage::Format_RGB888)
    , m_ring(new UsbRingBuffer(UsbRingBuffer::DefaultCapacity))
{
    qRegisterMetaType<TemperatureFrame>("TemperatureFrame");
}

UsbControl::~UsbControl()
{
    closeDevice();
}

QVector<int> UsbControl::scanBulkDevices()
{
    QVector<int> types;
    const std::shared_ptr<UsbTransport> transport = UsbTransport::create();
    if (!transport) {
        return types;
    }
    const KivDeviceTable table = KivDeviceTable::current();
    for (const UsbDeviceId &id : transport->listDevices()) {
        const KivDeviceRow *row = table.rowForUsbIds(id.vendorId, id.productId);
        if (row && row->liveLink == KivLiveLink::UsbBulk && CU::isRtAnalysisDevType(row->devType)) {
            types.append(row->devType);
        }
    }
    return types;
}

bool UsbControl::openDevice(int type, int index)
{
    closeDevice();

    UsbDeviceId id;
    if (!bulkIdsForType(type, id)) {
        m_devType = -1;
        return false;
    }

    const QSize display = CU::getKivScreenProjectionDisplaySize(type);
    const QSize ir = CU::getKivIRSize(type);
    const qint64 pixels = qint64(ir.width()) * ir.height();
    if (display.isEmpty() || pixels <= 0 || pixels > UsbPacket::MaxTemperatures) {
        qCDebug(KivLog::usb) << "no usable frame size for live type" << type;
        m_devType = -1;
        return false;
    }
    m_picture = QImage(display, QImage::Format_RGB888);
    m_pixelCount = qint32(pixels);
    m_irSize = ir;
    m_plainFrameLength = (qint64(display.width()) * display.height() + 9) * 3;

    UsbPacketParser::FrameGeometry geometry;
    geometry.devType = type;
    geometry.pictureSize = display;
    geometry.pixelCount = m_pixelCount;
    geometry.i420 = KivCatalogue::liveFacts(type).i420Pictures;
    m_parser.setGeometry(geometry);

    std::shared_ptr<UsbTransport> transport = UsbTransport::create();
    if (!transport) {
        m_devType = -1;
        return false;
    }
    auto *reader = new UsbThread(transport, m_ring.get(), this);
    if (!transport->open(id.vendorId, id.productId, index)) {
        // Nothing of this attempt stays behind, so a later hot-plug or click
        // can connect again.
        delete reader;
        m_devType = -1;
        return false;
    }

    m_reader = reader;
    ++m_linkGeneration;
    m_reader->setRetryMode(false);
    m_reader->setRetryCount(0);
    clearLinkState();

    connect(m_reader, &UsbThread::readyRead, this, &UsbControl::delRevDataSlot);
    connect(m_reader, &UsbThread::disRtConnect, this, &UsbControl::disRtConnect);
    connect(m_reader, &UsbThread::tryConnect, this, &UsbControl::delTryAgin);

    m_devType = type;
    m_reader->start(QThread::InheritPriority);
    return true;
}

void UsbControl::closeDevice()
{
    if (!m_reader) {
        return;
    }
    m_devType = -1;
    ++m_linkGeneration;
    UsbThread *reader = m_reader;
    m_reader = nullptr;
    reader->blockSignals(true);
    reader->setRetryMode(false);
    reader->setRetryCount(3);
    reader->requestStop();
    reader->wait();
    // Release the interface and close the device now, so the camera can be
    // opened again at once; the thread object itself goes later.
    reader->transport()->close();
    reader->deleteLater();
}

void UsbControl::disconnectReader()
{
    if (m_reader) {
        disconnect(m_reader, &UsbThread::readyRead, this, &UsbControl::delRevDataSlot);
    }
}

bool UsbControl::isReaderStopped() const
{
    return !m_reader || m_reader->isStopping();
}

void UsbControl::clearLinkState()
{
    m_ring->clear();
    m_discard = false;
    m_pause = false;
}

void UsbControl::resetReceiveRing()
{
    clearLinkState();
}

bool UsbControl::startFrames()
{
    m_discard = false;
    m_pause = false;
    if (!m_reader) {
        return false;
    }
    m_reader->setRetryMode(true);
    return writeCommand(UsbCommand::vFrame());
}

void UsbControl::pauseFrames()
{
    m_pause = true;
    if (m_reader) {
        m_reader->setRetryMode(false);
    }
}

void UsbControl::setRetryMode(bool on)
{
    if (m_reader) {
        m_reader->setRetryMode(on);
    }
}

bool UsbControl::sendInit()
{
    return writeCommand(UsbCommand::init());
}

bool UsbControl::sendMenuHide(int flag)
{
    if (!m_reader) {
        return false;
    }
    writeCommand(UsbCommand::menuHide(flag));
    return true;
}

bool UsbControl::sendControlStop()
{
    return writeCommand(UsbCommand::controlStop());
}

void UsbControl::sendShutter()
{
    writeCommand(UsbCommand::shutter());
}

void UsbControl::sendMenuFlag(Cmd::SysCmd cmd, uchar num)
{
    const QByteArray command = UsbCommand::menuFlag(cmd, num);
    if (!command.isEmpty()) {
        writeCommand(command);
    }
}

void UsbControl::sendMenuMarkFlag(uchar num, qint8 flag)
{
    writeCommand(UsbCommand::markTool(num, flag));
}

void UsbControl::sendParam(Cmd::ParamType type, const QString &value)
{
    writeCommand(UsbCommand::measParam(type, value));
}

void UsbControl::sendUnit(Cmd::UnitType type, int param)
{
    writeCommand(UsbCommand::measUnit(type, param));
}

void UsbControl::sendPipPos(const QRect &rect)
{
    writeCommand(UsbCommand::pipRectMove(rect));
}

void UsbControl::sendCScaleMaxMin(qint8 flag, float max, float min, bool enUp, bool enDown)
{
    Q_UNUSED(flag)
    writeCommand(UsbCommand::scaleUpdate(max, min, enUp, enDown));
}

void UsbControl::sendPhoto()
{
    writeCommand(UsbCommand::photoCap());
}

void UsbControl::sendHeartBack()
{
    writeCommand(UsbCommand::heartBack());
}

bool UsbControl::writeCommand(const QByteArray &command)
{
    if (!m_reader || m_reader->isStopping() || !m_reader->transport()
        || !m_reader->transport()->isOpen() || command.isEmpty()) {
        return false;
    }
    int transferred = 0;
    const int result = m_reader->transport()->bulkWrite(
        OutEndpoint, reinterpret_cast<const uchar *>(command.constData()), command.size(),
        &transferred, WriteTimeoutMs);
    return result == UsbTransport::Success && transferred > 0;
}

void UsbControl::photoVisibleJpeg(int &length, QByteArray &bytes) const
{
    length = m_visibleJpegLength;
    bytes = m_visibleJpeg;
}

QVector<quint16> UsbControl::photoRawBuffer() const
{
    if (m_raw.size() >= m_pixelCount) {
        return m_raw;
    }
    QVector<quint16> raw = m_raw;
    raw.resize(m_pixelCount);
    return raw;
}

void UsbControl::delTryAgin()
{
    clearLinkState();
    if (m_reader) {
        m_reader->setRetryMode(true);
        writeCommand(UsbCommand::vFrame());
    }
}

void UsbControl::delRevDataSlot()
{
    // A slot connected to one of the signals below may spin an event loop
    // (a waiting box), which can deliver the next readyRead in the middle of
    // a parse; that call only asks the running one to look again.
    if (m_parsing) {
        m_parseAgain = true;
        return;
    }
    m_parsing = true;
    do {
        m_parseAgain = false;
        if (m_discard) {
            // After a photo everything received is dropped until frames are
            // asked for again.
            m_ring->clear();
            continue;
        }
        m_parser.parse(*m_ring, *this);
    } while (m_parseAgain);
    m_parsing = false;
}

TemperatureFrame UsbControl::sharedFrame(const TempBuffer &buffer)
{
    return buffer ? TemperatureFrame(buffer, buffer->constData()) : TemperatureFrame();
}

void UsbControl::shareTemperatures(const TempBuffer &buffer)
{
    m_latestTemps = sharedFrame(buffer);
    emit sendTempData(m_latestTemps, m_irSize);
}

void UsbControl::imagePacket(UsbImageFrame &frame)
{
    m_picture = frame.picture;
    if (frame.temperatures) {
        shareTemperatures(frame.temperatures);
    }
    emit sendMinMaxCenterTemperature(frame.minTemp, frame.maxTemp, frame.centerTemp);
    emit sendImgToShow(m_picture);
    if (!m_pause) {
        requestNextFrame();
    }
}

void UsbControl::requestNextFrame()
{
    const int delayMs = KivCatalogue::liveFacts(m_devType).nextFrameDelayMs;
    if (delayMs > 0) {
        const quint32 generation = m_linkGeneration;
        KitClock::singleShot(delayMs, this, [this, generation] {
            if (generation == m_linkGeneration && m_reader && !m_reader->isStopping()) {
                writeCommand(UsbCommand::vFrame());
            }
        });
    } else {
        writeCommand(UsbCommand::vFrame());
    }
}

void UsbControl::photoPacket(UsbPhotoData &photo)
{
    m_discard = true;

    QBuffer jpeg(&photo.displayJpeg);
    jpeg.open(QIODevice::ReadOnly);
    QImageReader reader(&jpeg, "JPEG");
    emit sendImgToShow(reader.read());

    qCDebug(KivLog::usb) << "tempDataLen" << photo.tempDataLength;
    shareTemperatures(photo.temperatures);

    m_visibleJpeg = photo.visibleJpeg;
    m_visibleJpegLength = photo.visibleJpegLength;
    m_raw = photo.raw;
    m_photoTempCount = photo.tempDataLength > 0 ? photo.tempDataLength / 4 : 0;
    m_photoRawCount = photo.rawCount;
    m_photoOffsetA = photo.offsetA;
    m_photoOffsetB = photo.offsetB;
    m_alarmList = photo.alarmList;
    emit photoDataReady(true);
}

void UsbControl::photoFailed()
{
    emit photoDataReady(false);
}

void UsbControl::initPacket(const QByteArray &payload)
{
    RtState::storeInitRecord(payload, m_devType);
}

void UsbControl::acknowledgement(const QByteArray &name, bool ok)
{
    RtState::setCmdReply(QString::fromLatin1(name), ok);
}
