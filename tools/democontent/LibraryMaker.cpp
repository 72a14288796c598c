/*
 * Gathers display trees and encoded pictures, then writes them as a zip of library.json plus image
 * entries. Pictures are encoded as they are added, and the entry name that comes back is what a
 * node's "image" must hold, so an image is added before the node that shows it. The full zip takes
 * everything held, while the subset zip follows the references inside the trees to find what it
 * needs.
 */
#include "democontent/LibraryMaker.h"

#include <set>

#include "content/ZipWriter.h"
#include "rt/core/Json.h"

namespace democontent {

using rt::Value;

std::string LibraryMaker::addImage(const std::string& name, const rt::PixelBuffer& pixels) {
    std::string entry = "img/" + name + ".png";
    images_.emplace_back(entry, pixels.encodePng());
    return entry;
}

// Setting by key means a second symbol under the same class name replaces the first.
void LibraryMaker::addSymbol(const std::string& className, Value node) { symbols_.set(className, std::move(node)); }

Value LibraryMaker::bitmap(const std::string& image, double x, double y, const std::string& name) {
    Value v = Value::object({{"type", "bitmap"}, {"image", image}, {"smoothing", true}, {"x", x}, {"y", y}});
    if (!name.empty()) v.set("name", name);
    return v;
}

Value LibraryMaker::text(const std::string& name, const std::string& text, double x, double y, double w, double h,
                         const std::string& font, double size, uint32_t color, const std::string& align) {
    return Value::object(
        {{"type", "text"},
         {"name", name},
         {"text", text},
         {"x", x},
         {"y", y},
         {"width", w},
         {"height", h},
         {"embedFonts", true},
         {"selectable", false},
         {"format",
          Value::object({{"font", font}, {"size", size}, {"color", static_cast<double>(color)}, {"align", align}})}});
}

rt::Bytes LibraryMaker::zip() const {
    content::ZipWriter z;
    z.add("library.json", rt::json::stringify(Value::object({{"format", 1}, {"symbols", symbols_}}), 1));
    for (const auto& [name, bytes] : images_) z.add(name, bytes);
    return z.bytes();
}

namespace {

// The symbols a node places and the images it shows, at any depth.
void references(const Value& node, std::set<std::string>& symbols, std::set<std::string>& images) {
    if (node.isObject()) {
        // Both conditions must hold: a "symbol" member counts as a placement only on a node whose
        // type is "symbol", whereas an "image" string counts on a node of any type.
        if (node["type"].toString() == "symbol" && node["symbol"].isString()) symbols.insert(node["symbol"].toString());
        if (node["image"].isString()) images.insert(node["image"].toString());
    }
    if (const auto* members = node.members())
        for (const auto& m : *members) references(m.second, symbols, images);
    if (const auto* items = node.items())
        for (const auto& v : *items) references(v, symbols, images);
}

}  // namespace

// Works through a list of open names: each one taken off adds the symbols it places, so a popup
// placing A, which places B, brings in all three.
rt::Bytes LibraryMaker::zipOf(const std::vector<std::string>& classNames) const {
    std::set<std::string> wanted, images;
    std::vector<std::string> open(classNames.begin(), classNames.end());
    while (!open.empty()) {
        std::string name = open.back();
        open.pop_back();
        // A name already in the set is skipped, which ends the loop even when symbols place each
        // other in a circle. An unknown name is passed over without an error.
        if (!wanted.insert(name).second || !symbols_.has(name)) continue;
        std::set<std::string> placed;
        references(symbols_[name], placed, images);
        open.insert(open.end(), placed.begin(), placed.end());
    }
    Value subset = Value::object();
    // Walking the full key list keeps the symbols in the order of the whole library, not in the
    // order they were found.
    for (const auto& name : symbols_.keys())
        if (wanted.count(name)) subset.set(name, symbols_[name]);
    content::ZipWriter z;
    z.add("library.json", rt::json::stringify(Value::object({{"format", 1}, {"symbols", subset}}), 1));
    for (const auto& [name, bytes] : images_)
        if (images.count(name)) z.add(name, bytes);
    return z.bytes();
}

}  // namespace democontent
