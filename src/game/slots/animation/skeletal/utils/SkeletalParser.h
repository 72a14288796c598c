#pragma once
// The process-wide registry of skeletons by name: archive bytes go in through
// `parse`, converted asynchronously; `getSkeleton` hands out a new animated
// skeleton over the name's shared skeleton data. A name registered again
// replaces its bundle and holder; the replaced ones are freed as soon as no
// instance still draws from them. `removeAt` also forgets conversions of the
// name that have not finished, so a late one does not register it again.

#include <map>
#include <memory>
#include <string>

#include "rt/core/Value.h"
#include "rt/skeletal/SkeletonAnimation.h"
#include "slots/animation/skeletal/utils/ZipToSkeletalAssetConverter.h"
#include "slots/animation/skeletal/vo/SkeletalAssetBundle.h"
#include "slots/animation/skeletal/vo/SkeletalVO.h"

class SkeletalParser {
public:
    static void parse(const std::string& name, const rt::Bytes& bytes, bool preload = true);
    // A new instance, or null (logged) when the name has no usable bundle.
    static rt::skeletal::SkeletonAnimationPtr getSkeleton(const std::string& name);
    static void removeAt(const std::string& name);
    static void empty();

    // Tests and diagnostics.
    static SkeletalAssetBundlePtr bundle(const std::string& name);
    static SkeletalVOPtr holder(const std::string& name);
    static size_t pendingConversions();

    static void reset();

private:
    static SkeletalVOPtr createSkeletalVO(const SkeletalAssetBundle& bundle, std::string* why);
    static void onConverted(uint64_t id);
    static void onError(uint64_t id);
};
