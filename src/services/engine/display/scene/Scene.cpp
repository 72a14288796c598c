/*
 * Keeps registered elements in layer order on the vector stage and can swap chosen layers for one
 * still picture. An element has to be registered before showChild can stage it, and its place is
 * then worked out from its composite index and what already stands there. A cast runs castDo,
 * updateCast and renderCast inside one call: elements move into castSprite, are drawn, and the
 * picture takes their place until endCast puts them back by the same index lookup. All steps share
 * one State, where a non-empty castElements means a cast is on. Work left for the next frame
 * checks that state again, since the cast may have ended or been replaced meanwhile.
 */
#include "engine/display/scene/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/display/scene/LayerRegistry.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/sound/SoundManager.h"
#include "engine/utils/StringUtils.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/platform/Capabilities.h"
#include "rt/vector/BlurFilter.h"

namespace {

using Registry = LayerRegistry<SceneElement>;

struct State {
    rt::vector::StagePtr stage;
    Registry children{"Scene"};
    // Layers held back: showChild queues their elements in castElements instead of staging them.
    // The list must be cleared when a cast fails or ends, or elements shown later would still be
    // queued.
    std::vector<std::string> castLayers;
    std::vector<SceneElementPtr> castElements;
    // Compared by address, not dereferenced, and emptied by renderCast.
    std::vector<const SceneElement*> keep;
    rt::vector::SpritePtr castSprite;
    rt::vector::BitmapPtr castBitmap;
    // Remembered from castDo so that a later updateCast draws the picture the same way.
    bool blur = false, blackout = false;
    // Composite index at which the picture is placed.
    int castPosition = 0;
    // The volume is halved on the frame after a cast; an undo before then
    // must not double it.
    bool volumeHalved = false;
    // Raised by castDo, endCast and reset, so a volume callback that captured an older value does
    // nothing.
    uint64_t castGeneration = 0;
};

// Built on first use, so code running during static initialization can call it in any order.
State& st() {
    static State s;
    return s;
}

static const rt::StaticState::Join joinReset{"Scene", &Scene::reset};
static const SeamList::Join joinSeam{
    "Scene", [] { return StaticSeamCheck()("applicationStage", Scene::applicationStage).names(); }};

// The application's stage when there is one (it can be without size before
// its window shows), else the vector stage.
std::pair<int, int> stageSize() {
    // An application stage without size still wins here; width() and height() then give 1 and
    // castDo declines.
    if (auto* app = Scene::applicationStage ? Scene::applicationStage() : nullptr)
        return {app->stageWidth(), app->stageHeight()};
    const auto& list = st().stage;
    return list ? std::pair<int, int>{list->stageWidth(), list->stageHeight()} : std::pair<int, int>{0, 0};
}

void report(const std::string& type, const std::exception& e) { Exception(type, "Error", std::string(e.what())); }

// The picture of the GPU tree with the list's picture over it, taken as one;
// the list's alone when that fails (reported under `errorType`).
rt::vector::BitmapPtr overGpuTree(const rt::vector::BitmapPtr& list, bool blur, bool blackout, const char* errorType) {
    // Both pictures are laid out in stage pixels, the GPU one at scale 1 and the list's by its own
    // position and scale, so they line up without further adjustment.
    auto temp = rt::vector::make<rt::vector::Sprite>();
    rt::PixelBuffer gpu = SceneGpu::makeScreenShot(1);
    if (!gpu.empty())
        temp->addChild(std::make_shared<rt::vector::Bitmap>(rt::vector::BitmapData::fromPixels(gpu), true));
    if (list) temp->addChild(list);
    rt::vector::BitmapPtr out;
    try {
        out = Scene::createCastBitmap(*temp, blur, blackout);
    } catch (const std::exception& e) {
        report(errorType, e);
        out = list;
    }
    // Takes `list` out of the temporary sprite, since it may be the very bitmap returned and
    // placed on the stage.
    temp->removeChildren();
    return out;
}

}  // namespace

const std::vector<std::string>& Scene::layers() { return Registry::layers(); }

std::optional<int> Scene::layerBase(const std::string& layer) { return Registry::layerBase(layer); }

void Scene::setStage(rt::vector::StagePtr stage) { st().stage = std::move(stage); }
const rt::vector::StagePtr& Scene::stage() { return st().stage; }

double Scene::width() {
    double w = stageSize().first;
    // A scale that is zero, negative or NaN fails the test and gives 1, so callers can divide by
    // the result.
    return scaleFactor() > 0 ? std::max(1.0, w / scaleFactor()) : 1;
}

double Scene::height() {
    double h = stageSize().second;
    return scaleFactor() > 0 ? std::max(1.0, h / scaleFactor()) : 1;
}

