// The end-of-file probe: model, layout size check and shot time of every family.
#include "fuzzpadding.h"
#include "trailerprobe.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray input = fuzzInput(data, size);
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    const TrailerProbe::Result photo = TrailerProbe::probe(buffer, TrailerProbe::AllSteps, false);
    const TrailerProbe::Result video = TrailerProbe::probe(buffer, TrailerProbe::ModelAtE73, true);
    FUZZ_CHECK(photo.status != TrailerProbe::Status::Recognised || photo.devType >= 0);
    FUZZ_CHECK(video.status != TrailerProbe::Status::Recognised || video.devType >= 0);
    for (int type = -1; type <= 11; ++type)
        (void)TrailerProbe::probeShotTime(buffer, type);
    return 0;
}
