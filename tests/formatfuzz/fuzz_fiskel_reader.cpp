// Fiskel photo reader and writer.
#include "fiskelfile.h"
#include "fuzzpadding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    // The padded size is 4063 + 393216 + 8 = 397287 bytes.
    for (const QByteArray &bytes : {input, paddedTo(input, 4063 + 192 * 256 * 8 + 8)}) {
        FiskelFile file;
        if (!FiskelFile::decode(bytes, &file))
            continue;
        (void)file.tools();
        (void)file.ambientTempC();
        const QByteArray again = FiskelFile::encode(file, QByteArray("display"));
        FiskelFile back;
        FUZZ_CHECK(FiskelFile::decode(again, &back));
        // The two files are not compared byte by byte, since another display part is passed in;
        // the raw data must survive unchanged.
        FUZZ_CHECK(back.raw == file.raw);
    }
    return 0;
}
