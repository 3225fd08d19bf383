// Obrano BMP reader and writer.
#include "fuzzpadding.h"
#include "obranofile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    for (const QByteArray &bytes : {input, paddedTo(input, ObranoFile::TailSize)}) {
        ObranoFile file;
        if (!ObranoFile::decode(bytes, &file))
            continue;
        const QByteArray again = ObranoFile::encode(file, QByteArray("BM"));
        ObranoFile back;
        FUZZ_CHECK(ObranoFile::decode(again, &back));
        FUZZ_CHECK(back.raw == file.raw);
    }
    return 0;
}
