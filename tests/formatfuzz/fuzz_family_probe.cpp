// The end-of-file verdict and the shot time of every family. Every input is
// probed under each ending as it is and as the end of a file long enough for
// every model's layout (fuzzpadding.h), so that the cut-file checks run over
// a whole body too.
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
        for (const char *name : {"x.jpg", "x.mp4", "x.avi", "x.bmp"}) {
            const TrailerProbe::Result verdict = TrailerProbe::probe(buffer, QLatin1String(name));
            // a model is given with the recognised verdict only
            FUZZ_CHECK((verdict.status == TrailerProbe::Status::Recognised) == (verdict.devType >= 0));
            FUZZ_CHECK(verdict.status != TrailerProbe::Status::Empty || bytes.isEmpty());
            // the lister's shorter look gives the same model
            FUZZ_CHECK(TrailerProbe::recognisedType(buffer, QLatin1String(name)) == verdict.devType);
        }
        for (int type = -1; type <= 11; ++type)
            (void)TrailerProbe::probeShotTime(buffer, type);
    }
    return 0;
}
