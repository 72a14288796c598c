#pragma once
// An artwork library: a zip of one JSON symbol table ("library.json") and the
// images it names, read from downloaded bytes. It holds data only (display
// trees of shapes, images, texts and clips); no code is ever loaded from it.
// A damaged library logs an error and comes out empty; a missing or broken
// image logs an error and is drawn as an empty bitmap. The format is written
// down in docs/artwork-library.md.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "rt/library/ClassRegistry.h"

namespace rt::library {

class ArtworkLibrary;
using ArtworkLibraryPtr = std::shared_ptr<ArtworkLibrary>;

class ArtworkLibrary : public std::enable_shared_from_this<ArtworkLibrary> {
public:
    static constexpr const char* TABLE = "library.json";
    static constexpr int FORMAT = 1;
    // Limits on what outside bytes may ask for.
    static constexpr size_t MAX_ENTRY_BYTES = 64u << 20;
    static constexpr size_t MAX_TOTAL_BYTES = 256u << 20;
    static constexpr int MAX_DEPTH = 32;
    static constexpr int MAX_NODES = 20000;

    // Never null: a library that cannot be read is empty and not ok().
    static ArtworkLibraryPtr load(const Bytes& zipBytes, const std::string& name);
    static ArtworkLibraryPtr loadFile(const std::string& path, const std::string& name);

    const std::string& name() const { return name_; }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    std::vector<std::string> symbolNames() const;
    bool hasSymbol(const std::string& name) const { return symbols_.count(name) > 0; }
    // The class of a symbol (null when absent).
    ClassRef getDefinition(const std::string& name) const;
    // A new instance of a symbol; an empty one (logged) when the library has no such symbol.
    Instance create(const std::string& name);
    // The TrueType data of a font symbol (type "font", its "file" an entry of
    // the archive); null for any other symbol or a missing file.
    const Bytes* font(const std::string& name) const;
    // A decoded image of the library by entry name (null when absent or broken),
    // decoded when asked for while nothing holds it: the library keeps the file,
    // not the pixels, so a picture goes when the last thing showing it goes.
    vector::BitmapDataPtr image(const std::string& entry) const;

private:
    struct Build;
    ArtworkLibrary() = default;
    void fail(const std::string& why);
    void read(const Bytes& zip);
    void checkImages(const Value& node, const std::string& symbol, int depth);

    std::string name_;
    bool ok_ = false;
    std::string error_;
    std::map<std::string, Value> symbols_;
    // A picture's file, and its pixels while something holds them (a file that
    // does not decode is logged once and dropped: the picture is drawn as missing).
    struct Image {
        Bytes encoded;
        std::weak_ptr<vector::BitmapData> decoded;
    };
    mutable std::map<std::string, Image> images_;
    mutable std::map<std::string, ClassRef> classes_;
    std::map<std::string, Bytes> fonts_;
};

}  // namespace rt::library
