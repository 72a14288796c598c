/*
 * Turns a loaded image asset into a bitmap, fits it to a target size and puts it in a vector
 * container. The target is measured at construction, so resizing the container later does not
 * change the fit. processSource() ends in the virtual addImageToContainer(), which subclasses
 * replace to deliver the bitmap elsewhere.
 */
#include "engine/managers/assetsloader/handlers/ImageSourceHandler.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/managers/assetsloader/ImageAsset.h"
#include "rt/vector/Bitmap.h"

ImageSourceHandler::ImageSourceHandler(std::string uri_, std::string uriAlt_, bool centered_, bool fill_, bool raw_)
    : SourceHandler(std::move(uri_), std::move(uriAlt_)), centered(centered_), fill(fill_), raw(raw_) {}

ImageSourceHandler::ImageSourceHandler(std::string uri_, std::string uriAlt_,
                                       std::shared_ptr<rt::vector::Container> container, bool centered_, bool fill_,
                                       bool raw_)
    : ImageSourceHandler(std::move(uri_), std::move(uriAlt_), centered_, fill_, raw_) {
    container_ = std::move(container);
    // A raw picture keeps its own size, so the container is not measured and width and height stay
    // 0.
    if (!raw) setDimensions(container_);
}

AssetPtr ImageSourceHandler::createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                                         std::shared_ptr<rt::Bytes> bytes) const {
    return std::make_shared<ImageAsset>(id, url, urlAlt, "", std::move(bytes));
}

long long ImageSourceHandler::measuredLength(const AssetPtr& loaded) const {
    // Only a copy read from the device cache is measured.
    return loaded->bytes() ? static_cast<long long>(loaded->bytes()->size()) : -1;
}

ImageSourceHandler::Placement ImageSourceHandler::place(double tw, double th, double bw, double bh, bool centered,
                                                        bool fill, bool raw) {
    if (raw) return {0, 0, bw, bh};
    // Without centring the picture is stretched to the target, whatever its proportions. An empty
    // bitmap also leaves here, which keeps the ratios below from dividing by zero.
    if (!centered || bw <= 0 || bh <= 0) return {0, 0, tw, th};
    // The larger ratio covers the target, the smaller fits inside it. For a 200x100 picture in a
    // 100x100 target, fitting gives k = 0.5, so 100x50 at (0, 25); filling gives k = 1, so 200x100
    // at (-50, 0).
    double k = fill ? std::max(tw / bw, th / bh) : std::min(tw / bw, th / bh);
    double w = bw * k, h = bh * k;
    return {(tw - w) / 2, (th - h) / 2, w, h};
}

void ImageSourceHandler::processSource(const AssetPtr& loaded) {
    if (switchedOnLength(loaded)) return;
    auto image = std::dynamic_pointer_cast<ImageAsset>(loaded);
    if (!loaded->isLoaded()) {
        Debug::warn("ImageSourceHandler::processSource - loaded object is null");
        sourceFailed();
        return;
    }
    rt::vector::BitmapDataPtr bitmap = image ? image->bitmap() : nullptr;
    if (!bitmap) {
        Debug::warn("ImageSourceHandler::processSource - loaded object is not a BitmapData");
        sourceFailed();
        return;
    }
    addImageToContainer(bitmap);
    sourceReady();
}

void ImageSourceHandler::addImageToContainer(const rt::vector::BitmapDataPtr& bitmap) {
    if (!container_) return;
    // The earlier picture or stretcher can go now, since its size was taken in the constructor.
    container_->removeChildren();
    auto picture = std::make_shared<rt::vector::Bitmap>(bitmap, true);
    placePicture(*picture, bitmap->width(), bitmap->height());
    container_->addChild(picture);
}
