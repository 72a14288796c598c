#pragma once
// A picture placed into a container of the vector display list: emptied
// first, then the picture named "source", fitted to the container's size (or
// its "stretcher" child's, or the earlier picture's), centred and scaled when
// asked, or at its natural size when raw.

#include "engine/managers/assetsloader/handlers/SourceHandler.h"
#include "rt/vector/BitmapData.h"
#include "rt/vector/Container.h"

class ImageSourceHandler : public SourceHandler {
public:
    ImageSourceHandler(std::string uri, std::string uriAlt, std::shared_ptr<rt::vector::Container> container,
                       bool centered = false, bool fill = false, bool raw = false);

    double width = 0, height = 0;

    // Where a picture of bw x bh goes in the target: x, y, width, height.
    struct Placement {
        double x, y, width, height;
    };
    static Placement place(double targetW, double targetH, double bw, double bh, bool centered, bool fill, bool raw);

protected:
    ImageSourceHandler(std::string uri, std::string uriAlt, bool centered, bool fill, bool raw);
    AssetPtr createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                         std::shared_ptr<rt::Bytes> bytes) const override;
    long long measuredLength(const AssetPtr& loaded) const override;
    void processSource(const AssetPtr& loaded) override;
    virtual void addImageToContainer(const rt::vector::BitmapDataPtr& bitmap);
    // The target size: the container's, or its "stretcher" child's, or the earlier picture's.
    template <class C>
    void setDimensions(const C& container) {
        if (!container) return;
        width = container->width(), height = container->height();
        if (auto stretcher = container->getChildByName("stretcher")) {
            width = stretcher->width(), height = stretcher->height();
        } else if (auto source = container->getChildByName("source")) {
            width = source->width(), height = source->height();
        }
    }

    // Names a picture of bw x bh "source" and puts it where place() says, at
    // that size unless raw (on either tree).
    template <class Picture>
    void placePicture(Picture& picture, double bw, double bh) const {
        picture.setName("source");
        Placement p = place(width, height, bw, bh, centered, fill, raw);
        picture.setPosition(p.x, p.y);
        if (!raw) {
            picture.setWidth(p.width);
            picture.setHeight(p.height);
        }
    }

    bool centered, fill, raw;

private:
    std::shared_ptr<rt::vector::Container> container_;
};
