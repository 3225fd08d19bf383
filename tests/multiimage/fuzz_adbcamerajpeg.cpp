// The adb camera's photo reader: the chain of blocks and the "toolState" text.
#include "../formatfuzz/fuzzpadding.h"
#include "adbcamerajpeg.h"

#include <QtEndian>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    // As it is, and with a well-formed temperature block spliced in at the
    // place the first byte chooses, so that short inputs reach blocks 4-6.
    // The spliced file is built in one buffer kept from input to input: a
    // fresh megabyte for every input would cost more than decoding it.
    static QByteArray buffer;
    QByteArray spliced;
    if (!input.isEmpty()) {
        const int split = 1 + quint8(input[0]) % input.size();
        const int front = split - 1, back = input.size() - split;
        buffer.resize(front + 4 + AdbCameraJpeg::TempBlockLength + back);
        char *out = buffer.data();
        std::memcpy(out, input.constData() + 1, size_t(front));
        qToBigEndian<qint32>(AdbCameraJpeg::TempBlockLength, out + front);
        std::memset(out + front + 4, 0, size_t(AdbCameraJpeg::TempBlockLength));
        std::memcpy(out + front + 4 + AdbCameraJpeg::TempBlockLength, input.constData() + split, size_t(back));
        spliced = QByteArray::fromRawData(buffer.constData(), buffer.size());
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
