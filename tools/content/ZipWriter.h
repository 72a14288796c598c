#pragma once
// Writes a zip archive in memory: entries in the order added, deflated, with
// a fixed date, so equal entries give equal bytes.

#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"

namespace content {

class ZipWriter {
public:
    void add(std::string name, rt::Bytes data) { entries_.emplace_back(std::move(name), std::move(data)); }
    void add(std::string name, const std::string& text) { add(std::move(name), rt::Bytes(text.begin(), text.end())); }
    // Empty on failure (logged).
    rt::Bytes bytes() const;

private:
    std::vector<std::pair<std::string, rt::Bytes>> entries_;
};

}  // namespace content