double Scene::dragPrecision() {
    if (!Settings::MOBILE || !(scaleFactor() > 0)) return 1;
    // A fixed physical distance turned into design units: at 320 DPI and scale 2, 0.02 * 320 = 6.4
    // pixels, or 3.2 units.
    return 0.02 * rt::Capabilities::info().screenDPI / scaleFactor();
}

const rt::vector::BitmapPtr& Scene::castBitmap() { return st().castBitmap; }

void Scene::registerChild(const SceneElementPtr& element, const std::string& layer, int index) {
    st().children.add(element, layer, index);
}

void Scene::unregisterChild(const std::string& name) {
    auto& s = st();
    if (s.stage)
        if (auto child = s.stage->getChildByName(name)) s.stage->removeChild(child.get());
    s.children.erase(name);
}

void Scene::moveElementToLayer(const SceneElementPtr& element, const std::string& layer, int index) {
    if (!element) return;
    // Read before hideChild, which removes both signs of visibility, the parent and the place in
    // the cast list.
    bool visible = checkChildVisibility(element.get());
    std::string name = element->name();
    // Out of a pending cast as well, so the element is not put back twice.
    hideChild(name);
    unregisterChild(name);
    // An empty layer or an index of -1 means the element's own value is used.
    registerChild(element, layer.empty() ? element->sceneName() : layer, index == -1 ? element->index() : index);
    if (visible) showChild(name);
}

SceneElementPtr Scene::getChild(const std::string& name) { return st().children.element(name); }

std::optional<int> Scene::compositeIndex(const std::string& name) { return st().children.compositeIndex(name); }

int Scene::getPreviousChildrenIndex(int ci) {
    auto& s = st();
    return s.stage ? s.children.placement(s.stage->children(), ci) : 0;
}

void Scene::placeOnStage(const rt::vector::DisplayObjectPtr& object, int ci) {
    auto& stage = st().stage;
    if (!stage || !object) return;
    // Detached before the place is looked up: an object still among the stage's children would
    // shift the positions counted for it.
    if (object->parent()) object->parent()->removeChild(object.get());
    stage->addChildAt(object, getPreviousChildrenIndex(ci));
}

void Scene::showChild(const std::string& name) {
    auto& s = st();
    const Registry::Record* found = s.children.find(name);
    if (!found) {
        Debug::error("Scene::showChild - child " + name + " not registered");
        return;
    }
    // A copy, so the record stays usable whatever the calls below do to the registry.
    Registry::Record r = *found;
    r.element->redraw();
    // An element of a cast layer only joins the queue, once, and reaches the stage when endCast
    // places it.
    if (!StringUtils::contains(s.castLayers, r.layer)) {
        if (!s.stage) {
            Debug::error("Scene::showChild - no stage for " + name);
            return;
        }
        if (r.index) {
            placeOnStage(r.element, *r.index);
        } else {
            if (r.element->parent()) r.element->parent()->removeChild(r.element.get());
            s.stage->addChild(r.element);
        }
        return;
    }
    auto& cast = s.castElements;
    if (std::find(cast.begin(), cast.end(), r.element) == cast.end()) cast.push_back(r.element);
}

void Scene::hideChild(const std::string& name) {
    auto& s = st();
    SceneElementPtr element = s.children.element(name);
    if (!element) return;
    if (element->parent()) element->parent()->removeChild(element.get());
    auto& cast = s.castElements;
    auto at = std::find_if(cast.begin(), cast.end(), [&](const SceneElementPtr& e) { return e->name() == name; });
    if (at == cast.end()) return;
    cast.erase(at);
    // The last element of a shown cast gone: nothing is left for the picture
    // to stand for, so it goes (and the volume comes back) now.
    if (cast.empty() && s.castBitmap) endCast();
}

bool Scene::checkChildVisibility(const SceneElement* element) {
    if (!element) return false;
    // A parent of any kind counts, castSprite included, so an element hidden behind the picture is
    // still reported as visible, as is one merely queued.
    if (element->parent()) return true;
    for (const auto& e : st().castElements)
        if (e->name() == element->name()) return true;
    return false;
}

void Scene::alignChildren() {
    auto& s = st();
    for (const auto& [name, r] : s.children.records()) r.element->redraw();
    if (s.castBitmap && s.stage && s.castBitmap->height() > 0) {
        // Taken before the height changes. A 1066 by 600 picture on a 1400 by 720 stage becomes
        // about 1279 wide and starts at x 60.4, centred.
        double ratio = s.castBitmap->width() / s.castBitmap->height();
        s.castBitmap->setHeight(s.stage->stageHeight());
        s.castBitmap->setWidth(s.castBitmap->height() * ratio);
        s.castBitmap->setX((s.stage->stageWidth() - s.castBitmap->width()) / 2);
    }
}

