// Fuzz target for the super-resolution model files' readers, and for the
// enlarger run with whatever filters and parameters they accept.
//
// Input: byte 0 flags (bit 0: write the parameter part's correct CRC over
// its last four bytes, bit 1: the same for the model part, so mutations
// reach past the checksum), bytes 1-2 the parameter part's length (LE),
// then the parameter file's bytes and the model file's bytes.

#include <superres.h>

#include <QByteArray>

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>

namespace {

void fixCrc(QByteArray &bytes)
{
    if (bytes.size() < 4)
        return;
    const uint32_t crc = sr::crc32(bytes.constData(), size_t(bytes.size()) - 4);
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + i] = char((crc >> (8 * i)) & 0xFF);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int flags = data[0];
    const size_t paramLength = std::min(size - 3, size_t(data[1]) | size_t(data[2]) << 8);
    QByteArray params(reinterpret_cast<const char *>(data + 3), int(paramLength));
    QByteArray model(reinterpret_cast<const char *>(data + 3 + paramLength), int(size - 3 - paramLength));
    if (flags & 1)
        fixCrc(params);
    if (flags & 2)
        fixCrc(model);

    sr::Params p;
    std::vector<float> weights;
    QString error;
    if (!sr::decodeParams(params, &p, &error) || !sr::decodeModel(model, p, &weights, &error))
        return 0;
    // a small picture with structure, so several classes are met
    cv::Mat picture(6, 5, CV_8UC3);
    for (int y = 0; y < picture.rows; ++y)
        for (int x = 0; x < picture.cols; ++x)
            picture.at<cv::Vec3b>(y, x) = cv::Vec3b(uint8_t(40 * x), uint8_t(50 * y), uint8_t(x * y * 9));
    const cv::Mat big = sr::enlarge(picture, p, weights);
    if (big.cols != picture.cols * 4 || big.rows != picture.rows * 4 || big.type() != CV_8UC3)
        __builtin_trap();
    return 0;
}
