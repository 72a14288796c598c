/*
 * Reads the process's resident size, from an installed reader or else from the kernel's `/proc`
 * figures, and tunes the C library's heap.
 */
#include "rt/platform/Memory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "rt/core/StaticState.h"

namespace rt {
namespace {

std::function<uint64_t()>& reader() {
    static std::function<uint64_t()> r;
    return r;
}

const StaticState::Join joinReset{"rt::Memory", &Memory::reset};

uint64_t residentFromProc() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long long size = 0, resident = 0;
    // The first two numbers in `statm` are total and resident size, both in pages: 2500 resident
    // pages of 4096 bytes give 10,240,000.
    int n = std::fscanf(f, "%llu %llu", &size, &resident);
    std::fclose(f);
    if (n != 2) return 0;
    // `sysconf` answers -1 on failure, hence the fallback page size.
    long page = sysconf(_SC_PAGESIZE);
    return resident * static_cast<uint64_t>(page > 0 ? page : 4096);
}

}  // namespace

uint64_t Memory::totalMemory() { return reader() ? reader()() : residentFromProc(); }
void Memory::collect() { malloc_trim(0); }
void Memory::configureAllocator() {
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_ARENA_MAX, 1);
}
void Memory::setReader(std::function<uint64_t()> r) { reader() = std::move(r); }
void Memory::reset() { reader() = nullptr; }

}  // namespace rt
