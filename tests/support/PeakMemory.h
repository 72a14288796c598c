#pragma once
// The process's peak of address space taken (VmPeak), to show that a step
// did not take a huge buffer even for a moment, when the outcome alone would
// look the same.

#include <fstream>
#include <string>

namespace testsupport {

// In KiB; -1 where the system does not tell.
inline long long peakVirtualKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmPeak:", 0) == 0) return std::stoll(line.substr(7));
    return -1;
}

}  // namespace testsupport
