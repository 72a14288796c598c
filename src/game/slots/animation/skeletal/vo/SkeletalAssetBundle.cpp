#include "slots/animation/skeletal/vo/SkeletalAssetBundle.h"

void SkeletalAssetBundle::empty() {
    // Instances still drawing from the texture keep its pixels through their own reference.
    bitmap.reset();
    rt::Bytes().swap(atlas);
    rt::Bytes().swap(json);
}
