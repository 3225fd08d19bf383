// The adb camera's photo read from its file by ranges (the chain's fields
// and the JSON text from small windows, the temperatures straight into the
// frame) against the same bytes decoded in memory: the same files accepted,
// the same messages, the same bits.
#include "../formatfuzz/fuzzpadding.h"
#include "adbcamerajpeg.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

namespace {

bool sameTools(const QVector<AdbCameraJpeg::Tool> &a, const QVector<AdbCameraJpeg::Tool> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].number != b[i].number || a[i].x1 != b[i].x1
            || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 || a[i].y2 != b[i].y2)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    const QByteArray input = fuzzInput(data, size);
    // As it is, and with a well-formed temperature block spliced in at the
    // place the first byte chooses (as the decoder's own target does), so
    // that short inputs reach blocks 4-6 and the windows around them.
    QByteArray spliced;
    if (!input.isEmpty()) {
        const int split = 1 + quint8(input[0]) % input.size();
        const int front = split - 1, back = input.size() - split;
        spliced.resize(front + 4 + AdbCameraJpeg::TempBlockLength + back);
        char *out = spliced.data();
        std::memcpy(out, input.constData() + 1, size_t(front));
        qToBigEndian<qint32>(AdbCameraJpeg::TempBlockLength, out + front);
        std::memset(out + front + 4, 0x41, size_t(AdbCameraJpeg::TempBlockLength));
        std::memcpy(out + front + 4 + AdbCameraJpeg::TempBlockLength, input.constData() + split, size_t(back));
    }
    for (const QByteArray &bytes : {input, spliced}) {
        {
            QFile file(path);
            FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            FUZZ_CHECK(file.write(bytes) == bytes.size());
        }
        AdbCameraJpeg fromFile, fromMemory;
        QString fileMessage, memoryMessage;
        const bool fileOk = AdbCameraJpeg::read(path, &fromFile, &fileMessage);
        const bool memoryOk = AdbCameraJpeg::decode(bytes, &fromMemory, &memoryMessage);
        FUZZ_CHECK(fileOk == memoryOk);
        FUZZ_CHECK(fileMessage == memoryMessage);
        if (!fileOk)
            continue;
        FUZZ_CHECK(fromFile.temperatures.size() == AdbCameraJpeg::PixelCount);
        FUZZ_CHECK(std::memcmp(fromFile.temperatures.constData(), fromMemory.temperatures.constData(),
                               sizeof(float) * AdbCameraJpeg::PixelCount) == 0);
        FUZZ_CHECK(std::memcmp(&fromFile.maxTemp, &fromMemory.maxTemp, 4) == 0);
        FUZZ_CHECK(std::memcmp(&fromFile.minTemp, &fromMemory.minTemp, 4) == 0);
        FUZZ_CHECK(fromFile.shotTimeMs == fromMemory.shotTimeMs);
        FUZZ_CHECK(fromFile.hasJson == fromMemory.hasJson);
        FUZZ_CHECK(fromFile.json == fromMemory.json);
        FUZZ_CHECK(sameTools(fromFile.tools, fromMemory.tools));
    }
    return 0;
}
