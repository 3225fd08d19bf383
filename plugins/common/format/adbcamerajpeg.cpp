#include "adbcamerajpeg.h"

#include "camerafileerror.h"
#include "endianarray.h"
#include "filerangereader.h"
#include "formatrules.h"

#include <QDebug>
#include <QJsonDocument>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>
#include <kivlog.h>

namespace {

// The bytes of a whole photo held in memory.
class MemorySource
{
public:
    explicit MemorySource(const QByteArray &bytes) : m_bytes(bytes) {}
    qint64 size() const { return m_bytes.size(); }
    bool be32(qint64 pos, qint32 *value) const
    {
        *value = qFromBigEndian<qint32>(m_bytes.constData() + pos);
        return true;
    }

private:
    const QByteArray &m_bytes;
};

// The byte ranges of a photo read from its file as they are asked for. Small
// ranges are served from windows of a few kilobytes, each one read: the
// chain's fields, the JSON text and the shot time lie close together.
class FileSource
{
public:
    static constexpr qint64 WindowSize = 4096;

    explicit FileSource(FileRangeReader &file) : m_file(file) {}
    qint64 size() const { return m_file.size(); }

    // n bytes at pos (inside the file) into out.
    bool bytes(qint64 pos, qint64 n, char *out) const
    {
        for (const Window &w : m_windows) {
            if (pos >= w.start && pos + n <= w.start + w.bytes.size()) {
                std::memcpy(out, w.bytes.constData() + (pos - w.start), size_t(n));
                return true;
            }
        }
        if (n > WindowSize)
            return m_file.read(pos, n, out);
        if (!window(pos, std::min(m_file.size(), pos + WindowSize)) || m_windows.back().bytes.size() < n)
            return false;
        std::memcpy(out, m_windows.back().bytes.constData(), size_t(n));
        return true;
    }
    bool be32(qint64 pos, qint32 *value) const
    {
        char b[4];
        if (!bytes(pos, 4, b))
            return false;
        *value = qFromBigEndian<qint32>(b);
        return true;
    }
    // Reads [start, end) as a window.
    bool window(qint64 start, qint64 end) const
    {
        Window w;
        w.start = start;
        if (!m_file.read(start, int(end - start), &w.bytes))
            return false;
        m_windows.push_back(w);
        return true;
    }

private:
    struct Window
    {
        qint64 start = 0;
        QByteArray bytes;
    };
    FileRangeReader &m_file;
    mutable std::vector<Window> m_windows;
};

// Walks the chain of blocks: each read is checked against the file's size.
template <typename Source>
class BlockChain
{
public:
    BlockChain(const Source &source, qint64 start) : m_source(source), m_pos(start) {}

    // The next block's length, or -1 when the length field or the block
    // does not fit the file (or the length is negative and not allowed), or
    // the length field could not be read (readFailed() then tells).
    qint64 nextLength(bool negativeIsZero)
    {
        if (m_pos < 0 || m_pos + 4 > m_source.size())
            return -1;
        qint32 field = 0;
        if (!m_source.be32(m_pos, &field)) {
            m_readFailed = true;
            return -1;
        }
        qint64 length = field;
        if (length < 0) {
            if (!negativeIsZero)
                return -1;
            length = 0;
        }
        if (length > m_source.size() - m_pos - 4)
            return -1;
        m_data = m_pos + 4;
        m_pos = m_data + length;
        return length;
    }
    // Position of the data of the block nextLength() last accepted.
    qint64 data() const { return m_data; }
    bool readFailed() const { return m_readFailed; }

private:
    const Source &m_source;
    qint64 m_pos;
    qint64 m_data = 0;
    bool m_readFailed = false;
};

using camerafile::fail;

// The tools and remark of block 6's JSON text.
void takeJson(const QByteArray &text, AdbCameraJpeg *f)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (doc.isObject()) {
        f->hasJson = true;
        f->json = doc.object();
        const QJsonValue state = f->json.value(QLatin1String("toolState"));
        if (state.isString())
            f->tools = AdbCameraJpeg::parseToolState(state.toString());
    }
}

// The chain up to the temperature block: false when it does not lead to
// a block of exactly its length.
template <typename Source>
bool reachTemperatures(BlockChain<Source> &chain)
{
    if (chain.nextLength(false) < 0 || chain.nextLength(true) < 0
        || chain.nextLength(false) != AdbCameraJpeg::TempBlockLength) {
        if (!chain.readFailed())
            qCDebug(KivLog::format) << "read temp failed";
        return false;
    }
    return true;
}

} // namespace

bool AdbCameraJpeg::decode(const QByteArray &bytes, AdbCameraJpeg *out, QString *errorMessage)
{
    return decode(bytes, out, errorMessage, DecodeParts::Everything);
}

