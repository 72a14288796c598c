/*
 * Wraps a skeleton from SkeletalParser in a sprite and recycles such sprites through two maps that
 * must agree: `byName` owns the idle sprites, `bySprite` marks which ones are idle. `create` takes
 * a sprite out of both, `dispose` puts it in both, and `empty` and `reset` take sprites out before
 * they purge them. Playing puts the skeleton on the engine's frame clock; `stop`, `dispose` and
 * purging take it off again.
 */
#include "slots/animation/skeletal/SkeletalSprite.h"

#include <regex>

#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"

namespace {
struct Pools {
    std::map<std::string, std::vector<SkeletalSpritePtr>> byName;
    std::map<const SkeletalSprite*, std::string> bySprite;
};
Pools& pools() {
    static Pools p;
    return p;
}
}  // namespace

static const rt::StaticState::Join joinReset{"SkeletalSprite", &SkeletalSprite::reset};

SkeletalSprite::SkeletalSprite(const std::string& name) {
    // The name is also the pool key: `dispose` files the sprite under whatever `name()` returns
    // then.
    setName(name);
    skeleton_ = SkeletalParser::getSkeleton(name);
    if (skeleton_) {
        data_ = skeleton_->data();
        addChild(skeleton_);
    }
}

SkeletalSpritePtr SkeletalSprite::create(const std::string& name) {
    auto& p = pools();
    auto it = p.byName.find(name);
    if (it != p.byName.end() && !it->second.empty()) {
        SkeletalSpritePtr s = it->second.back();
        it->second.pop_back();
        // Without this the next `dispose` would take the sprite for pooled already and return
        // before storing it.
        p.bySprite.erase(s.get());
        return s;
    }
    return rt::make<SkeletalSprite>(name);
}

rt::FrameClock* SkeletalSprite::clock() {
    rt::Engine* engine = rt::Engine::current();
    return engine ? &engine->clock() : nullptr;
}

void SkeletalSprite::playAnimation(const std::string& animationName, bool loop, std::function<void()> onComplete) {
    if (!skeleton_) return;
    std::string name = animationName;
    if (name.empty() && data_ && !data_->animations.empty()) name = data_->animations.front()->name();
    // Runs first because it throws for an unknown name: at that point neither listener nor clock
    // entry has been added.
    skeleton_->state().setAnimation(0, name, loop);
    if (onComplete)
        skeleton_->state().addEventListener(rt::skeletal::AnimationState::COMPLETE,
                                            [fn = std::move(onComplete)](rt::Event&) { fn(); });
    if (auto* c = clock()) c->add(skeleton_);
}

void SkeletalSprite::stop() {
    if (!skeleton_) return;
    if (auto* c = clock()) c->remove(skeleton_.get());
    skeleton_->state().removeEventListeners(rt::skeletal::AnimationState::COMPLETE);
}

void SkeletalSprite::advanceTime(double time) {
    if (skeleton_) skeleton_->advanceTime(time);
}

void SkeletalSprite::scaleBone(double scale, const std::string& boneName) {
    if (!skeleton_ || !data_) return;
    int bone = data_->findBone(boneName.empty() ? DEFAULT_BONE : boneName);
    if (bone < 0) return;
    // Shared data: every instance of this skeleton takes it at its next setup pose.
    data_->bones[bone].scaleX = scale;
    data_->bones[bone].scaleY = scale;
    skeleton_->skeleton().setBonesToSetupPose();
    skeleton_->skeleton().updateWorldTransform();
    skeleton_->requestRedraw();
}

double SkeletalSprite::getScaleBone(const std::string& boneName) const {
    if (!skeleton_ || !data_) return 0;
    int bone = data_->findBone(boneName.empty() ? DEFAULT_BONE : boneName);
    // Reads scaleX alone, as `scaleBone` writes one value to both axes; 0 also stands for a
    // missing bone or skeleton.
    return bone < 0 ? 0 : data_->bones[bone].scaleX;
}

void SkeletalSprite::setLoop(bool loop) {
    if (!skeleton_) return;
    // Changes the running entry in place, so the animation does not restart; with nothing on track
    // 0 the call has no effect.
    if (auto* e = skeleton_->state().current(0)) e->loop = loop;
}

void SkeletalSprite::clean() {
    if (!skeleton_) return;
    if (auto* c = clock()) c->remove(skeleton_.get());
    skeleton_->advanceTime(0);
    // Start, end and completion channels alike.
    skeleton_->state().removeEventListeners();
}

void SkeletalSprite::dispose() {
    if (!skeleton_) {
        data_.reset();
        setName("");
        rt::Sprite::dispose();
        return;
    }
    clean();
    setPosition(0, 0);
    setScale(1);
    setRotation(0);
    setAlpha(1);
    setVisible(true);
    setTouchable(true);
    // Without a name there is no key to pool under, so the sprite is torn down instead.
    if (name().empty()) return purge();
    auto& p = pools();
    // A second `dispose` stops here; stored twice, one sprite would be handed to two callers of
    // `create`.
    if (p.bySprite.count(this)) return;
    auto self = std::static_pointer_cast<SkeletalSprite>(shared_from_this());
    p.byName[name()].push_back(self);
    p.bySprite[this] = name();
}

void SkeletalSprite::purge() {
    clean();
    if (skeleton_) {
        removeChild(skeleton_);
        skeleton_->dispose();
    }
    // From here on a later `dispose` takes its no-skeleton branch and cannot pool this sprite.
    skeleton_.reset();
    data_.reset();
    setName("");
    rt::Sprite::dispose();
}

void SkeletalSprite::empty() {
    static const std::regex machine("slot_[0-9]");
    auto& p = pools();
    for (auto it = p.byName.begin(); it != p.byName.end();) {
        // Searches anywhere in the name: "slot_7_wild" and "bigslot_12" match, "slot_x" does not.
        if (!std::regex_search(it->first, machine)) {
            ++it;
            continue;
        }
        // The entry leaves the map before any purge; the local vector keeps the sprites alive
        // until their purge is done.
        auto sprites = std::move(it->second);
        it = p.byName.erase(it);
        for (auto& s : sprites) {
            p.bySprite.erase(s.get());
            s->purge();
        }
    }
}

size_t SkeletalSprite::pooled(const std::string& name) {
    auto& p = pools();
    auto it = p.byName.find(name);
    return it == p.byName.end() ? 0 : it->second.size();
}

bool SkeletalSprite::isPooled(const SkeletalSprite* sprite) { return pools().bySprite.count(sprite) > 0; }

void SkeletalSprite::reset() {
    auto& p = pools();
    auto all = std::move(p.byName);
    p.byName.clear();
    p.bySprite.clear();
    for (auto& [n, sprites] : all)
        for (auto& s : sprites) s->purge();
}
