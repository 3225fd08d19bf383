// The adb camera's photo read by ranges (the chain's fields and the JSON
// text from small windows, the temperatures straight into the frame)
// against the same bytes decoded whole: the same files accepted, the same
// messages, the same bits. The ranges are read from the bytes in memory,
// as the reader reads them from a file; every input's fields and its whole
// photo are compared (the frame is a sixteenth as wide and high in this
// copy of the reader, kivmodelbasics.h).
#include "../formatfuzz/fuzzpadding.h"
#include "adbcamerajpeg.h"
#include "adbsplice.h"
#include "filerangereader.h"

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

void compare(const QByteArray &bytes, DecodeParts parts)
{
    // what the range reader does not take (a file too short for its end)
    // the path's reader refuses or reads whole, as decode does
    FileRangeReader file(bytes, AdbCameraJpeg::ShotTimeFromEnd);
    if (!file.isOpen())
        return;
    AdbCameraJpeg fromFile, fromMemory;
    QString fileMessage, memoryMessage;
    const bool fileOk = AdbCameraJpeg::read(file, &fromFile, &fileMessage, parts);
    const bool memoryOk = AdbCameraJpeg::decode(bytes, &fromMemory, &memoryMessage, parts);
    FUZZ_CHECK(fileOk == memoryOk);
    FUZZ_CHECK(fileMessage == memoryMessage);
    if (!fileOk)
        return;
    FUZZ_CHECK(fromFile.temperatures.size() == fromMemory.temperatures.size());
    FUZZ_CHECK(std::memcmp(fromFile.temperatures.constData(), fromMemory.temperatures.constData(),
                           sizeof(float) * size_t(fromFile.temperatures.size())) == 0);
    FUZZ_CHECK(std::memcmp(&fromFile.maxTemp, &fromMemory.maxTemp, 4) == 0);
    FUZZ_CHECK(std::memcmp(&fromFile.minTemp, &fromMemory.minTemp, 4) == 0);
    FUZZ_CHECK(fromFile.shotTimeMs == fromMemory.shotTimeMs);
    FUZZ_CHECK(fromFile.hasJson == fromMemory.hasJson);
    FUZZ_CHECK(fromFile.json == fromMemory.json);
    FUZZ_CHECK(sameTools(fromFile.tools, fromMemory.tools));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzView(data, size);
    // As it is, and with a well-formed temperature block spliced in (as
    // the decoder's own target does), so that short inputs reach blocks 4-6
    // and the windows around them.
    static AdbSplicer splicer('\x41');
    const QByteArray spliced = splicer.splice(input);
    for (const QByteArray &bytes : {input, spliced}) {
        compare(bytes, DecodeParts::Fields);
        compare(bytes, DecodeParts::Everything);
    }
    return 0;
}
