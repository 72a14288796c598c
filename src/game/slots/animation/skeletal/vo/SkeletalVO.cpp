/*
 * Clears the shared skeleton's parts in place before dropping them; a second call does nothing.
 */
#include "slots/animation/skeletal/vo/SkeletalVO.h"

void SkeletalVO::empty() {
    if (atlas_)
        for (const auto& n : atlas_->getNames()) atlas_->removeRegion(n);
    if (json_) json_->releaseAtlas();
    if (data_) data_->clear();
    atlas_.reset();
    json_.reset();
    data_.reset();
}
