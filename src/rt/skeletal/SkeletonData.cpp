/*
 * Finds parts of a skeleton by name and empties the record in place. Bones, slots and animations
 * are scanned in order and the first match wins.
 */
#include "rt/skeletal/SkeletonData.h"

#include "rt/skeletal/Animation.h"

namespace rt::skeletal {

int SkeletonData::findBone(const std::string& n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const Animation> SkeletonData::findAnimation(const std::string& n) const {
    for (auto& a : animations)
        if (a->name() == n) return a;
    return nullptr;
}

const RegionAttachment* SkeletonData::attachment(int slot, const std::string& n) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size() || n.empty()) return nullptr;
    auto it = attachments[slot].find(n);
    // The pointer leads into the slot's map, so it must not be kept across a clear.
    return it == attachments[slot].end() ? nullptr : &it->second;
}

void SkeletonData::clear() {
    name.clear();
    version.clear();
    hash.clear();
    imagesPath.clear();
    width = height = 0;
    fps = 30;
    bones.clear();
    slots.clear();
    attachments.clear();
    animations.clear();
    // An instance compares this with the number it was built with, so it stays invalid even if the
    // data is refilled with equal counts.
    ++generation_;
}

}  // namespace rt::skeletal
