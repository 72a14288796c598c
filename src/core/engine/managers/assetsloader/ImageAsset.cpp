#include "engine/managers/assetsloader/ImageAsset.h"

#include <algorithm>
#include <utility>

#include "engine/debug/Debug.h"
#include "rt/render/PixelBuffer.h"

ImageAsset::ImageAsset(std::string id, std::string url, std::string urlAlt, std::string group,
                       std::shared_ptr<rt::Bytes> bytes)
    : Asset(std::move(id), std::move(url), std::move(urlAlt), std::move(group), std::move(bytes)) {
    if (!bytes_) prepareDownload();
}

namespace {
// The pixels a bitmap of these bytes reads (clear pixels hold no colour), or
// false and error.
bool decodePixels(const rt::Bytes& bytes, rt::PixelBuffer& out, std::string& error) {
    rt::PixelBuffer pixels;
    if (!rt::PixelBuffer::decode(bytes.data(), bytes.size(), pixels, error)) return false;
    if (pixels.width() > rt::vector::BitmapData::MAX_SIZE || pixels.height() > rt::vector::BitmapData::MAX_SIZE) {
        error = "picture of " + std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()) +
                " is over the size limit";
        return false;
    }
    out = rt::vector::BitmapData::fromPixels(std::move(pixels))->toPixels();
    return true;
}
}  // namespace

rt::vector::BitmapDataPtr ImageAsset::decode(std::shared_ptr<const rt::Bytes> bytes, std::string& error) {
    // The header alone is read now: the size is known, the pixels are made
    // when something first reads them.
    int w = 0, h = 0;
    if (!bytes || !rt::PixelBuffer::precheck(bytes->data(), bytes->size(), w, h, error)) return nullptr;
    if (w > rt::vector::BitmapData::MAX_SIZE || h > rt::vector::BitmapData::MAX_SIZE) {
        error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is over the size limit";
        return nullptr;
    }
    origin_ = std::make_shared<const rt::PixelBuffer::Origin>([bytes, name = url()] {
        rt::PixelBuffer again;
        std::string why;
        if (!decodePixels(*bytes, again, why)) Debug::error("ImageAsset - " + name + " does not decode: " + why);
        return again;
    });
    width_ = w;
    height_ = h;
    return deferredBitmap();
}

rt::vector::BitmapDataPtr ImageAsset::deferredBitmap() const {
    auto pixels = rt::PixelBuffer::deferred(width_, height_, origin_);
    // What decodePixels gives holds no colour in clear pixels.
    pixels.markClearIsBlank();
    return rt::vector::BitmapData::fromPixels(std::move(pixels));
}

rt::vector::BitmapDataPtr ImageAsset::bitmap() const {
    // A picture drawn over on load cannot be made again: it stays held.
    if (bitmap_ && !origin_) return bitmap_;
    if (bitmap_) {
        shown_ = bitmap_;
        return std::exchange(bitmap_, nullptr);
    }
    if (auto seen = shown_.lock()) return seen;
    if (!origin_) return nullptr;
    auto b = deferredBitmap();
    b->setTransparent(transparent_);
    shown_ = b;
    return b;
}

namespace {
bool isJpeg(const rt::Bytes& b) { return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff; }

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

void ImageAsset::onDownloaded(rt::Bytes bytes) {
    // What is not a picture completes with no content; the requester treats that as a failure.
    std::string error;
    bitmap_ = decode(std::make_shared<const rt::Bytes>(std::move(bytes)), error);
    announce(COMPLETE);
}

void ImageAsset::onLoadedFromByteArray() {
    std::string error;
    rt::vector::BitmapDataPtr decoded = decode(bytes_, error);
    if (!decoded) {
        onError(error);
        return;
    }
    // A ".jpg" address (anywhere in it) gives an opaque bitmap, as the loader always did.
    bool transparent = url().find(".jpg") == std::string::npos;
    // Drawn onto a cleared bitmap, a transparent picture or an opaque one comes
    // out as it went in: then the decoded pixels are the bitmap. A JPEG decodes
    // opaque, so only other files under such an address are looked at now.
    if (transparent || isJpeg(*bytes_) || opaque(*decoded)) {
        decoded->setTransparent(transparent);
        transparent_ = transparent;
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
    // Drawn over, the picture is no longer the file's: it stays as it is.
    origin_.reset();
    bitmap_ = std::move(bitmap);
    announce(COMPLETE);
}

void ImageAsset::dispose() {
    releaseDownload();
    if (auto b = bitmap_ ? bitmap_ : shown_.lock()) b->dispose();
    bitmap_.reset();
    shown_.reset();
    origin_.reset();
    removed();
}
