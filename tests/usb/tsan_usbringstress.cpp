// The ring's stress test as a plain program for the ThreadSanitizer build:
// Qt Test would start a watchdog thread inside the uninstrumented Qt library,
// which TSan cannot follow. Exit code 0 on success.

#include "usbringstress.h"

#include <cstdio>

int main()
{
    constexpr quint32 chunks = 200000;
    const RingStressResult result = runRingStress(4099, chunks);
    std::printf("received %llu dropped %llu gaps %llu\n",
                static_cast<unsigned long long>(result.received),
                static_cast<unsigned long long>(result.dropped),
                static_cast<unsigned long long>(result.gaps));
    if (result.torn || result.received == 0 || result.received + result.dropped != chunks) {
        std::printf("FAIL\n");
        return 1;
    }
    return 0;
}
