// The multi-image analysis file: any text is either refused or read into a
// record that writes back and reads again to the same content.
#include "../formatfuzz/fuzzpadding.h"
#include "mimganalysisdata.h"

#include <QJsonObject>

#ifdef FUZZ_LSAN_SUPPRESSIONS
// Qt 5.15's JSON parser leaks values replaced by duplicate keys: see the
// suppression file for why it is Qt's and how narrowly it is suppressed.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" FUZZ_LSAN_SUPPRESSIONS ":fast_unwind_on_malloc=0";
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    QJsonObject object;
    if (!MImgAnalysisData::parseText(input, &object))
        return 0;
    MImgAnalysisData analysis;
    analysis.read(object);
    MImgAnalysisData again;
    QJsonObject back;
    FUZZ_CHECK(MImgAnalysisData::parseText(analysis.toJsonText(), &back));
    again.read(back);
    FUZZ_CHECK(again.fileName() == analysis.fileName());
    FUZZ_CHECK(again.sortType() == analysis.sortType());
    FUZZ_CHECK(again.note() == analysis.note());
    FUZZ_CHECK(again.filePaths() == analysis.filePaths());
    return 0;
}