// Draws the container at design resolution, cropped to the middle WIDTH_169 units, and returns a
// bitmap scaled back up to stage pixels. With a 3000 by 1200 stage and scale 2 the design size is
// 1500 by 600, so x = (1500 - 1066) / 2 = 217; the 1066 by 600 bitmap is placed at x 434 with
// scale 2 and ends at 2566, leaving 434 on the right too.
rt::vector::BitmapPtr Scene::createCastBitmap(rt::vector::DisplayObject& container, bool blur, bool blackout) {
    double f = scaleFactor() > 0 ? scaleFactor() : 1;
    double h = height();
    double dw = width();
    double w = dw < WIDTH_169 ? dw : WIDTH_169;
    double x = (dw - w) / 2, y = 0;
    // At least one pixel each way, so the bitmap data is not created with a zero side.
    int pw = std::max(1, static_cast<int>(std::round(w))), ph = std::max(1, static_cast<int>(std::round(h)));
    auto data = std::make_shared<rt::vector::BitmapData>(pw, ph, true, 0);
    // x and y are in design units, so the shift applies to content already reduced by 1 / f.
    data->draw(container, rt::Matrix::translation(-x, -y) * rt::Matrix::scaling(1 / f, 1 / f));
    if (blur) rt::vector::BlurFilter::blur(data->writableCanvas(), 6, 6, Settings::MOBILE ? 1 : 2);
    auto bitmap = std::make_shared<rt::vector::Bitmap>(data, true);
    bitmap->setName("castBitmap");
    bitmap->setPosition(x * f, y * f);
    bitmap->setScale(f);
    // The darkening is a colour transform on the bitmap; the pixels in `data` keep their full
    // brightness.
    if (blackout) {
        rt::vector::ColorTransform ct;
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 0.3;
        bitmap->setColorTransform(ct);
    }
    return bitmap;
}

rt::vector::BitmapPtr Scene::makeScreenShot() {
    auto& s = st();
    rt::vector::BitmapPtr list;
    // A failed or absent list picture leaves `list` null, and the GPU tree can still be pictured
    // alone.
    if (s.stage) {
        try {
            list = createCastBitmap(*s.stage, false, false);
        } catch (const std::exception& e) {
            report("screenshot_error_DL", e);
        }
    }
    return overGpuTree(list, false, false, "screenshot_error_DL_plus_gpu");
}

void Scene::castDo(const std::vector<std::string>& layers, const std::vector<std::string>& keepOnStage, bool blur,
                   bool blackout) {
    auto& s = st();
    s.blur = blur;
    s.blackout = blackout;
    if (layers.empty()) return;
    // The earlier cast is undone first, so its elements are back among the stage's children when
    // the loop below looks for them.
    if (s.castBitmap) castUndo();
    if (!s.stage || stageSize().first <= 0 || stageSize().second <= 0) {
        // No picture can be taken; the popup that asked is told at once
        // rather than left waiting, and no layer is held back.
        Debug::warn("Scene::castDo - the stage has no size, no cast is taken");
        s.castLayers.clear();
        EventDispatcherFW::dispatchEventWith(FwEventType::CAST_DONE, false);
        return;
    }
    s.castLayers = layers;
    s.keep.clear();
    // Only collects: moving an element into castSprite here would change the child list being
    // walked.
    for (const auto& child : s.stage->children()) {
        const Registry::Record* r = s.children.recordOf(child);
        if (!r || !StringUtils::contains(layers, r->layer)) continue;
        s.castElements.push_back(r->element);
        // The stage stands in ascending order, so the last value kept is the highest: cast
        // elements at 100 and 205 give 205. The picture then goes directly below the first child
        // of index 205 or more, which leaves a kept element at 205 above it.
        if (r->index) s.castPosition = *r->index;
        if (StringUtils::contains(keepOnStage, r->layer)) s.keep.push_back(r->element.get());
    }
    if (s.castElements.empty()) {
        // Nothing to stand for: no picture (it would stay on screen with no
        // cast to undo it) and no change of volume.
        s.castLayers.clear();
        EventDispatcherFW::dispatchEventWith(FwEventType::CAST_DONE, false);
        return;
    }
    s.castSprite = rt::vector::make<rt::vector::Sprite>();
    s.castSprite->setName("castSprite");
    // Kept elements stay on the stage and out of the picture, yet remain in castElements and so
    // count as part of the cast.
    for (const auto& e : s.castElements)
        if (std::find(s.keep.begin(), s.keep.end(), e.get()) == s.keep.end()) s.castSprite->addChild(e);
    // The callback halves the volume only if this same cast is still on in the next frame; a cast
    // opened and undone within one frame leaves the sound alone.
    uint64_t gen = ++s.castGeneration;
    NextFrameEvent([gen] {
        auto& st_ = st();
        if (gen != st_.castGeneration || st_.castElements.empty() || st_.volumeHalved) return;
        st_.volumeHalved = true;
        SoundManager::setVolumeLevel(std::clamp(SoundManager::volumeLevel() / 2, 0.0, 1.0));
    });
    updateCast();
}

