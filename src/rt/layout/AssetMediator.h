#pragma once
// What a layout builder asks of its host: textures by name and by name
// prefix, and the optional XML, object and external layouts (a host may
// answer none of them).

#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "rt/res/Texture.h"

namespace rt::layout {

class AssetMediator {
public:
    virtual ~AssetMediator() = default;
    virtual TexturePtr getTexture(const std::string& name) = 0;
    // Appended to `into` in the host's order.
    virtual void getTextures(const std::string& prefix, std::vector<TexturePtr>& into) = 0;
    virtual bool hasXml(const std::string&) { return false; }
    virtual bool hasObject(const std::string&) { return false; }
    // A layout file the host holds under a name, or null.
    virtual Value getExternalData(const std::string&) { return Value::null(); }
};

}  // namespace rt::layout
