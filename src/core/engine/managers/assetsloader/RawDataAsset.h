#pragma once
// An asset whose content is the file's bytes.

#include "engine/managers/assetsloader/Asset.h"

class RawDataAsset : public Asset {
public:
    RawDataAsset(std::string id = "", std::string url = "", std::string urlAlt = "", std::string group = "",
                 std::shared_ptr<rt::Bytes> bytes = nullptr);

    std::any content() const override;
    // The bytes, or null until loaded.
    std::shared_ptr<rt::Bytes> data() const { return data_; }
    void load() override;
    void dispose() override;

protected:
    void onDownloaded(rt::Bytes bytes) override;
    std::shared_ptr<rt::Bytes> data_;
};
