#pragma once
// Loads an atlas of the generated demo content (<build>/content/sources/<path>.png
// and .xml) into a texture store, for screens whose layouts name its textures.

#include <fstream>
#include <iterator>
#include <string>

#include "rt/res/AssetManager.h"
#include "support/SourceTree.h"

inline bool addDemoAtlas(rt::AssetManager& store, const std::string& path) {
    auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string base = testsupport::contentDir() + "/sources/" + path;
    const std::string png = read(base + ".png"), xml = read(base + ".xml");
    if (png.empty() || xml.empty()) return false;
    return store.addTextureAtlas(path, rt::Bytes(png.begin(), png.end()), xml) != nullptr;
}
