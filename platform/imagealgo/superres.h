#pragma once

#include "imagealgo_global.h"

#include <QByteArray>
#include <QString>

#include <opencv2/core.hpp>

#include <cstdint>
#include <array>
#include <vector>

// Four-times super-resolution by hashed, least-squares learned filters.
//
// Method
// Every low-resolution (LR) pixel is put into a class by the local structure
// of the picture's luma around it: the dominant gradient's angle, its
// strength and its coherence, taken from the structure tensor over the
// patch window. Each class holds one linear filter per output phase: the
// scale x scale high-resolution (HR) pixels that cover the LR pixel are
// each a weighted sum of the LR patch (patch x patch pixels centred on it,
// borders replicated). Red, green and blue are filtered alike with the
// class of the luma. Optionally, back-projection passes then pull the
// result towards consistency with the input: the HR estimate reduced by
// area averaging is compared with the LR picture and the difference,
// enlarged, is added back with a gain.
//
// The filters are learned offline (tools/srtrain) by least squares on
// generated pictures reduced with area averaging, so they invert exactly
// that reduction as well as a linear filter of that class can.
//
// Model files (both little-endian, both ending in the CRC-32 of all bytes
// before it, sizes exact):
//   parameter file: "KSRP", uint32 version (1), uint32 scale, uint32 patch
//     (odd), uint32 angleBins, uint32 strengthBins, uint32 coherenceBins,
//     float32 strength thresholds (strengthBins - 1, ascending), float32
//     coherence thresholds (coherenceBins - 1, ascending), uint32
//     back-projection passes, float32 back-projection gain, uint32 CRC-32.
//   model file: "KSRM", uint32 version (1), uint32 class count, uint32 taps
//     (patch x patch), uint32 phases (scale x scale), float32 weights
//     [class][tap][phase], uint32 CRC-32.
// The counts of the model file must agree with the parameter file.
namespace sr {

constexpr uint32_t FormatVersion = 1;
constexpr char ParamMagic[4] = {'K', 'S', 'R', 'P'};
constexpr char ModelMagic[4] = {'K', 'S', 'R', 'M'};

// Limits a file is checked against before anything is allocated.
constexpr uint32_t MaxPatch = 9;
constexpr uint32_t MaxAngleBins = 32;
constexpr uint32_t MaxStrengthBins = 8;
constexpr uint32_t MaxCoherenceBins = 8;
constexpr uint32_t MaxBackProjection = 8;

struct Params
{
    uint32_t scale = 4;
    uint32_t patch = 5;
    uint32_t angleBins = 8;
    uint32_t strengthBins = 3;
    uint32_t coherenceBins = 3;
    std::vector<float> strengthThresholds;  // strengthBins - 1, ascending
    std::vector<float> coherenceThresholds; // coherenceBins - 1, ascending
    uint32_t backProjection = 0;
    float backProjectionGain = 1.0f;

    int classCount() const { return int(angleBins * strengthBins * coherenceBins); }
    int taps() const { return int(patch * patch); }
    int phases() const { return int(scale * scale); }
};

// The CRC-32 (IEEE 802.3, reflected, as zlib) of data.
IMAGEALGO_EXPORT uint32_t crc32(const char *data, size_t size);

// Serialisation; the encoders are what the training tool writes.
IMAGEALGO_EXPORT QByteArray encodeParams(const Params &params);
IMAGEALGO_EXPORT QByteArray encodeModel(const Params &params, const std::vector<float> &weights);
// False with a message when the bytes are not a whole, valid file.
IMAGEALGO_EXPORT bool decodeParams(const QByteArray &bytes, Params *params, QString *error);
IMAGEALGO_EXPORT bool decodeModel(const QByteArray &bytes, const Params &params,
                                  std::vector<float> *weights, QString *error);

// Luma of an RGB CV_8UC3 picture, CV_32F, 0..255.
IMAGEALGO_EXPORT cv::Mat luma(const cv::Mat &rgb);

// The hash features of every pixel of a CV_32F luma picture (all CV_32F of
// its size): angle in [0, 1) of a half turn, strength (sqrt of the larger
// eigenvalue), coherence in [0, 1].
IMAGEALGO_EXPORT void hashFeatures(const cv::Mat &luma, uint32_t patch, cv::Mat *angle,
                                   cv::Mat *strength, cv::Mat *coherence);

// The class of every pixel (CV_16U) from its features.
IMAGEALGO_EXPORT cv::Mat classMap(const cv::Mat &luma, const Params &params);

// The four-times enlargement of an RGB CV_8UC3 picture: RGB CV_8UC3 of
// scale x the size. weights as decodeModel gives them.
IMAGEALGO_EXPORT cv::Mat enlarge(const cv::Mat &rgb, const Params &params,
                                 const std::vector<float> &weights);

// Buffers one enlargement needs, kept between calls so that a repeated
// enlargement of the same width touches no new memory (a first touch of
// fresh pages is what makes a first call slow). Without back-projection
// they hold a band of a few rows, not whole pictures.
struct Workspace
{
    cv::Mat floats, luma, gx, gy, gxx, gyy, gxy, angle, strength, coherence, classes;
    cv::Mat padded, paddedFloats;
    std::array<cv::Mat, 3> planes, bandPlanes;
    cv::Mat hr, lr, error, up; // only with back-projection
};

// enlarge() into out, an RGB CV_8UC3 picture of scale x the size that the
// caller provides (it may wrap memory of its own; it is never reallocated
// when its size and type fit), with work's buffers. Without back-projection
// the picture is enlarged in bands of rows and the filters' sums are
// rounded straight into out, with no float picture in between; the bytes
// are those of enlargeFiltered() rounded.
IMAGEALGO_EXPORT void enlargeInto(const cv::Mat &rgb, const Params &params,
                                  const std::vector<float> &weights, Workspace *work, cv::Mat &out);

// The enlarged picture as floats before back-projection and rounding
// (CV_32FC3); for the training tool's evaluation.
IMAGEALGO_EXPORT cv::Mat enlargeFiltered(const cv::Mat &rgb, const Params &params,
                                         const std::vector<float> &weights);

} // namespace sr
