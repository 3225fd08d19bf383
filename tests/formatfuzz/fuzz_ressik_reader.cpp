// Ressik photo reader and writer: every input's fields are read; whatever
// decodes whole must read the same fields, encode and decode again.
#include "fuzzpadding.h"
#include "ressikfile.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzView(data, size);
    const bool whole = fuzzWholeRun(4096);
    for (const QByteArray &bytes : {input, paddedTo(input, 4062 + 320 * 240 * 8 + 8)}) {
        RessikFile fields;
        QString fieldsMessage;
        const bool fieldsOk = RessikFile::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields);
        if (fieldsOk) {
            FUZZ_CHECK(fields.temperatures.isEmpty());
            (void)fields.viewTransform();
        }
        if (!whole)
            continue;
        RessikFile file;
        QString message;
        const bool ok = RessikFile::decode(bytes, &file, &message);
        FUZZ_CHECK(ok == fieldsOk);
        FUZZ_CHECK(message == fieldsMessage);
        if (!ok)
            continue;
        FUZZ_CHECK(fields.notes == file.notes && fields.qrText == file.qrText);
        FUZZ_CHECK(sameToolSlots(fields.toolSlots, file.toolSlots));
        FUZZ_CHECK(std::memcmp(&fields.transformValues, &file.transformValues, sizeof(file.transformValues)) == 0);
        FUZZ_CHECK(fields.header.shotTimeMs() == file.header.shotTimeMs());
        const QByteArray again = RessikFile::encode(file, QByteArray("display"));
        RessikFile back;
        FUZZ_CHECK(RessikFile::decode(again, &back));
        FUZZ_CHECK(back.temperatures.size() == file.temperatures.size());
    }
    return 0;
}
