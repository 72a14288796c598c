#pragma once
// One picture of every generated image with its name under it, for a
// reviewer to see the whole set at once.

#include <string>
#include <utility>
#include <vector>

#include "rt/render/PixelBuffer.h"

namespace democontent {

class ContactSheet {
public:
    static constexpr int CELL = 150, LABEL = 28, COLUMNS = 14;
    void add(std::string name, const rt::PixelBuffer& pixels) { items_.emplace_back(std::move(name), &pixels); }
    rt::PixelBuffer draw() const;

private:
    std::vector<std::pair<std::string, const rt::PixelBuffer*>> items_;
};

}  // namespace democontent
