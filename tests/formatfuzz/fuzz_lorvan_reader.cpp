// Lorvan JSON-tail reader and writer: every input is read for its
// fields and read whole, and the two reads must agree; whatever reads whole
// is written and read again.
// Besides as it is and padded in front, an input is read with the frame
// (temperatures, gray image and visible picture, all zeros) spliced in
// before its last 72 bytes, so that its front holds the JSON text and the
// parameter block and its end the tail.
#include "fuzzpadding.h"
#include "lorvanfile.h"

namespace {

int frameBytes()
{
    const QSize ir = LorvanFile::irSize(), vs = LorvanFile::visibleSize();
    return 8 * ir.width() * ir.height() + 3 * vs.width() * vs.height();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzView(data, size);
    static FuzzSplicer splicer(QByteArray(), frameBytes(), '\0');
    const QByteArray padded = paddedTo(input, LorvanFile::FixedSize + frameBytes());
    const QByteArray spliced = input.size() >= 72 ? splicer.splice(input, input.size() - 72) : QByteArray();
    for (const QByteArray &bytes : {input, padded, spliced}) {
        LorvanFile fields;
        QString fieldsMessage;
        const bool fieldsOk = LorvanFile::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields);
        if (fieldsOk)
            FUZZ_CHECK(fields.temperatures.isEmpty());
        LorvanFile file;
        QString message;
        const bool ok = LorvanFile::decode(bytes, &file, &message);
        FUZZ_CHECK(ok == fieldsOk);
        FUZZ_CHECK(message == fieldsMessage);
        if (!ok)
            continue;
        FUZZ_CHECK(fields.jsonText == file.jsonText && fields.json == file.json);
        FUZZ_CHECK(fields.shotTimeMs == file.shotTimeMs && fields.flags == file.flags);
        (void)file.visibleImage();
        QByteArray gray = file.gray;
        LorvanFile::repairGrayEdges(&gray, 240);
        const QByteArray again = LorvanFile::encode(file, QByteArray("display"));
        LorvanFile back;
        FUZZ_CHECK(LorvanFile::decode(again, &back));
        FUZZ_CHECK(back.jsonText == file.jsonText);
    }
    return 0;
}
