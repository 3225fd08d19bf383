// The end-of-file probe: model, layout size check and shot time of every
// family. Every input is probed as it is and as the end of a file long
// enough for every model's layout (fuzzpadding.h), so that a model named at
// its place always goes through the size check to a recognised file.
#include "fuzzpadding.h"
#include "trailerprobe.h"

#include <QBuffer>

namespace {

// the longest file any model needs, photo or video
int longestMinimum()
{
    qint64 longest = 0;
    for (int type = -1; type <= 11; ++type)
        longest = std::max({longest, TrailerProbe::minimumFileSize(type, false),
                            TrailerProbe::minimumFileSize(type, true)});
    return int(longest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int longest = longestMinimum();
    const QByteArray input = fuzzView(data, size);
    for (QByteArray bytes : {input, paddedTo(input, longest)}) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const TrailerProbe::Result photo = TrailerProbe::probe(buffer, TrailerProbe::AllSteps, false);
        const TrailerProbe::Result video = TrailerProbe::probe(buffer, TrailerProbe::ModelAtE73, true);
        FUZZ_CHECK(photo.status != TrailerProbe::Status::Recognised || photo.devType >= 0);
        FUZZ_CHECK(video.status != TrailerProbe::Status::Recognised || video.devType >= 0);
        if (bytes.size() >= longest) {
            // long enough for every layout: a model found is a whole file
            FUZZ_CHECK(photo.devType < 0 || photo.status == TrailerProbe::Status::Recognised);
            FUZZ_CHECK(video.devType < 0 || video.status == TrailerProbe::Status::Recognised);
        }
        for (int type = -1; type <= 11; ++type)
            (void)TrailerProbe::probeShotTime(buffer, type);
    }
    return 0;
}
