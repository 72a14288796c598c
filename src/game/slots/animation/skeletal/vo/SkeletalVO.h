#pragma once
// The shared skeleton of one name: the atlas over the bundle's image, the
// JSON reader that read it, and the skeleton data every instance uses.

#include <memory>

#include "rt/res/TextureAtlas.h"
#include "rt/skeletal/SkeletonData.h"
#include "rt/skeletal/SkeletonJson.h"

class SkeletalVO {
public:
    SkeletalVO(rt::TextureAtlasPtr atlas, std::shared_ptr<rt::skeletal::SkeletonJson> json,
               rt::skeletal::SkeletonDataPtr data)
        : atlas_(std::move(atlas)), json_(std::move(json)), data_(std::move(data)) {}

    const rt::skeletal::SkeletonDataPtr& data() const { return data_; }
    const rt::TextureAtlasPtr& atlas() const { return atlas_; }
    // Unloads the atlas's regions, lets the reader go of the atlas and clears
    // the skeleton data in place: instances still made from it draw nothing.
    void empty();

private:
    rt::TextureAtlasPtr atlas_;
    std::shared_ptr<rt::skeletal::SkeletonJson> json_;
    rt::skeletal::SkeletonDataPtr data_;
};

using SkeletalVOPtr = std::shared_ptr<SkeletalVO>;
