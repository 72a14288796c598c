#pragma once
// An XML description (texture atlases; bitmap fonts through FNTSourceHandler),
// kept in the device cache as its text.

#include "engine/managers/assetsloader/handlers/SourceHandler.h"

class XMLSourceHandler : public SourceHandler {
public:
    using SourceHandler::SourceHandler;

protected:
    AssetPtr createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                         std::shared_ptr<rt::Bytes> bytes) const override;
    void processSource(const AssetPtr& loaded) override { processXml(loaded); }
    // The cached copy's length; a downloaded one is not measured.
    long long measuredLength(const AssetPtr& loaded) const override {
        return loaded->bytes() ? static_cast<long long>(loaded->bytes()->size()) : -1;
    }
};
