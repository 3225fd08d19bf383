// Ressik photo reader and writer: every input is read for its fields and
// read whole, and the two reads must agree; whatever reads whole is written
// and read again.
#include "fuzzpadding.h"
#include "kivcatalogue.h"
#include "ressikfile.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzView(data, size);
    // the larger of the two models' photos (the frame size by the catalogue)
    static const QSize ir = KivCatalogue::irSize(0);
    for (const QByteArray &bytes : {input, paddedTo(input, 4062 + ir.width() * ir.height() * 8 + 8)}) {
        RessikFile fields;
        QString fieldsMessage;
        const bool fieldsOk = RessikFile::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields);
        if (fieldsOk) {
            FUZZ_CHECK(fields.temperatures.isEmpty());
            (void)fields.viewTransform();
        }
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
