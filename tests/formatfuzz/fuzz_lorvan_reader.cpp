// Lorvan JSON-tail reader and writer.
#include "fuzzpadding.h"
#include "lorvanfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    for (const QByteArray &bytes : {input, paddedTo(input, 616 + 8 * 19200 + 3 * 76800)}) {
        LorvanFile file;
        if (!LorvanFile::decode(bytes, &file))
            continue;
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
