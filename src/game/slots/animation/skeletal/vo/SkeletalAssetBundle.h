#pragma once
// One decoded skeletal archive: the texture image, the atlas text and the
// skeleton JSON. The image is held as a texture whose pixels stay in memory;
// the skeleton's atlas page shares those pixels, so they exist once.

#include <memory>

#include "rt/core/LiveCount.h"
#include "rt/core/Value.h"
#include "rt/res/Texture.h"

class SkeletalAssetBundle {
public:
    rt::TexturePtr bitmap;
    rt::Bytes atlas;
    rt::Bytes json;

    // The texture is the last part set, after both texts were found.
    bool complete() const { return static_cast<bool>(bitmap); }
    // Releases the image's pixels and both texts.
    void empty();
    // Bundles alive now.
    static size_t liveCount() { return rt::LiveCount<SkeletalAssetBundle>::count(); }

private:
    rt::LiveCount<SkeletalAssetBundle> live_;
};

using SkeletalAssetBundlePtr = std::shared_ptr<SkeletalAssetBundle>;
