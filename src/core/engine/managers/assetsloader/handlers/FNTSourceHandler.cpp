/*
 * Wraps a font description's bytes in an XMLAsset, so that whoever reads its content gets an XML
 * value.
 */
#include "engine/managers/assetsloader/handlers/FNTSourceHandler.h"

#include "engine/managers/assetsloader/XMLAsset.h"

AssetPtr FNTSourceHandler::createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                                       std::shared_ptr<rt::Bytes> bytes) const {
    return std::make_shared<XMLAsset>(id, url, urlAlt, "", std::move(bytes));
}
