#pragma once
// An artwork library (docs/artwork-library.md) being put together: symbols
// as display trees and the images they show, zipped with library.json.

#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"
#include "rt/render/PixelBuffer.h"

namespace democontent {

class LibraryMaker {
public:
    // Stores the picture under "img/<name>.png" and returns that entry name.
    std::string addImage(const std::string& name, const rt::PixelBuffer& pixels);
    void addSymbol(const std::string& className, rt::Value node);

    // A bitmap node of an added image at a place.
    static rt::Value bitmap(const std::string& image, double x = 0, double y = 0, const std::string& name = "");
    // A text node.
    static rt::Value text(const std::string& name, const std::string& text, double x, double y, double w, double h,
                          const std::string& font, double size, uint32_t color, const std::string& align = "center");

    rt::Bytes zip() const;
    std::vector<std::string> symbolNames() const { return symbols_.keys(); }
    // A library of only these symbols, the symbols they place and the images
    // they show: what one popup fetches on its own.
    rt::Bytes zipOf(const std::vector<std::string>& classNames) const;

private:
    std::vector<std::pair<std::string, rt::Bytes>> images_;
    rt::Value symbols_ = rt::Value::object();
};

}  // namespace democontent
