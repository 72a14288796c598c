#pragma once
// A zip archive (skeletal bundles), kept in the device cache as it came.

#include "engine/managers/assetsloader/handlers/SourceHandler.h"

class ZipSourceHandler : public SourceHandler {
public:
    ZipSourceHandler(std::string uri, std::string uriAlt, std::string name_)
        : SourceHandler(std::move(uri), std::move(uriAlt)) {
        name = std::move(name_);
    }

protected:
    AssetPtr createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                         std::shared_ptr<rt::Bytes> bytes) const override;
    void processSource(const AssetPtr& loaded) override { processBytes(loaded); }
};
