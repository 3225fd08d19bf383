// Fiskel video trailer reader and the rewrite's trailer encoder.
#include "fiskelfile.h"
#include "fuzzpadding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    FiskelVideoTrailer trailer;
    if (FiskelVideoTrailer::decode(input, &trailer)) {
        const QByteArray again = FiskelVideoTrailer::encode(trailer.notes, trailer.qrText, trailer.headerBytes);
        FUZZ_CHECK(again.size() == FiskelFile::TrailerSize);
        FiskelVideoTrailer back;
        FUZZ_CHECK(FiskelVideoTrailer::decode(again, &back));
        FUZZ_CHECK(back.headerBytes == trailer.headerBytes);
    }
    return 0;
}
