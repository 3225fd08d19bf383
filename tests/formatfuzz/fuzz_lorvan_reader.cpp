// Lorvan JSON-tail reader and writer: every input's fields are read;
// whatever decodes whole must read the same fields, encode and decode again.
#include "fuzzpadding.h"
#include "lorvanfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzView(data, size);
    const bool whole = fuzzWholeRun(input, 2048);
    for (const QByteArray &bytes : {input, paddedTo(input, 616 + 8 * 19200 + 3 * 76800)}) {
        LorvanFile fields;
        QString fieldsMessage;
        const bool fieldsOk = LorvanFile::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields);
        if (fieldsOk)
            FUZZ_CHECK(fields.temperatures.isEmpty());
        if (!whole)
            continue;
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
