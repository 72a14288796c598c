#pragma once
// The shared, read-only description of one skeleton: bones (parents before
// children), slots in setup draw order, region attachments by slot, and
// animations by name. Instances (Skeleton) keep a reference to it; `clear`
// empties it in place, after which instances made from it draw nothing.
// The JSON form is written down in docs/skeletal-format.md.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/res/Texture.h"

namespace rt::skeletal {

class Animation;

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for a root
    double x = 0, y = 0;
    double rotation = 0;  // degrees, clockwise (y points down)
    double scaleX = 1, scaleY = 1;
};

// A textured rectangle centred on its offset from the slot's bone.
struct RegionAttachment {
    std::string name;
    TexturePtr texture;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    double width = 0, height = 0;
    uint32_t color = 0xffffffff;  // RRGGBBAA
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;       // shown in the setup pose; empty: none
    uint32_t color = 0xffffffff;  // RRGGBBAA
};

class SkeletonData {
public:
    std::string name, version, hash, imagesPath;
    double width = 0, height = 0, fps = 30;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    // Attachments of each slot (by slot index) by attachment name.
    std::vector<std::map<std::string, RegionAttachment>> attachments;
    std::vector<std::shared_ptr<const Animation>> animations;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    std::shared_ptr<const Animation> findAnimation(const std::string& name) const;
    const RegionAttachment* attachment(int slot, const std::string& name) const;
    // Grows with every clear, so instances can tell that their data went away.
    uint64_t generation() const { return generation_; }
    // Drops every bone, slot, attachment (and its texture) and animation.
    void clear();

private:
    uint64_t generation_ = 0;
};

using SkeletonDataPtr = std::shared_ptr<SkeletonData>;

}  // namespace rt::skeletal
