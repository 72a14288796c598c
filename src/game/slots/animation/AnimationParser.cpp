/*
 * Builds skeletal wrappers, either from loose values written into the shared record or from a
 * record the caller has filled, and leaves creation and placement to SkeletalAnimation::make.
 */
#include "slots/animation/AnimationParser.h"

SkeletalAnimationPtr AnimationParser::getSkeletal(const std::string& name, const std::string& animationName,
                                                  const rt::SpritePtr& container, double scale, bool touchable) {
    // The fresh record leaves `loop` true and `selfDestroy` false, as neither is a parameter here.
    AnimationData& d = AnimationData::get();
    d.type = AnimationData::SKELETAL;
    d.name = name;
    d.animationName = animationName;
    d.scale = scale;
    d.touchable = touchable;
    return SkeletalAnimation::make(d, container);
}

BaseAnimationPtr AnimationParser::get(const AnimationData& data, const rt::SpritePtr& container, int index) {
    if (data.type != AnimationData::SKELETAL) return nullptr;
    return SkeletalAnimation::make(data, container, index);
}
