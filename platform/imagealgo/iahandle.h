#pragma once

#include "alignconfig.h"
#include "imagealgo.h"
#include "superres.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <mutex>
#include <vector>

// State behind one imagealgo handle. Not exported: callers only see void*.
// Every public entry point locks mutex for its whole run.
class IaHandle
{
public:
    // Which function an output buffer belongs to; each keeps its own, so one
    // function's result stays valid while another function runs.
    enum OutputSlot { FusionOut, PipOut, AlignOut, IsothermOut, SuperResOut, SlotCount };

    // The super-resolution model of ia_initSuperRes; loaded false until a
    // load succeeded.
    struct SuperResModel
    {
        bool loaded = false;
        sr::Params params;
        std::vector<float> weights;
        int option = 0;
        bool flags[3] = {false, false, false};
        sr::Workspace work; // kept between enlargements of one size
    };

    IaHandle() = default;
    explicit IaHandle(const AlignConfig &config);

    std::mutex mutex;
    SuperResModel superRes;

    // The visible picture aligned to a thermal picture of size thermalSize,
    // RGB, CV_8UC3. visible must be RGB CV_8UC3.
    cv::Mat alignedVisible(const cv::Mat &visible, cv::Size thermalSize, int extraLeft, int extraTop,
                           bool useAlignment) const;

    // One alignment step in an IaAlignDirection (checked by the caller).
    void step(int direction);
    void commit();
    int committedLeft() const { return m_savedLeft; }
    int committedTop() const { return m_savedTop; }

    // Copies an RGB CV_8UC3 picture into the slot's buffer and describes it in out.
    void publish(OutputSlot slot, const cv::Mat &rgb, IaImage *out);
    // Makes pixels (width x height RGB888, rows 3 x width bytes) the slot's
    // buffer and describes it in out. The slot's previous buffer is freed only
    // now, so an input that pointed into it was safe to read until here.
    void adopt(OutputSlot slot, std::vector<uint8_t> &&pixels, int width, int height, IaImage *out);
    // A buffer for the slot's next result, to be handed back with adopt():
    // the slot's current one, whose pages are already in memory, unless
    // input (inputBytes long) lies in it; then a new one.
    std::vector<uint8_t> takeBuffer(OutputSlot slot, const uint8_t *input, size_t inputBytes);

private:
    bool m_hasRect = false;
    AlignConfig m_config;
    int m_left = 0;
    int m_top = 0;
    int m_savedLeft = 0;
    int m_savedTop = 0;
    std::vector<uint8_t> m_out[SlotCount];
};
