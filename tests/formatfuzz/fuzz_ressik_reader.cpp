// Ressik photo reader and writer: whatever decodes must encode and decode again.
#include "fuzzpadding.h"
#include "ressikfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    for (const QByteArray &bytes : {input, paddedTo(input, 4062 + 320 * 240 * 8 + 8)}) {
        RessikFile file;
        if (!RessikFile::decode(bytes, &file))
            continue;
        const QByteArray again = RessikFile::encode(file, QByteArray("display"));
        RessikFile back;
        FUZZ_CHECK(RessikFile::decode(again, &back));
        FUZZ_CHECK(back.temperatures.size() == file.temperatures.size());
    }
    return 0;
}
