#pragma once

#include <opencv2/core.hpp>

#include <cstdint>

// Generated pictures for learning and measuring the four-times enlarger:
// thermal-looking scenes (a smooth temperature field with objects, pipes,
// fins and hot spots, coloured through one of the camera palettes) and
// textured pictures (shapes, lines, gratings, checkers, noise and text).
// The same seed gives the same bytes. The training tool draws its pictures
// from seeds at TrainingSeedBase and above, the tests and the benchmark from
// seeds below it, so no measured picture was ever learned from.
namespace srscenes {

constexpr uint32_t TrainingSeedBase = 100000;

enum class Kind { Thermal, Textured };

// An RGB CV_8UC3 picture of width x height.
cv::Mat generate(Kind kind, uint32_t seed, int width = 960, int height = 1280);

// Picture i of a set: even i thermal, odd i textured.
cv::Mat setPicture(uint32_t seedBase, int i, int width = 960, int height = 1280);

// The picture reduced four times by area averaging (as cv::INTER_AREA).
cv::Mat reduce4(const cv::Mat &rgb);

// PSNR in dB of two RGB CV_8UC3 pictures of one size over all bytes.
double psnr(const cv::Mat &a, const cv::Mat &b);

} // namespace srscenes
