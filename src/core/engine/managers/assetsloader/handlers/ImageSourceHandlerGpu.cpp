/*
 * Uploads a loaded bitmap to a new texture and shows it in a GPU sprite, at the place the base
 * class works out. The sprite is held in this class's own container_; the base's member of that
 * name stays null, as the constructor used here takes no container.
 */
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerGpu.h"

#include "rt/res/Texture.h"
#include "rt/scene/Image.h"

ImageSourceHandlerGpu::ImageSourceHandlerGpu(std::string uri_, std::string uriAlt_, rt::SpritePtr container,
                                             bool centered_, bool fill_, bool raw_)
    : ImageSourceHandler(std::move(uri_), std::move(uriAlt_), centered_, fill_, raw_),
      container_(std::move(container)) {
    if (!raw) setDimensions(container_);
}

void ImageSourceHandlerGpu::recursivelyDisposeContainerWithTexturesDisposing(const rt::SpritePtr& container) {
    if (!container) return;
    // Removal shifts the remaining children down, so index 0 is taken until none is left. A nested
    // sprite is emptied before its own dispose(); a child that is neither sprite nor image is just
    // removed.
    while (container->numChildren() > 0) {
        rt::DisplayObjectPtr child = container->getChildAt(0);
        if (auto nested = std::dynamic_pointer_cast<rt::Sprite>(child)) {
            recursivelyDisposeContainerWithTexturesDisposing(nested);
            nested->dispose();
        } else if (auto image = std::dynamic_pointer_cast<rt::Image>(child)) {
            image->setTexture(nullptr);  // the last holder of its own texture frees it
        }
        container->removeChildAt(0);
    }
}

void ImageSourceHandlerGpu::addImageToContainer(const rt::vector::BitmapDataPtr& bitmap) {
    if (!container_) return;
    recursivelyDisposeContainerWithTexturesDisposing(container_);
    auto image = std::make_shared<rt::Image>(rt::Texture::fromPixels(bitmap->toPixels()));
    placePicture(*image, bitmap->width(), bitmap->height());
    container_->addChild(image);
}
