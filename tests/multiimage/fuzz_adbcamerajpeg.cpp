// The adb camera's photo reader: the chain of blocks and the "toolState" text.
#include "../formatfuzz/fuzzpadding.h"
#include "adbcamerajpeg.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    // As it is, and with a well-formed temperature block spliced in at the
    // place the first byte chooses, so that short inputs reach blocks 4-6.
    QByteArray spliced;
    if (!input.isEmpty()) {
        const int split = 1 + quint8(input[0]) % input.size();
        QByteArray length(4, '\0');
        qToBigEndian<qint32>(AdbCameraJpeg::TempBlockLength, length.data());
        spliced = input.mid(1, split - 1) + length + QByteArray(AdbCameraJpeg::TempBlockLength, '\0')
                  + input.mid(split);
    }
    for (const QByteArray &bytes : {input, spliced}) {
        AdbCameraJpeg photo;
        if (!AdbCameraJpeg::decode(bytes, &photo))
            continue;
        FUZZ_CHECK(photo.temperatures.size() == AdbCameraJpeg::PixelCount);
        for (const AdbCameraJpeg::Tool &tool : photo.tools)
            FUZZ_CHECK(tool.number >= 0 && tool.number <= 10);
    }
    (void)AdbCameraJpeg::parseToolState(QString::fromUtf8(input));
    return 0;
}
