// Fiskel video trailer reader and the rewrite's trailer encoder. Every
// input is read as it is and as the end of a video long enough for the
// trailer (fuzzpadding.h); whatever decodes is encoded and decoded again.
#include "fiskelfile.h"
#include "fuzzpadding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzView(data, size);
    for (const QByteArray &bytes : {input, paddedTo(input, FiskelFile::TrailerSize)}) {
        FiskelVideoTrailer trailer;
        if (!FiskelVideoTrailer::decode(bytes, &trailer))
            continue;
        const QByteArray again = FiskelVideoTrailer::encode(trailer.notes, trailer.qrText, trailer.headerBytes);
        FUZZ_CHECK(again.size() == FiskelFile::TrailerSize);
        FiskelVideoTrailer back;
        FUZZ_CHECK(FiskelVideoTrailer::decode(again, &back));
        FUZZ_CHECK(back.headerBytes == trailer.headerBytes);
    }
    return 0;
}
