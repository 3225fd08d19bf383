#pragma once

#include "alignconfig.h"
#include "imagealgo.h"
#include "superres.h"

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

// bytes of fresh memory (huge-page aligned and advised from 2 MiB on), or
// std::bad_alloc; freeResultBytes takes the same size back.
void *allocateResultBytes(size_t bytes);
void freeResultBytes(void *p, size_t bytes) noexcept;

// Allocation of the handles' result pictures. A result of a few megabytes
// (an enlargement) gets memory of its own, aligned and advised for huge
// pages where the system offers them, so its first use faults in a few
// large pages instead of a thousand small ones; the first touch of a fresh
// page is what makes a first call slow. Elements are default-initialised:
// a new result is written whole, so resizing writes nothing.
template<typename T>
struct ResultAllocator
{
    using value_type = T;
    ResultAllocator() = default;
    template<typename U>
    ResultAllocator(const ResultAllocator<U> &) noexcept
    {
    }
    T *allocate(size_t n) { return static_cast<T *>(allocateResultBytes(n * sizeof(T))); }
    void deallocate(T *p, size_t n) noexcept { freeResultBytes(p, n * sizeof(T)); }
    template<typename U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template<typename U, typename... Args>
    void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
    template<typename U>
    bool operator==(const ResultAllocator<U> &) const noexcept
    {
        return true;
    }
    template<typename U>
    bool operator!=(const ResultAllocator<U> &) const noexcept
    {
        return false;
    }
};

// State behind one imagealgo handle. Not exported: callers only see void*.
// Every public entry point locks mutex for its whole run.
class IaHandle
{
public:
    // A result picture's bytes.
    using Pixels = std::vector<uint8_t, ResultAllocator<uint8_t>>;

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
    // Unique in the process to this handle's alignment as it is now: a new
    // handle gets a number no handle had before, and every step or commit
    // a new one (see ia_getAlignSerial).
    uint64_t alignSerial() const { return m_serial; }

    // Copies an RGB CV_8UC3 picture into the slot's buffer and describes it in out.
    void publish(OutputSlot slot, const cv::Mat &rgb, IaImage *out);
    // Makes pixels (width x height RGB888, rows 3 x width bytes) the slot's
    // buffer and describes it in out. The slot's previous buffer is freed only
    // now, so an input that pointed into it was safe to read until here.
    void adopt(OutputSlot slot, Pixels &&pixels, int width, int height, IaImage *out);
    // A buffer for the slot's next result, to be handed back with adopt():
    // the slot's current one, whose pages are already in memory, unless
    // input (inputBytes long) lies in it; then a new one.
    Pixels takeBuffer(OutputSlot slot, const uint8_t *input, size_t inputBytes);

private:
    bool m_hasRect = false;
    AlignConfig m_config;
    int m_left = 0;
    int m_top = 0;
    int m_savedLeft = 0;
    int m_savedTop = 0;
    uint64_t m_serial = nextSerial();
    Pixels m_out[SlotCount];

    static uint64_t nextSerial();
};
