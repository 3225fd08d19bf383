// The adb camera's photo reader: the chain of blocks and the "toolState"
// text. Every input is read for its fields and read whole, and the two
// reads must agree; the frame is a sixteenth as wide and high in this copy
// of the reader (kivmodelbasics.h), so whole reads run thousands a second.
#include "../formatfuzz/fuzzpadding.h"
#include "adbcamerajpeg.h"
#include "adbsplice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzView(data, size);
    // As it is, and with a well-formed temperature block spliced in.
    static AdbSplicer splicer('\0');
    const QByteArray spliced = splicer.splice(input);
    for (const QByteArray &bytes : {input, spliced}) {
        AdbCameraJpeg fields;
        QString fieldsMessage;
        const bool fieldsOk = AdbCameraJpeg::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields);
        if (fieldsOk) {
            FUZZ_CHECK(fields.temperatures.isEmpty());
            for (const AdbCameraJpeg::Tool &tool : fields.tools)
                FUZZ_CHECK(tool.number >= 0 && tool.number <= 10);
        }
        AdbCameraJpeg photo;
        QString message;
        const bool ok = AdbCameraJpeg::decode(bytes, &photo, &message);
        FUZZ_CHECK(ok == fieldsOk);
        FUZZ_CHECK(message == fieldsMessage);
        if (!ok)
            continue;
        FUZZ_CHECK(photo.temperatures.size() == AdbCameraJpeg::PixelCount);
        FUZZ_CHECK(photo.json == fields.json && photo.hasJson == fields.hasJson);
        FUZZ_CHECK(photo.shotTimeMs == fields.shotTimeMs && photo.tools.size() == fields.tools.size());
    }
    (void)AdbCameraJpeg::parseToolState(QString::fromUtf8(input));
    return 0;
}
