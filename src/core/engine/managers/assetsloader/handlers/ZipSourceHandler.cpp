/*
 * Makes the asset of an archive as plain raw data, with an empty string as its fourth argument and
 * the given bytes moved in.
 */
#include "engine/managers/assetsloader/handlers/ZipSourceHandler.h"

#include "engine/managers/assetsloader/RawDataAsset.h"

AssetPtr ZipSourceHandler::createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                                       std::shared_ptr<rt::Bytes> bytes) const {
    return std::make_shared<RawDataAsset>(id, url, urlAlt, "", std::move(bytes));
}