bool AdbCameraJpeg::decode(const QByteArray &bytes, AdbCameraJpeg *out, QString *errorMessage, DecodeParts parts)
{
    const qint64 size = bytes.size();
    if (size < ShotTimeFromEnd)
        return fail(errorMessage, CameraFileError::damaged());
    const char *end = bytes.constData() + size;
    const qint64 offset = qFromBigEndian<qint32>(end - 4);

    const MemorySource source(bytes);
    BlockChain<MemorySource> chain(source, offset);
    if (!reachTemperatures(chain))
        return fail(errorMessage, CameraFileError::damaged());

    AdbCameraJpeg f;
    if (parts != DecodeParts::Fields) {
        const char *temps = bytes.constData() + chain.data() + TempHeadSize;
        f.temperatures = EndianArray::uninitialisedFloats(PixelCount);
        const EndianArray::Extremes extremes =
            EndianArray::fromBigEndian32WithExtremes(temps, PixelCount, 4, f.temperatures.data());
        f.maxTemp = extremes.maxTemp;
        f.minTemp = extremes.minTemp;
    }
    f.shotTimeMs = qFromBigEndian<qint64>(end - ShotTimeFromEnd);

    if (chain.nextLength(false) >= 0 && chain.nextLength(false) >= 0) {
        const qint64 jsonLength = chain.nextLength(false);
        if (jsonLength > 0)
            takeJson(QByteArray::fromRawData(bytes.constData() + chain.data(), int(jsonLength)), &f);
    }
    *out = f;
    return true;
}

bool AdbCameraJpeg::read(const QString &path, AdbCameraJpeg *out, QString *errorMessage)
{
    // The chain's fields, the temperatures and the JSON text are read on
    // their own, the temperatures straight into the frame (converted there).
    // The picture in front is not read, nor blocks 1, 2, 4 and 5 beyond the
    // small windows the chain's fields are read through.
    FileRangeReader file(path, ShotTimeFromEnd);
    if (!file.isOpen()) {
        // what cannot be read by ranges is refused (or read) whole
        QByteArray bytes;
        if (!FormatRules::readWholeFile(path, &bytes, errorMessage))
            return false;
        return decode(bytes, out, errorMessage);
    }
    return read(file, out, errorMessage);
}

bool AdbCameraJpeg::read(FileRangeReader &file, AdbCameraJpeg *out, QString *errorMessage, DecodeParts parts)
{
    if (!file.isOpen() || file.size() < ShotTimeFromEnd)
        return fail(errorMessage, CameraFileError::cannotRead());
    const qint64 size = file.size();
    const FileSource source(file);
    char tail[ShotTimeFromEnd];
    // the end of the file, where blocks 4 to 6 usually lie too
    if (!source.window(std::max<qint64>(0, size - FileSource::WindowSize), size)
        || !source.bytes(size - ShotTimeFromEnd, ShotTimeFromEnd, tail))
        return fail(errorMessage, CameraFileError::cannotRead());
    const char *end = tail + ShotTimeFromEnd;
    const qint64 offset = qFromBigEndian<qint32>(end - 4);

    BlockChain<FileSource> chain(source, offset);
    if (!reachTemperatures(chain))
        return fail(errorMessage, chain.readFailed() ? CameraFileError::cannotRead() : CameraFileError::damaged());

    AdbCameraJpeg f;
    if (parts != DecodeParts::Fields) {
        f.temperatures = EndianArray::uninitialisedFloats(PixelCount);
        float *temps = f.temperatures.data();
        if (!file.read(chain.data() + TempHeadSize, qint64(PixelCount) * 4, temps))
            return fail(errorMessage, CameraFileError::cannotRead());
        const EndianArray::Extremes extremes = EndianArray::fromBigEndian32WithExtremes(temps, PixelCount, 4, temps);
        f.maxTemp = extremes.maxTemp;
        f.minTemp = extremes.minTemp;
    }
    f.shotTimeMs = qFromBigEndian<qint64>(end - ShotTimeFromEnd);

    if (chain.nextLength(false) >= 0 && chain.nextLength(false) >= 0) {
        const qint64 jsonLength = chain.nextLength(false);
        if (jsonLength > 0) {
            QByteArray text(int(jsonLength), Qt::Uninitialized);
            if (!source.bytes(chain.data(), jsonLength, text.data()))
                return fail(errorMessage, CameraFileError::cannotRead());
            takeJson(text, &f);
        }
    }
    if (chain.readFailed())
        return fail(errorMessage, CameraFileError::cannotRead());
    *out = f;
    return true;
}

QVector<AdbCameraJpeg::Tool> AdbCameraJpeg::parseToolState(const QString &toolState)
{
    QVector<Tool> tools;
    const QStringList fields = toolState.split(QLatin1Char(','));
    for (int g = 0; g + 7 <= fields.size(); g += 7) {
        Tool tool;
        tool.kind = fields[g].trimmed();
        if (tool.kind == QLatin1String("S"))
            tool.kind = QStringLiteral("P");
        if (tool.kind != QLatin1String("P") && tool.kind != QLatin1String("L")
            && tool.kind != QLatin1String("R") && tool.kind != QLatin1String("C"))
            continue;
        tool.x1 = fields[g + 2].trimmed().toInt();
        tool.y1 = fields[g + 3].trimmed().toInt();
        tool.x2 = fields[g + 4].trimmed().toInt();
        tool.y2 = fields[g + 5].trimmed().toInt();
        const int number = fields[g + 6].trimmed().toInt();
        tool.number = (number < 0 || number > 10) ? 0 : number;
        tools.append(tool);
    }
    return tools;
}
