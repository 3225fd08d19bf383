#include "adbcamerajpeg.h"

#include "camerafileerror.h"
#include "endianarray.h"
#include "formatrules.h"

#include <QDebug>
#include <QJsonDocument>
#include <QStringList>
#include <QtEndian>

namespace {

// Walks the chain of blocks: each read is checked against the file's size.
class BlockChain
{
public:
    BlockChain(const QByteArray &bytes, qint64 start) : m_bytes(bytes), m_pos(start) {}

    // The next block's length, or -1 when the length field or the block
    // does not fit the file (or the length is negative and not allowed).
    qint64 nextLength(bool negativeIsZero)
    {
        if (m_pos < 0 || m_pos + 4 > m_bytes.size())
            return -1;
        qint64 length = qFromBigEndian<qint32>(m_bytes.constData() + m_pos);
        if (length < 0) {
            if (!negativeIsZero)
                return -1;
            length = 0;
        }
        if (length > m_bytes.size() - m_pos - 4)
            return -1;
        m_data = m_pos + 4;
        m_pos = m_data + length;
        return length;
    }
    // Start of the data of the block nextLength() last accepted.
    const char *data() const { return m_bytes.constData() + m_data; }

private:
    const QByteArray &m_bytes;
    qint64 m_pos;
    qint64 m_data = 0;
};

bool fail(QString *errorMessage, const QString &message)
{
    if (errorMessage)
        *errorMessage = message;
    return false;
}

} // namespace

bool AdbCameraJpeg::decode(const QByteArray &bytes, AdbCameraJpeg *out, QString *errorMessage)
{
    const qint64 size = bytes.size();
    if (size < ShotTimeFromEnd)
        return fail(errorMessage, CameraFileError::damaged());
    const char *end = bytes.constData() + size;
    const qint64 offset = qFromBigEndian<qint32>(end - 4);

    BlockChain chain(bytes, offset);
    if (chain.nextLength(false) < 0 || chain.nextLength(true) < 0
        || chain.nextLength(false) != TempBlockLength) {
        qDebug() << "read temp failed";
        return fail(errorMessage, CameraFileError::damaged());
    }

    AdbCameraJpeg f;
    const char *temps = chain.data() + TempHeadSize;
    f.temperatures = EndianArray::uninitialisedFloats(PixelCount);
    const EndianArray::Extremes extremes =
        EndianArray::fromBigEndian32WithExtremes(temps, PixelCount, 4, f.temperatures.data());
    f.maxTemp = extremes.maxTemp;
    f.minTemp = extremes.minTemp;
    f.shotTimeMs = qFromBigEndian<qint64>(end - ShotTimeFromEnd);

    if (chain.nextLength(false) >= 0 && chain.nextLength(false) >= 0) {
        const qint64 jsonLength = chain.nextLength(false);
        if (jsonLength > 0) {
            const QJsonDocument doc =
                QJsonDocument::fromJson(QByteArray::fromRawData(chain.data(), int(jsonLength)));
            if (doc.isObject()) {
                f.hasJson = true;
                f.json = doc.object();
                const QJsonValue state = f.json.value(QLatin1String("toolState"));
                if (state.isString())
                    f.tools = parseToolState(state.toString());
            }
        }
    }
    *out = f;
    return true;
}

bool AdbCameraJpeg::read(const QString &path, AdbCameraJpeg *out, QString *errorMessage)
{
    QByteArray bytes;
    if (!FormatRules::readWholeFile(path, &bytes, errorMessage))
        return false;
    return decode(bytes, out, errorMessage);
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
