#pragma once
// An asset whose content is a bitmap decoded from PNG or JPEG bytes. The asset
// keeps the file; the bitmap is held by whoever takes it (the first taker
// gets the one made on load), and its pixels are decoded when first read, so
// a picture loaded but never drawn is never decoded. A picture no one holds
// any more is made again when asked for.

#include "engine/managers/assetsloader/Asset.h"
#include "rt/vector/BitmapData.h"

class ImageAsset : public Asset {
public:
    ImageAsset(std::string id = "", std::string url = "", std::string urlAlt = "", std::string group = "",
               std::shared_ptr<rt::Bytes> bytes = nullptr);

    std::any content() const override {
        auto b = bitmap();
        return b ? std::any(b) : std::any();
    }
    bool isLoaded() const override { return bitmap_ || !shown_.expired() || origin_; }
    // Null when the picture could not be had.
    rt::vector::BitmapDataPtr bitmap() const;
    void dispose() override;

protected:
    void onDownloaded(rt::Bytes bytes) override;
    void onLoadedFromByteArray() override;

private:
    // A bitmap of bytes whose header is sound, decoded when first read; the
    // pixels carry the way to decode them again.
    rt::vector::BitmapDataPtr decode(std::shared_ptr<const rt::Bytes> bytes, std::string& error);
    rt::vector::BitmapDataPtr deferredBitmap() const;
    // Held until the first taker has it, then only seen.
    mutable rt::vector::BitmapDataPtr bitmap_;
    mutable std::weak_ptr<rt::vector::BitmapData> shown_;
    std::shared_ptr<const rt::PixelBuffer::Origin> origin_;
    bool transparent_ = true;
    int width_ = 0, height_ = 0;
};
