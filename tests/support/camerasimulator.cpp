/*
 * Plays a live camera for tests: a command the link writes arrives in commandWritten, which picks
 * a packet and hands it to answer to be queued for reading. The settings, the frame counter and
 * the command log share one mutex, so a test can change or read them while the link is running.
 * commandWritten copies what it needs under that lock and builds the packet after releasing it.
 * Pictures and temperatures are computed from the frame number and the sizes alone, so a test can
 * rebuild what frame k held and compare.
 */
#include "camerasimulator.h"

CameraSimulator::CameraSimulator(QSize displaySize, QSize irSize, bool i420)
    : m_displaySize(displaySize)
    , m_irSize(irSize)
    , m_i420(i420)
{
    m_photo.displayJpeg = UsbPacketBuilder::jpeg(64, 48, 0xff2040);
    // Both per-pixel arrays need width x height values of the infrared size, 76,800 for the
    // default 320 x 240.
    m_photo.temperatures = UsbPacketBuilder::temperatures(irSize.width() * irSize.height(), 7);
    m_photo.visibleJpeg = UsbPacketBuilder::jpeg(32, 24, 0x40ff20);
    m_photo.raw = QVector<quint16>(irSize.width() * irSize.height(), 0x1234);
    m_photo.offsetA = 11;
    m_photo.offsetB = -22;
}

void CameraSimulator::setWithTemperatures(bool with)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_withTemperatures = with;
}

void CameraSimulator::setInitRecord(const UsbPacketBuilder::InitRecord &record)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_initRecord = record;
}

void CameraSimulator::setAcknowledgeOk(bool ok)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_ackOk = ok;
}

void CameraSimulator::setPhoto(const UsbPacketBuilder::Photo &photo)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_photo = photo;
}

void CameraSimulator::setResponseDelay(int ms)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_delayMs = ms;
}

void CameraSimulator::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_silent = silent;
}

void CameraSimulator::setFrameLimit(int frames)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_frameLimit = frames;
}

void CameraSimulator::setFramesInTurn(int frames)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_framesInTurn = frames;
}

void CameraSimulator::setJunkPrefix(const QByteArray &junk)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_junk = junk;
}

void CameraSimulator::unplug()
{
    // Answers still queued go first; otherwise they would be read before the error.
    clearQueue();
    queueResult(ErrorNoDevice);
}

int CameraSimulator::framesSent() const
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    return m_framesSent;
}

int CameraSimulator::commandCount(const QByteArray &command) const
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    // Matches whole commands only: one with an extra line end counts as a different command.
    return int(m_commands.count(command));
}

QByteArray CameraSimulator::framePicture(int k) const
{
    if (m_i420) {
        // Brightness is one byte, so it wraps: frame 256 has 0 and frame 257 repeats frame 1.
        return UsbPacketBuilder::i420Picture(m_displaySize.width(), m_displaySize.height(),
                                             quint8(k), 128, 128);
    }
    return UsbPacketBuilder::rgbPicture(m_displaySize.width(), m_displaySize.height(), k);
}

QVector<float> CameraSimulator::frameTemperatures(int k) const
{
    return UsbPacketBuilder::temperatures(m_irSize.width() * m_irSize.height(), k);
}

QByteArray CameraSimulator::framePacket(int k) const
{
    bool withTemperatures;
    {
        // Callers must not hold m_configMutex here, since a std::mutex cannot be locked twice by
        // one thread.
        std::lock_guard<std::mutex> lock(m_configMutex);
        withTemperatures = m_withTemperatures;
    }
    return UsbPacketBuilder::imagePacket(framePicture(k), frameMax(k), frameMin(k),
                                         frameCenter(k),
                                         withTemperatures ? frameTemperatures(k) : QVector<float>());
}

void CameraSimulator::answer(const QByteArray &packet)
{
    QByteArray junk;
    int delay;
    {
        std::lock_guard<std::mutex> lock(m_configMutex);
        junk = m_junk;
        delay = m_delayMs;
    }
    queueChunk(junk + packet, delay);
}

void CameraSimulator::commandWritten(const QByteArray &command)
{
    UsbPacketBuilder::InitRecord record;
    UsbPacketBuilder::Photo photo;
    bool ackOk;
    int frame = 0;
    bool frameInTurn = false;
    {
        std::lock_guard<std::mutex> lock(m_configMutex);
        // Logged before the checks below, so commandCount includes commands that get no answer.
        m_commands.append(command);
        if (m_silent) {
            return;
        }
        if (command == "Kiv_cmdsys:vFrame") {
            // With a limit of 2, the third request returns here and the counter stays at 2. Frames
            // sent before the limit was set count against it too.
            if (m_frameLimit >= 0 && m_framesSent >= m_frameLimit) {
                return;
            }
            // Numbering starts at 1, which leaves 0 to mean "not a frame request" below.
            frame = ++m_framesSent;
            frameInTurn = m_framesInTurn > 0;
            if (frameInTurn) {
                --m_framesInTurn;
            }
        }
        record = m_initRecord;
        photo = m_photo;
        ackOk = m_ackOk;
    }

    if (frame > 0) {
        answer(framePacket(frame));
        if (frameInTurn) {
            waitUntilReadableTaken();
        }
        return;
    }
    if (command == "Kiv_cmdsys:init") {
        answer(UsbPacketBuilder::initPacket(record));
    } else if (command == "Kiv_cmdsys:PhotoCap") {
        answer(UsbPacketBuilder::photoPacket(photo));
    } else {
        // Named after the command: the text between the prefix's ":" and the
        // first "+" or line end; byte-coded commands by their 15-byte name.
        QByteArray name;
        if (command.startsWith("Kiv_cmdsys:")) {
            name = command.mid(11);
            const int plus = name.indexOf('+');
            if (plus >= 0) {
                name.truncate(plus);
            }
            name = name.trimmed();
        } else {
            // Takes bytes 7 to 21; a shorter command gives a shorter or empty name.
            name = command.mid(7, 15);
        }
        answer(UsbPacketBuilder::ackPacket(name, ackOk ? "ok" : "no"));
    }
    waitUntilReadableTaken();
}
