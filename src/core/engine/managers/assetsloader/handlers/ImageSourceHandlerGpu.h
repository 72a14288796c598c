#pragma once
// A picture placed into a container of the GPU display tree as an image on a
// texture of its own; the container's earlier images go with their textures.

#include "engine/managers/assetsloader/handlers/ImageSourceHandler.h"
#include "rt/scene/Sprite.h"

class ImageSourceHandlerGpu : public ImageSourceHandler {
public:
    ImageSourceHandlerGpu(std::string uri, std::string uriAlt, rt::SpritePtr container, bool centered = false,
                          bool fill = false, bool raw = false);

    // Empties the container, nested containers first; their images' textures are released.
    static void recursivelyDisposeContainerWithTexturesDisposing(const rt::SpritePtr& container);

protected:
    void addImageToContainer(const rt::vector::BitmapDataPtr& bitmap) override;

private:
    rt::SpritePtr container_;
};
