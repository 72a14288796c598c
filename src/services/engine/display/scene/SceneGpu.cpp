/*
 * Keeps registered GPU elements in composite index order inside one scene sprite, which createRoot
 * hands out under a root. Showing an element detaches it, finds its place among the current
 * children and inserts it there. A cast moves the chosen elements into a live castSprite instead
 * of replacing them with a picture, and castUndo returns them by their index. Stored screenshots
 * are a separate path: storeScreenShot captures, showScreenShot displays and hideScreenShot
 * discards. All of it shares one State, whose generation counter tells a callback for the next
 * frame whether its cast still stands.
 */
#include "engine/display/scene/SceneGpu.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/display/scene/LayerRegistry.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/sound/SoundManager.h"
#include "engine/utils/StringUtils.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"

namespace {

using Registry = LayerRegistry<SceneElementGpu>;

struct State {
    rt::SpritePtr scene = rt::make<rt::Sprite>();
    Registry children{"SceneGpu"};
    // Texture of the stored screenshot; shotImage is set only while that texture is on display.
    rt::TexturePtr shot;
    rt::ImagePtr shotImage;
    std::vector<std::string> castLayers;
    std::vector<SceneElementGpuPtr> castElements;
    rt::SpritePtr castSprite;
    // volumeHalved is separate from the flag in Scene though the volume is shared: with both casts
    // on, 0.8 drops to 0.2, and each undo doubles it once.
    bool blur = false, blackout = false, volumeHalved = false;
    int castPosition = 0;
    uint64_t castGeneration = 0;
};

State& st() {
    static State s;
    return s;
}

static const rt::StaticState::Join joinReset{"SceneGpu", &SceneGpu::reset};

std::string num(double v) { return rt::numberToString(v); }

}  // namespace

// The root holds the scene sprite of the current state. A reset makes a new sprite, so a root has
// to be created again afterwards.
rt::DisplayObjectPtr SceneGpu::createRoot() {
    auto root = rt::make<rt::Sprite>();
    root->addChild(st().scene);
    return root;
}

const rt::SpritePtr& SceneGpu::scene() { return st().scene; }

void SceneGpu::registerChild(const SceneElementGpuPtr& element, const std::string& layer, int index) {
    st().children.add(element, layer, index);
}

void SceneGpu::unregisterChild(const std::string& name) {
    auto& s = st();
    if (auto child = s.scene->getChildByName(name)) s.scene->removeChild(child);
    s.children.erase(name);
}

void SceneGpu::moveElementToLayer(const SceneElementGpuPtr& element, const std::string& layer, int index) {
    if (!element) return;
    // Read first, as unregisterChild takes the element off the scene; when it was visible it is
    // shown again at its new place.
    bool visible = checkChildVisibility(element.get());
    std::string name = element->name();
    unregisterChild(name);
    registerChild(element, layer.empty() ? element->sceneName() : layer, index == -1 ? element->index() : index);
    if (visible) showChild(name);
}

SceneElementGpuPtr SceneGpu::getChild(const std::string& name) { return st().children.element(name); }

std::optional<int> SceneGpu::compositeIndex(const std::string& name) { return st().children.compositeIndex(name); }

int SceneGpu::getPreviousChildrenIndex(int ci) { return st().children.placement(st().scene->children(), ci); }

void SceneGpu::showChild(const std::string& name) {
    auto& s = st();
    const Registry::Record* r = s.children.find(name);
    if (!r) {
        Debug::error("SceneGpu::showChild - child " + name + " not registered");
        return;
    }
    // Copied out of the record, so nothing below depends on the pointer into the registry.
    auto element = r->element;
    auto index = r->index;
    element->redraw();
    // Detached before the placement is computed, so the element does not count among its own
    // neighbours. Showing it again therefore moves it to the place its index gives now.
    if (element->parent()) element->removeFromParent();
    if (index)
        s.scene->addChildAt(element, getPreviousChildrenIndex(*index));
    else
        s.scene->addChild(element);
}

void SceneGpu::hideChild(const std::string& name) {
    auto element = st().children.element(name);
    if (element && element->parent()) element->removeFromParent();
}

// Any parent counts, so an element moved into castSprite is still visible by this test.
bool SceneGpu::checkChildVisibility(const rt::DisplayObject* element) { return element && element->parent(); }

void SceneGpu::alignChildren() {
    auto& s = st();
    Debug::log("Scale update: scaleFactor " + num(scaleFactor()) + " offsetX " + num(offsetX()) + " offsetY " +
               num(offsetY()));
    for (const auto& [name, r] : s.children.records()) r.element->redraw();
}

void SceneGpu::storeScreenShot() {
    // Clears the old shot first, which keeps its image out of the new capture. If there is no
    // engine, the old shot is gone as well.
    hideScreenShot();
    rt::Engine* engine = rt::Engine::current();
    if (!engine) {
        Debug::error("SceneGpu::storeScreenShot - no GPU engine");
        return;
    }
    st().shot = engine->stageTexture(0.5);
}

