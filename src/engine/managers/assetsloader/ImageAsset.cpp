/*
 * Produces a bitmap from picture bytes that were either handed over at construction or downloaded.
 * Both paths go through `decode` but fail differently: bad downloaded bytes still announce
 * COMPLETE, with a null bitmap, while bad supplied bytes go to `onError`.
 */
#include "engine/managers/assetsloader/ImageAsset.h"

#include <algorithm>

#include "rt/render/PixelBuffer.h"

ImageAsset::ImageAsset(std::string id, std::string url, std::string urlAlt, std::string group,
                       std::shared_ptr<rt::Bytes> bytes)
    : Asset(std::move(id), std::move(url), std::move(urlAlt), std::move(group), std::move(bytes)) {
    // With bytes in hand no download is prepared; `load` makes the same test, so the two must
    // agree.
    if (!bytes_) prepareDownload();
}

rt::vector::BitmapDataPtr ImageAsset::decode(const rt::Bytes& bytes, std::string& error) {
    rt::PixelBuffer pixels;
    if (!rt::PixelBuffer::decode(bytes.data(), bytes.size(), pixels, error)) return nullptr;
    // Either side alone can exceed the limit; a side exactly at `MAX_SIZE` is accepted.
    if (pixels.width() > rt::vector::BitmapData::MAX_SIZE || pixels.height() > rt::vector::BitmapData::MAX_SIZE) {
        error = "picture of " + std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()) +
                " is over the size limit";
        return nullptr;
    }
    return rt::vector::BitmapData::fromPixels(pixels);
}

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
    // The picture is redrawn into a new bitmap because transparency is chosen when a bitmap is
    // created. Sides are raised to at least 1.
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
    // The bitmap is disposed explicitly before the pointer is dropped, since other holders may
    // share it and would otherwise keep its pixels alive.
    if (bitmap_) bitmap_->dispose();
    bitmap_.reset();
    removed();
}
