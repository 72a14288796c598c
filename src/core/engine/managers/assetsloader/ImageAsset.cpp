#include "engine/managers/assetsloader/ImageAsset.h"

#include <algorithm>

#include "rt/render/PixelBuffer.h"

ImageAsset::ImageAsset(std::string id, std::string url, std::string urlAlt, std::string group,
                       std::shared_ptr<rt::Bytes> bytes)
    : Asset(std::move(id), std::move(url), std::move(urlAlt), std::move(group), std::move(bytes)) {
    if (!bytes_) prepareDownload();
}

rt::vector::BitmapDataPtr ImageAsset::decode(const rt::Bytes& bytes, std::string& error) {
    rt::PixelBuffer pixels;
    if (!rt::PixelBuffer::decode(bytes.data(), bytes.size(), pixels, error)) return nullptr;
    if (pixels.width() > rt::vector::BitmapData::MAX_SIZE || pixels.height() > rt::vector::BitmapData::MAX_SIZE) {
        error = "picture of " + std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()) +
                " is over the size limit";
        return nullptr;
    }
    return rt::vector::BitmapData::fromPixels(std::move(pixels));
}

namespace {
bool opaque(const rt::vector::BitmapData& b) {
    float p[4];
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            b.canvas().read(x, y, p);
            if (p[3] < 1.0f) return false;
        }
    return true;
}
}  // namespace

void ImageAsset::load() {
    if (bytes_) {
        loadFromByteArray();
        return;
    }
    startDownload();
}

void ImageAsset::onDownloaded(rt::Bytes bytes) {
    // What is not a picture completes with no content; the requester treats that as a failure.
    std::string error;
    bitmap_ = decode(bytes, error);
    announce(COMPLETE);
}

void ImageAsset::onLoadedFromByteArray() {
    std::string error;
    rt::vector::BitmapDataPtr decoded = decode(*bytes_, error);
    if (!decoded) {
        onError(error);
        return;
    }
    // A ".jpg" address (anywhere in it) gives an opaque bitmap, as the loader always did.
    bool transparent = url().find(".jpg") == std::string::npos;
    // Drawn onto a cleared bitmap, a transparent picture or an opaque one comes
    // out as it went in: then the decoded pixels are the bitmap.
    if (transparent || opaque(*decoded)) {
        decoded->setTransparent(transparent);
        bitmap_ = std::move(decoded);
        announce(COMPLETE);
        return;
    }
    auto bitmap = std::make_shared<rt::vector::BitmapData>(std::max(1, decoded->width()),
                                                           std::max(1, decoded->height()), transparent, 0x00ffffff);
    if (bitmap->width() == 0 || bitmap->height() == 0) {
        onError("ImageAsset::onLoadedFromByteArray\nCan't create bitmap data from loaded bytes.\n" + url());
        return;
    }
    bitmap->draw(*decoded);
    bitmap_ = std::move(bitmap);
    announce(COMPLETE);
}

void ImageAsset::dispose() {
    releaseDownload();
    if (bitmap_) bitmap_->dispose();
    bitmap_.reset();
    removed();
}