// Can be called again during a cast: castSprite goes off the stage after each drawing but keeps
// its elements, so the picture can be renewed from it. The parent test stops a second call while a
// drawing is under way.
void Scene::updateCast() {
    auto& s = st();
    if (!s.castSprite || s.castSprite->parent() || !s.stage) return;
    // The old bitmap may be the one on show or one left by a cast undone earlier in this frame;
    // its pixels are released before the new picture is drawn.
    if (s.castBitmap && s.castBitmap->bitmapData()) s.castBitmap->bitmapData()->dispose();
    s.stage->addChild(s.castSprite);
    renderCast();
}

void Scene::renderCast() {
    auto& s = st();
    rt::vector::BitmapPtr first;
    try {
        // With Settings::GPU on, the blur is left to the combined picture made below.
        first = createCastBitmap(*s.castSprite, s.blur && !Settings::GPU, s.blackout);
    } catch (const std::exception& e) {
        report("cast_error_DL", e);
    }
    Debug::log("Scene::onCastSpriteAddedToStage");
    rt::vector::BitmapPtr bitmap = overGpuTree(first, s.blur, s.blackout, "cast_error_DL_plus_gpu");
    if (bitmap) {
        if (s.castBitmap && s.castBitmap->parent()) s.castBitmap->parent()->removeChild(s.castBitmap.get());
        s.castBitmap = bitmap;
        placeOnStage(bitmap, s.castPosition);
    } else {
        // No picture at all: the elements return to their places, otherwise they would stay inside
        // castSprite, off the stage.
        for (const auto& e : s.castElements) {
            auto ci = compositeIndex(e->name());
            placeOnStage(e, ci ? *ci : 0);
        }
        // Emptying this also makes the pending volume callback return without halving.
        s.castElements.clear();
        s.castLayers.clear();
    }
    s.keep.clear();
    if (s.castSprite->parent()) s.castSprite->parent()->removeChild(s.castSprite.get());
    EventDispatcherFW::dispatchEventWith(FwEventType::CAST_DONE, static_cast<bool>(s.castBitmap));
}

void Scene::castUndo() {
    if (!inCast() || lockCast) return;
    endCast();
}

// Ends the cast without the tests of castUndo. hideChild needs this, because it has already
// emptied castElements and inCast() would be false.
void Scene::endCast() {
    auto& s = st();
    if (s.castBitmap && s.castBitmap->parent()) s.castBitmap->parent()->removeChild(s.castBitmap.get());
    // The list is emptied before anything is placed, so inCast() is already false while the
    // elements go back.
    std::vector<SceneElementPtr> elements = std::move(s.castElements);
    s.castElements.clear();
    for (const auto& e : elements) {
        auto ci = compositeIndex(e->name());
        if (ci)
            placeOnStage(e, *ci);
        else if (s.stage)
            s.stage->addChild(e);
    }
    s.castLayers.clear();
    // Releases elements that were not placed, as happens when there is no stage.
    if (s.castSprite) s.castSprite->removeChildren();
    s.castSprite.reset();
    ++s.castGeneration;
    if (s.volumeHalved) {
        s.volumeHalved = false;
        // The clamp matters if the volume was raised during the cast: 0.7 doubled would be 1.4 and
        // becomes 1.
        SoundManager::setVolumeLevel(std::clamp(SoundManager::volumeLevel() * 2, 0.0, 1.0));
    }
    // castBitmap() keeps returning the picture, already off the stage, until the next frame.
    NextFrameEvent([] { disposeCastBitmap(); });
}

void Scene::disposeCastBitmap() {
    auto& s = st();
    // A new cast may have begun since this was scheduled; its picture must not be disposed.
    if (!s.castBitmap || inCast()) return;
    if (s.castBitmap->bitmapData()) s.castBitmap->bitmapData()->dispose();
    s.castBitmap.reset();
}

bool Scene::inCast() { return !st().castElements.empty(); }
const std::vector<std::string>& Scene::castLayers() { return st().castLayers; }

void Scene::reset() {
    auto& s = st();
    // The counter outlives the state. Starting again from 0, a later cast could reach the number
    // held by a callback from before the reset and let it halve the volume.
    uint64_t gen = s.castGeneration;
    s = State();
    resetScale();
    s.castGeneration = gen + 1;
    // Filled from above at start; a reset puts it back like every seam.
    applicationStage = nullptr;
    WIDTH_43 = 800;
    HEIGHT_43 = 600;
    WIDTH_169 = 1066;
    HEIGHT_169 = 600;
    lockCast = false;
}
