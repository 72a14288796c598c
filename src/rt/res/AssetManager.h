#pragma once
// The shared store of textures, atlases and other named objects. Look-ups of
// a missing name give null; callers decide whether that is worth a warning.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "rt/core/Value.h"
#include "rt/res/Texture.h"
#include "rt/res/TextureAtlas.h"

namespace rt {

class AssetManager {
public:
    explicit AssetManager(double scaleFactor = 1) : scaleFactor_(scaleFactor > 0 ? scaleFactor : 1) {}

    double scaleFactor() const { return scaleFactor_; }

    void addTexture(const std::string& name, TexturePtr texture);
    // PNG or JPEG bytes; bad bytes log an error and store a placeholder.
    TexturePtr addTextureFromBytes(const std::string& name, const Bytes& bytes);
    void addTextureAtlas(const std::string& name, TextureAtlasPtr atlas);
    // The atlas image's bytes and its XML.
    TextureAtlasPtr addTextureAtlas(const std::string& name, const Bytes& imageBytes, const std::string& xml);

    // A texture by name: first the plain textures, then every atlas in the order added.
    TexturePtr getTexture(const std::string& name) const;
    // Names starting with the prefix: plain textures, then the atlases in store order.
    std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getTextureNames(const std::string& prefix = "") const;
    TextureAtlasPtr getTextureAtlas(const std::string& name) const;
    std::vector<std::string> getTextureAtlasNames() const;
    void removeTexture(const std::string& name);
    void removeTextureAtlas(const std::string& name);

    // Any other shared object, typed: add<BitmapFont>("x", font), get<BitmapFont>("x").
    template <class T>
    void add(const std::string& name, std::shared_ptr<T> object) {
        objects_[{std::type_index(typeid(T)), name}] = std::move(object);
    }
    template <class T>
    std::shared_ptr<T> get(const std::string& name) const {
        auto it = objects_.find({std::type_index(typeid(T)), name});
        return it == objects_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    void remove(const std::string& name) {
        objects_.erase({std::type_index(typeid(T)), name});
    }
    // Plain values (JSON, XML) by name.
    void addObject(const std::string& name, Value v) { values_[name] = std::move(v); }
    Value getObject(const std::string& name) const;
    void removeObject(const std::string& name) { values_.erase(name); }

    void purge();

private:
    double scaleFactor_;
    std::vector<std::pair<std::string, TexturePtr>> textures_;
    std::vector<std::pair<std::string, TextureAtlasPtr>> atlases_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> objects_;
    std::map<std::string, Value> values_;
};

}  // namespace rt
