#include "hugepageblock.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace {

constexpr size_t HugePageBytes = size_t(2) << 20;

size_t wholeHugePages(size_t bytes) { return (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes; }

} // namespace

void *allocateHugePageBlock(size_t bytes) noexcept
{
    if (bytes < HugePageBytes)
        return std::malloc(bytes ? bytes : 1);
    const size_t size = wholeHugePages(bytes);
    // over-map by one huge page, then give back the unaligned head and the tail
    void *mapped = mmap(nullptr, size + HugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + HugePageBytes - 1) & ~std::uintptr_t(HugePageBytes - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const std::uintptr_t end = start + size + HugePageBytes;
    if (end > aligned + size)
        munmap(reinterpret_cast<void *>(aligned + size), end - (aligned + size));
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE); // advice only; may be refused
#endif
    return reinterpret_cast<void *>(aligned);
}

void freeHugePageBlock(void *block, size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes < HugePageBytes)
        std::free(block);
    else
        munmap(block, wholeHugePages(bytes));
}
