// Obrano BMP reader and writer: every input is read for its fields
// and read whole, and the two reads must agree; whatever reads whole is
// written and read again.
#include "fuzzpadding.h"
#include "obranofile.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzView(data, size);
    for (const QByteArray &bytes : {input, paddedTo(input, ObranoFile::TailSize)}) {
        ObranoFile fields;
        QString fieldsMessage;
        const bool fieldsOk = ObranoFile::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields);
        if (fieldsOk) {
            FUZZ_CHECK(fields.temperatures.isEmpty());
            (void)fields.viewTransform();
        }
        ObranoFile file;
        QString message;
        const bool ok = ObranoFile::decode(bytes, &file, &message);
        FUZZ_CHECK(ok == fieldsOk);
        FUZZ_CHECK(message == fieldsMessage);
        if (!ok)
            continue;
        FUZZ_CHECK(fields.notes == file.notes && fields.qrText == file.qrText);
        FUZZ_CHECK(sameToolSlots(fields.toolSlots, file.toolSlots));
        FUZZ_CHECK(std::memcmp(&fields.transformValues, &file.transformValues, sizeof(file.transformValues)) == 0);
        FUZZ_CHECK(fields.shotTimeSeconds == file.shotTimeSeconds && fields.headerBytes == file.headerBytes);
        const QByteArray again = ObranoFile::encode(file, QByteArray("BM"));
        ObranoFile back;
        FUZZ_CHECK(ObranoFile::decode(again, &back));
        FUZZ_CHECK(back.raw == file.raw);
    }
    return 0;
}
