#pragma once

#include "imagealgo_global.h"

#include <cstddef>

// Memory for results of a few megabytes (enlargements, aligned pictures).
// From 2 MiB on a block is a mapping of whole huge pages at a huge-page
// boundary, advised for huge pages where the system offers them, so that its
// first touch faults in a few large pages instead of a thousand small ones;
// a smaller block comes from malloc.
//
// allocateHugePageBlock gives at least bytes, or null when there is no
// memory; freeHugePageBlock takes a block back with the size it was asked
// for (null is ignored). Any thread.
IMAGEALGO_EXPORT void *allocateHugePageBlock(size_t bytes) noexcept;
IMAGEALGO_EXPORT void freeHugePageBlock(void *block, size_t bytes) noexcept;
