// libFuzzer's entry for one target, named at build time (SLOTS_FUZZ_TARGET).

#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace {
const fuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The lookup comes first, so a name without a target aborts before any setup; later, target is
    // used without a null check because it was settled here.
    target = fuzz::find(SLOTS_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target named %s\n", SLOTS_FUZZ_TARGET);
        std::abort();
    }
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->run(data, size);
    fuzz::afterEach();
    return 0;
}
