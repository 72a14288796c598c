#include "democontent/LibraryMaker.h"

#include "content/ZipWriter.h"
#include "rt/core/Json.h"

namespace democontent {

using rt::Value;

std::string LibraryMaker::addImage(const std::string& name, const rt::PixelBuffer& pixels) {
    std::string entry = "img/" + name + ".png";
    images_.emplace_back(entry, pixels.encodePng());
    return entry;
}

void LibraryMaker::addSymbol(const std::string& className, Value node) { symbols_.set(className, std::move(node)); }

Value LibraryMaker::bitmap(const std::string& image, double x, double y, const std::string& name) {
    Value v = Value::object({{"type", "bitmap"}, {"image", image}, {"smoothing", true}, {"x", x}, {"y", y}});
    if (!name.empty()) v.set("name", name);
    return v;
}

Value LibraryMaker::text(const std::string& name, const std::string& text, double x, double y, double w, double h,
                         const std::string& font, double size, uint32_t color, const std::string& align) {
    return Value::object({{"type", "text"},
                          {"name", name},
                          {"text", text},
                          {"x", x},
                          {"y", y},
                          {"width", w},
                          {"height", h},
                          {"embedFonts", true},
                          {"selectable", false},
                          {"format", Value::object({{"font", font},
                                                    {"size", size},
                                                    {"color", static_cast<double>(color)},
                                                    {"align", align}})}});
}

rt::Bytes LibraryMaker::zip() const {
    content::ZipWriter z;
    z.add("library.json", rt::json::stringify(Value::object({{"format", 1}, {"symbols", symbols_}}), 1));
    for (const auto& [name, bytes] : images_) z.add(name, bytes);
    return z.bytes();
}

}  // namespace democontent
