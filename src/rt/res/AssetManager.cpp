/*
 * Stores shared textures, atlases, typed objects and plain values under names for the rest of the
 * program to fetch. Textures and atlases sit in vectors that keep the order of adding, each name
 * once per list, and look-ups walk them from the front. The overloads that take image bytes build
 * at the store's scale factor, then register through the plain add methods.
 */
#include "rt/res/AssetManager.h"

#include <algorithm>

namespace rt {

namespace {
// Replaces in place, so a name added again keeps its position; for an atlas that also keeps its
// priority in getTexture.
template <class V>
void put(std::vector<std::pair<std::string, V>>& list, const std::string& name, V v) {
    for (auto& [n, old] : list)
        if (n == name) {
            old = std::move(v);
            return;
        }
    list.emplace_back(name, std::move(v));
}
bool starts(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

void AssetManager::addTexture(const std::string& name, TexturePtr texture) {
    // A null is ignored and leaves an entry already stored under the name as it was.
    if (texture) put(textures_, name, std::move(texture));
}

TexturePtr AssetManager::addTextureFromBytes(const std::string& name, const Bytes& bytes) {
    auto t = Texture::fromBytes(bytes.data(), bytes.size(), name, scaleFactor_);
    addTexture(name, t);
    return t;
}

void AssetManager::addTextureAtlas(const std::string& name, TextureAtlasPtr atlas) {
    if (atlas) put(atlases_, name, std::move(atlas));
}

TextureAtlasPtr AssetManager::addTextureAtlas(const std::string& name, const Bytes& imageBytes,
                                              const std::string& xml) {
    // Bytes that do not decode give the placeholder here, not null, so the atlas is still built,
    // returned and stored.
    auto tex = Texture::fromBytes(imageBytes.data(), imageBytes.size(), name, scaleFactor_);
    auto atlas = std::make_shared<TextureAtlas>(tex, xml, name);
    addTextureAtlas(name, atlas);
    return atlas;
}

TexturePtr AssetManager::getTexture(const std::string& name) const {
    for (auto& [n, t] : textures_)
        if (n == name) return t;
    // The name is matched against the regions inside each atlas, not the atlas's own name. When
    // two atlases hold the same region name, the one stored first wins.
    for (auto& [n, a] : atlases_)
        if (auto t = a->getTexture(name)) return t;
    return nullptr;
}

std::vector<TexturePtr> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    for (auto& [n, t] : textures_)
        if (starts(n, prefix)) out.push_back(t);
    for (auto& [n, a] : atlases_)
        for (auto& t : a->getTextures(prefix)) out.push_back(t);
    return out;
}

// Walks the lists in the same order as getTextures, so for one prefix and an unchanged store the
// two results pair up by index. A name held by two sources appears twice.
std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& [n, t] : textures_)
        if (starts(n, prefix)) out.push_back(n);
    for (auto& [n, a] : atlases_)
        for (auto& name : a->getNames(prefix)) out.push_back(name);
    return out;
}

TextureAtlasPtr AssetManager::getTextureAtlas(const std::string& name) const {
    for (auto& [n, a] : atlases_)
        if (n == name) return a;
    return nullptr;
}

std::vector<std::string> AssetManager::getTextureAtlasNames() const {
    std::vector<std::string> out;
    for (auto& [n, a] : atlases_) out.push_back(n);
    return out;
}

void AssetManager::removeTexture(const std::string& name) {
    std::erase_if(textures_, [&](auto& e) { return e.first == name; });
}

void AssetManager::removeTextureAtlas(const std::string& name) {
    std::erase_if(atlases_, [&](auto& e) { return e.first == name; });
}

Value AssetManager::getObject(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? Value() : it->second;
}

void AssetManager::purge() {
    textures_.clear();
    atlases_.clear();
    objects_.clear();
    values_.clear();
}

}  // namespace rt
