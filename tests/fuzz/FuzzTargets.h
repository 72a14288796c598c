#pragma once
// The fuzz targets: one per parser of outside data. Each takes any bytes and
// must neither crash nor trip a sanitizer. libFuzzer drives them in the
// sanitizer build (scripts/fuzz.sh); the ordinary tests replay the kept corpus.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
    const char* name;
    void (*run)(const uint8_t* data, size_t size);
};

const std::vector<Target>& targets();
const Target* find(std::string_view name);
// Quiet logs, a runtime on a virtual clock and a scratch storage root; once per process.
void setUp();
// Drops what an input left in the logs, so a long run stays small.
void afterEach();

}  // namespace fuzz