void SceneGpu::showScreenShot() {
    auto& s = st();
    // Needs a stored shot, and a second call while the image is up does nothing.
    if (!s.shot || s.shotImage) return;
    s.shotImage = rt::make<rt::Image>(s.shot);
    // Cancels the 0.5 used for the capture, since 0.5 * 2 = 1, so the image covers the stage at
    // its original size.
    s.shotImage->setScale(2);
    s.scene->addChild(s.shotImage);
}

void SceneGpu::hideScreenShot() {
    auto& s = st();
    if (s.shotImage) {
        s.shotImage->removeFromParent(true);
        s.shotImage.reset();
    }
    s.shot.reset();
}

const rt::TexturePtr& SceneGpu::storedScreenShot() { return st().shot; }
const rt::ImagePtr& SceneGpu::screenShotImage() { return st().shotImage; }

// A failure is reported and gives an empty buffer, which callers must test for; the cast and
// screenshot code of Scene then goes on without the GPU picture.
rt::PixelBuffer SceneGpu::makeScreenShot(double scale) {
    rt::Engine* engine = rt::Engine::current();
    if (!engine) {
        Exception("screenshot_error_gpu", "Error", std::string("no GPU engine to draw"));
        return {};
    }
    try {
        return engine->drawStage(scale);
    } catch (const std::exception& e) {
        Exception("screenshot_error_gpu", "Error", std::string(e.what()));
        return {};
    }
}

void SceneGpu::castDo(const std::vector<std::string>& layers, const std::vector<std::string>& keepOnStage, bool blur,
                      bool blackout) {
    auto& s = st();
    s.blur = blur;
    s.blackout = blackout;
    if (layers.empty()) return;
    // Returns the elements of the running cast to the scene, so the search below can find them
    // among its children.
    if (inCast()) castUndo();
    s.castLayers = layers;
    rt::Engine* engine = rt::Engine::current();
    if (!engine || engine->stage().stageWidth() <= 0 || engine->stage().stageHeight() <= 0) {
        // castLayers was already filled above, so a declined cast has to empty it again.
        s.castLayers.clear();
        EventDispatcherFW::dispatchEventWith(FwEventType::CAST_DONE, false);
        return;
    }
    // Gathered first and moved after the loop, because reparenting would change the child list
    // being walked.
    std::vector<SceneElementGpuPtr> moving;
    for (const auto& child : s.scene->children()) {
        const Registry::Record* r = s.children.recordOf(child);
        if (!r || !StringUtils::contains(layers, r->layer)) continue;
        s.castElements.push_back(r->element);
        if (r->index) s.castPosition = *r->index;
        if (!StringUtils::contains(keepOnStage, r->layer)) moving.push_back(r->element);
    }
    s.castSprite = rt::make<rt::Sprite>();
    s.castSprite->setName("castSprite");
    // Kept elements are not moved, but they stand in castElements and are placed anew by castUndo.
    for (const auto& e : moving) s.castSprite->addChild(e);
    s.scene->addChild(s.castSprite);
    // Ties the callback to this cast: an undo, a newer cast or a reset raises the counter, and the
    // volume then stays as it is.
    uint64_t gen = ++s.castGeneration;
    NextFrameEvent([gen] {
        auto& g = st();
        if (gen != g.castGeneration || g.castElements.empty() || g.volumeHalved) return;
        g.volumeHalved = true;
        SoundManager::setVolumeLevel(std::clamp(SoundManager::volumeLevel() / 2, 0.0, 1.0));
    });
    // The GPU cast makes no picture of its own.
    EventDispatcherFW::dispatchEventWith(FwEventType::CAST_DONE, false);
}

void SceneGpu::castUndo() {
    auto& s = st();
    if (!inCast() || lockCast) return;
    // The list is emptied first, so inCast() is already false while the elements return.
    auto elements = std::move(s.castElements);
    s.castElements.clear();
    for (const auto& e : elements) {
        if (e->parent()) e->removeFromParent();
        auto ci = compositeIndex(e->name());
        // The place is computed anew for each element, counting those already returned; one
        // without a composite index goes on top.
        s.scene->addChildAt(e, ci ? getPreviousChildrenIndex(*ci) : s.scene->numChildren());
    }
    if (s.castSprite) s.castSprite->removeFromParent();
    s.castSprite.reset();
    s.castLayers.clear();
    // Cancels a halving still waiting for its frame; one already done is reversed below.
    ++s.castGeneration;
    if (s.volumeHalved) {
        s.volumeHalved = false;
        SoundManager::setVolumeLevel(std::clamp(SoundManager::volumeLevel() * 2, 0.0, 1.0));
    }
    NextFrameEvent([] { disposeCastBitmap(); });
}

void SceneGpu::disposeCastBitmap() {}

bool SceneGpu::inCast() { return !st().castElements.empty(); }

void SceneGpu::reset() {
    auto& s = st();
    // The old sprite must leave its root here, because the assignment below drops this state's
    // hold on it and starts with a new, empty one.
    if (s.scene) s.scene->removeFromParent();
    uint64_t gen = s.castGeneration;
    s = State();
    resetScale();
    // Continues the old count, so no later cast can match the number held by a callback from
    // before the reset.
    s.castGeneration = gen + 1;
    lockCast = false;
}
