/*
 * Turns JSON text into a SkeletonData, or returns null and keeps the reason in error_. Sections
 * are read in the order in which they refer to each other: bones, slots that name bones,
 * attachments that name slots, then animations that name both. Names are resolved to indices on
 * the way, and one that cannot be resolved ends the read. The record is built locally and returned
 * only after the last section has passed, so a failed read never hands out a partial skeleton. The
 * atlas has to be there before the call, since attachments take their textures from it.
 */
#include "rt/skeletal/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "rt/core/Json.h"
#include "rt/skeletal/Animation.h"

namespace rt::skeletal {

namespace {
// A value that is not a number, or not a finite one, gives the fallback without an error, so
// nothing infinite reaches the pose matrices from here.
double num(const Value& v, const char* key, double fallback) {
    Value m = v[key];
    double d = m.isNumber() ? m.asNumber() : fallback;
    return std::isfinite(d) ? d : fallback;
}
// A value of another type reads as empty, which callers treat as not given: a bone whose name is
// the number 7 is refused as having no name.
std::string str(const Value& v, const char* key) {
    Value m = v[key];
    return m.isString() ? m.asString() : std::string();
}
}  // namespace

// Writes rgba only on success, so after a failure the caller's colour is unchanged.
bool SkeletonJson::parseColor(const std::string& t, uint32_t& rgba) {
    if (t.size() != 6 && t.size() != 8) return false;
    uint32_t v = 0;
    for (char ch : t) {
        int d = ch >= '0' && ch <= '9'   ? ch - '0'
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        v = v << 4 | static_cast<uint32_t>(d);
    }
    // Six digits are taken as opaque: "ff8000" is gathered as 0xff8000 and becomes 0xff8000ff.
    // Eight digits already fill the 32 bits.
    rgba = t.size() == 6 ? (v << 8 | 0xff) : v;
    return true;
}

// Returns a null pointer so that the reader can record the reason and leave in one statement; the
// lambdas below ignore the result and return false.
SkeletonDataPtr SkeletonJson::fail(std::string why) {
    error_ = std::move(why);
    return nullptr;
}

SkeletonDataPtr SkeletonJson::readSkeletonData(std::string_view text) {
    error_.clear();
    if (!atlas_) return fail("no atlas");
    auto parsed = json::parse(text);
    if (!parsed.ok) return fail("not JSON: " + parsed.error);
    const Value& root = parsed.value;
    if (!root.isObject()) return fail("not a JSON object");

    auto data = std::make_shared<SkeletonData>();
    Value head = root["skeleton"];
    if (head.isObject()) {
        data->name = str(head, "name");
        data->version = str(head, "version");
        data->hash = str(head, "hash");
        data->imagesPath = str(head, "images");
        data->width = num(head, "width", 0);
        data->height = num(head, "height", 0);
        double fps = num(head, "fps", 30);
        // num lets zero and negative numbers through, so the rate needs its own check.
        data->fps = fps > 0 ? fps : 30;
    }

    Value bones = root["bones"];
    // At least one bone is required, while slots, attachments and animations may be left out.
    if (!bones.isArray() || bones.size() == 0) return fail("no bones");
    if (bones.size() > MAX_BONES) return fail("too many bones");
    for (size_t i = 0; i < bones.size(); ++i) {
        Value b = bones[i];
        BoneData bd;
        bd.name = str(b, "name");
        if (bd.name.empty()) return fail("bone " + std::to_string(i) + " has no name");
        // Lookups return the first match, so a second bone of the same name could never be reached
        // by name.
        if (data->findBone(bd.name) >= 0) return fail("bone " + bd.name + " is listed twice");
        std::string parent = str(b, "parent");
        if (!parent.empty()) {
            // Only earlier bones are in the data yet, so a found index is smaller than this bone's
            // own, as updateWorldTransform needs. A bone that names itself or a later bone gets -1
            // and is refused.
            bd.parent = data->findBone(parent);
            if (bd.parent < 0) return fail("bone " + bd.name + " comes before its parent " + parent);
        }
        bd.x = num(b, "x", 0);
        bd.y = num(b, "y", 0);
        bd.rotation = num(b, "rotation", 0);
        bd.scaleX = num(b, "scaleX", 1);
        bd.scaleY = num(b, "scaleY", 1);
        data->bones.push_back(std::move(bd));
    }

    Value slots = root["slots"];
    if (!slots.isNil() && !slots.isArray()) return fail("slots is not a list");
    if (slots.size() > MAX_SLOTS) return fail("too many slots");
    for (size_t i = 0; slots.isArray() && i < slots.size(); ++i) {
        Value s = slots[i];
        SlotData sd;
        sd.name = str(s, "name");
        if (sd.name.empty()) return fail("slot " + std::to_string(i) + " has no name");
        if (data->findSlot(sd.name) >= 0) return fail("slot " + sd.name + " is listed twice");
        // A slot without a bone looks up the empty name, which no bone can have, and so fails here
        // too.
        sd.bone = data->findBone(str(s, "bone"));
        if (sd.bone < 0) return fail("slot " + sd.name + " names no known bone");
        sd.attachment = str(s, "attachment");
        // Without the key the default opaque white stays. A key that holds something other than a
        // string reads as empty and fails on its length.
        if (s.has("color") && !parseColor(str(s, "color"), sd.color))
            return fail("slot " + sd.name + " has a bad colour");
        data->slots.push_back(std::move(sd));
    }
    // Slots without attachments get an empty map too, so a slot index found below is always in
    // range.
    data->attachments.resize(data->slots.size());

    Value attachments = root["attachments"];
    if (!attachments.isNil() && !attachments.isObject()) return fail("attachments is not an object");
    for (const auto& slotName : attachments.isObject() ? attachments.keys() : std::vector<std::string>{}) {
        int slot = data->findSlot(slotName);
        if (slot < 0) return fail("attachments of the unknown slot " + slotName);
        Value list = attachments[slotName];
        if (!list.isObject()) return fail("attachments of slot " + slotName + " are not an object");
        for (const auto& attName : list.keys()) {
            Value a = list[attName];
            if (!a.isObject()) return fail("attachment " + attName + " is not an object");
            std::string type = str(a, "type");
            // A missing type counts as "region".
            if (!type.empty() && type != "region")
                return fail("attachment " + attName + " of the unknown type " + type);
            RegionAttachment ra;
            ra.name = attName;
            std::string region = str(a, "region");
            // An attachment "head" without a region of its own uses the atlas region "head".
            if (region.empty()) region = attName;
            ra.texture = atlas_->getTexture(region);
            if (!ra.texture) return fail("attachment " + attName + " names the missing region " + region);
            ra.x = num(a, "x", 0);
            ra.y = num(a, "y", 0);
            ra.rotation = num(a, "rotation", 0);
            ra.scaleX = num(a, "scaleX", 1);
            ra.scaleY = num(a, "scaleY", 1);
            // The default is the texture's own size, which makes the stretch in attachmentMatrix
            // 1. The null check has to come before this, as the texture is read here.
            ra.width = num(a, "width", ra.texture->width());
            ra.height = num(a, "height", ra.texture->height());
            if (a.has("color") && !parseColor(str(a, "color"), ra.color))
                return fail("attachment " + attName + " has a bad colour");
            data->attachments[slot][attName] = std::move(ra);
        }
    }
    // This waits until the attachments are read, because slots come first and their setup
    // attachments could not be looked up before.
    for (size_t i = 0; i < data->slots.size(); ++i) {
        const auto& att = data->slots[i].attachment;
        if (!att.empty() && !data->attachment(static_cast<int>(i), att))
            return fail("slot " + data->slots[i].name + " shows the unknown attachment " + att);
    }

    Value animations = root["animations"];
    if (!animations.isNil() && !animations.isObject()) return fail("animations is not an object");
    // Counted over all animations together, so the limit holds for the whole text and not for each
    // timeline.
    size_t keyCount = 0;
    for (const auto& animName : animations.isObject() ? animations.keys() : std::vector<std::string>{}) {
        Value an = animations[animName];
        if (!an.isObject()) return fail("animation " + animName + " is not an object");
        std::vector<Animation::Timeline> timelines;
        double duration = 0;
        // Adds one timeline to the current animation and raises its duration through the captured
        // references. On false the reason is already in error_, so callers only pass the failure
        // on.
        auto readKeys = [&](const Value& keys, Animation::Kind kind, int target, const std::string& where) -> bool {
            if (!keys.isArray()) {
                fail(where + " is not a list of keys");
                return false;
            }
            Animation::Timeline tl;
            tl.kind = kind;
            tl.target = target;
            // Lies below the lowest time allowed, so a first key at 0 passes.
            double last = -1;
            for (size_t k = 0; k < keys.size(); ++k) {
                if (++keyCount > MAX_KEYS) {
                    fail("too many keys");
                    return false;
                }
                Value kv = keys[k];
                Animation::Key key;
                key.time = num(kv, "time", 0);
                // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, the value
                // runs to the first key at 1 and continues from the second.
                if (key.time < 0 || key.time < last) {
                    fail(where + " has keys out of time order");
                    return false;
                }
                last = key.time;
                switch (kind) {
                    // The defaults are neutral for how Animation::apply uses them: offsets of 0
                    // are added, and scale factors of 1 are multiplied.
                    case Animation::Kind::Translate: key.value = {num(kv, "x", 0), num(kv, "y", 0), 0, 0}; break;
                    case Animation::Kind::Rotate: key.value = {num(kv, "angle", 0), 0, 0, 0}; break;
                    case Animation::Kind::Scale: key.value = {num(kv, "x", 1), num(kv, "y", 1), 0, 0}; break;
                    case Animation::Kind::Color: {
                        uint32_t c = 0;
                        // A colour key has no default, so one without a colour fails here.
                        if (!parseColor(str(kv, "color"), c)) {
                            fail(where + " has a bad colour");
                            return false;
                        }
                        key.value = {((c >> 24) & 0xff) / 255.0, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                                     (c & 0xff) / 255.0};
                        break;
                    }
                }
                // An absent curve and "linear" both leave key.curve null, which sample treats as a
                // straight line.
                std::string curve = str(kv, "curve");
                if (curve == "stepped")
                    key.stepped = true;
                else if (!curve.empty() && curve != "linear") {
                    if (!Easing::has(curve)) {
                        fail(where + " names the unknown curve " + curve);
                        return false;
                    }
                    key.curve = Easing::byName(curve);
                }
                // The latest key of any timeline gives the duration, unless the animation states
                // its own below.
                duration = std::max(duration, key.time);
                tl.keys.push_back(std::move(key));
            }
            // An empty list adds no timeline: sampled, it would give zeros, and a scale of 0 would
            // flatten the bone.
            if (!tl.keys.empty()) timelines.push_back(std::move(tl));
            return true;
        };
        // The timelines of each bone or slot that the section names, of the kinds it may hold.
        using Kinds = std::initializer_list<std::pair<const char*, Animation::Kind>>;
        // The lookup is passed as a member pointer so that bones and slots share this code. A
        // section that is not an object counts as empty, while an unknown name in it is an error.
        auto readTargets = [&](const char* section, int (SkeletonData::*find)(const std::string&) const,
                               const char* unknown, Kinds kinds) -> bool {
            Value targets = an[section];
            for (const auto& name : targets.isObject() ? targets.keys() : std::vector<std::string>{}) {
                int target = (data.get()->*find)(name);
                if (target < 0) {
                    fail("animation " + animName + " " + unknown + " " + name);
                    return false;
                }
                Value tls = targets[name];
                // Only the listed kinds are looked up; other keys of the target are ignored.
                for (auto [key, kind] : kinds)
                    if (tls.has(key) && !readKeys(tls[key], kind, target, animName + "/" + name + "/" + key))
                        return false;
            }
            return true;
        };
        // The first failure stops the chain, so its message is not overwritten by a later one.
        if (!readTargets("bones", &SkeletonData::findBone, "moves the unknown bone",
                         {{"translate", Animation::Kind::Translate},
                          {"rotate", Animation::Kind::Rotate},
                          {"scale", Animation::Kind::Scale}}) ||
            !readTargets("slots", &SkeletonData::findSlot, "colours the unknown slot",
                         {{"color", Animation::Kind::Color}}))
            return nullptr;
        // A negative number means not given, while 0 is kept. A duration below the last key cuts
        // the animation short: with keys up to 2 s and a duration of 1, a loop wraps at 1 s and
        // never reaches the rest.
        double given = num(an, "duration", -1);
        if (given >= 0) duration = given;
        data->animations.push_back(std::make_shared<Animation>(animName, std::move(timelines), duration));
    }
    return data;
}

}  // namespace rt::skeletal
