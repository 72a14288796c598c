#pragma once
// An asset whose content is a bitmap decoded from PNG or JPEG bytes.

#include "engine/managers/assetsloader/Asset.h"
#include "rt/vector/BitmapData.h"

class ImageAsset : public Asset {
public:
    ImageAsset(std::string id = "", std::string url = "", std::string urlAlt = "", std::string group = "",
               std::shared_ptr<rt::Bytes> bytes = nullptr);

    std::any content() const override { return bitmap_ ? std::any(bitmap_) : std::any(); }
    rt::vector::BitmapDataPtr bitmap() const { return bitmap_; }
    void load() override;
    void dispose() override;

protected:
    void onDownloaded(rt::Bytes bytes) override;
    void onLoadedFromByteArray() override;

private:
    static rt::vector::BitmapDataPtr decode(const rt::Bytes& bytes, std::string& error);
    rt::vector::BitmapDataPtr bitmap_;
};
