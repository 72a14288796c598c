/*
 * Keeps one instance per dialog class and gives every dialog its placement, show and hide events,
 * actions and touch switching. getInstance picks the product variant if there is one, stores the
 * new object and then runs its second construction phase. show listens for resizes and either
 * hands the dialog to PopupManager or announces it; hide undoes this. Placement goes through
 * alignMC into one template serving both display trees, which caches the look's unscaled size and
 * scale in the mc fields so that it can run again on each resize.
 */
#include "engine/display/UIContainer.h"

#include <algorithm>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/debug/Exception.h"
#include "engine/display/scene/Scene.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/ResourcesConfig.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/vector/Container.h"
#include "rt/vector/MovieClip.h"

namespace {

static const rt::StaticState::Join joinReset{"UIContainer", &UIContainer::reset};

// The placement rule, the same on either tree.
template <class O>
void alignLook(UIContainer& c, O& mc) {
    UIParametersPtr p = c.dialogParameters();
    if (!p) p = std::make_shared<UIParameters>();
    double S = c.scale();
    // Every alignment starts from the origin, so offsets do not add up over repeated calls and an
    // axis that is not centred ends at 0 plus its offset.
    mc.setPosition(0, 0);
    if (p->fitInScreen) {
        double f = Scene::scaleFactor();
        auto& d = Framework::dimensions();
        double w = mc.width(), h = mc.height();
        // Written as negated comparisons so that NaN is caught along with zero and negative
        // values, before any division by them.
        if (!(f > 0) || !(w > 0) || !(h > 0)) {
            Debug::error("UIContainer::alignMC - " + c.INSTANCE_NAME +
                         ": cannot fit a look without a size into the screen; left unscaled");
        } else {
            double maxW = std::min(d.stageWidth() / f, Scene::WIDTH_169);
            double maxH = std::min(d.stageHeight() / f, Scene::HEIGHT_169);
            // Fits the width first, then shrinks if the height is too large, keeping the
            // proportions. A look of 1000 by 800 in a 1200 by 700 space becomes 1200 by 960, then
            // 875 by 700.
            if (w != maxW) {
                double k = maxW / w;
                mc.setWidth(maxW);
                mc.setHeight(h * k);
            }
            if (mc.height() > maxH) {
                double k = maxH / mc.height();
                double nw = mc.width() * k;
                mc.setHeight(maxH);
                mc.setWidth(nw);
            }
        }
        // -1 means not measured yet. Fitting has just changed the size, so the cached values must
        // be taken afresh below.
        c.mcWidth = c.mcHeight = c.mcScaleX = c.mcScaleY = -1;
    }
    // Without fitting, the first measurement is kept, because later ones would already include the
    // scale S: a look 400 wide at S 1.5 would measure 600.
    if (c.mcWidth == -1) {
        c.mcWidth = mc.width();
        c.mcHeight = mc.height();
    }
    double x = mc.x(), y = mc.y();
    if (p->centeredX || p->centeredY) {
        double ho = p->useOffset ? UIContainer::dialogsHorisontalOffset : 0;
        double vo = p->useOffset ? UIContainer::dialogsVerticalOffset : 0;
        double W = Settings::APP_WIDTH(), H = Settings::APP_HEIGHT();
        // The global offset sits inside the halving, so half of it takes effect: with W 1000, a
        // look 400 wide, S 1.5 and an offset of 40, x is (1000 - 600 + 40) / 2 = 220.
        if (p->centeredX) {
            // A width in the record overrides the measured one, and only then does a non-zero
            // LOBBY_WIDTH replace the application width.
            if (p->width > 0)
                x = ((Settings::LOBBY_WIDTH != 0 ? Settings::LOBBY_WIDTH : W) - p->width * S + ho) / 2;
            else
                x = (W - c.mcWidth * S + ho) / 2;
        }
        if (p->centeredY) {
            if (p->height > 0)
                y = (H - p->height * S + vo) / 2;
            else
                y = (H - c.mcHeight * S + vo) / 2;
        }
    }
    // The record's offsets grow with the scene factor and the dialog's scale: 10 at factor 2 and S
    // 1.5 moves the look by 30.
    x += p->offsetX * Scene::scaleFactor() * S;
    y += p->offsetY * Scene::scaleFactor() * S;
    mc.setPosition(x, y);
    // The original scale is remembered once and multiplied by S each time. Multiplying the current
    // scale instead would turn 1.5 into 2.25 on the second alignment.
    if (c.mcScaleX == -1) {
        c.mcScaleX = mc.scaleX();
        c.mcScaleY = mc.scaleY();
    }
    mc.setScaleX(c.mcScaleX * S);
    mc.setScaleY(c.mcScaleY * S);
}

void touchList(rt::vector::DisplayObject& o, bool on) {
    // An object that is not interactive is left as it is; for a container the children are
    // switched as well.
    if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(&o)) io->setMouseEnabled(on);
    if (auto* c = dynamic_cast<rt::vector::Container*>(&o)) c->setMouseChildren(on);
}

}  // namespace

// INSTANCE_NAME is declared before qualifiedName_, so it is computed while the argument still
// holds its text. Swapping the two declarations would make it read a moved-from string.
UIContainer::UIContainer(bool flag, std::string qualifiedName)
    : INSTANCE_NAME(instanceNameOf(qualifiedName)), qualifiedName_(std::move(qualifiedName)) {
    if (!flag) throw std::logic_error("Class can't be created directly. Use getInstance() function");
}

UIContainer::~UIContainer() {
    if (listeningResize_) EventDispatcherFW::removeEventListener("resize", resizeToken_);
}

// Statics are destroyed in reverse order of construction. Touching the bus here makes it older
// than the map, so dialogs destroyed at exit can still remove their listeners.
UIContainer::Registry::Registry() { EventDispatcherFW::bus(); }

std::map<std::string, UIContainer::Ptr>& UIContainer::instances() {
    static Registry registry;
    return registry.map;
}

UIContainer::Ptr UIContainer::getInstance(const std::string& qualifiedName, const Maker& make,
                                          std::map<std::string, Ptr>& map) {
    std::string name = qualifiedName;
    Maker maker = make;
    if (auto variant = Framework::libraryClasses().getClassByName(qualifiedName + Settings::PNAME_UCFIRST())) {
        if (variant->create) {
            // The variant's own name becomes the key, so asking by the base name or by the
            // variant's name yields the same instance.
            name = variant->qualifiedName;
            // The cast from void is valid because UIContainer::make converts from a UIContainer
            // pointer. A maker registered another way must do the same.
            maker = [variant] { return std::static_pointer_cast<UIContainer>(variant->create()); };
        } else {
            Debug::warn("UIContainer::getInstance - " + variant->qualifiedName + " is registered without a maker");
        }
    }
    auto it = map.find(name);
    if (it != map.end()) return it->second;
    // A failed construction stores nothing, so a later call tries again.
    Ptr made = maker();
    if (!made) return made;
    // Stored before the second phase, so a dialog that asks for its own instance while building
    // finds this one rather than making another.
    map[name] = made;
    made->afterConstruction();
    return made;
}

std::string UIContainer::withoutProductSuffix(const std::string& name) {
    std::string suffix = Settings::PNAME_UCFIRST();
    // The name must be longer than the suffix: with suffix "Abc", "ShopAbc" becomes "Shop", but
    // "Abc" alone stays whole rather than becoming empty.
    if (!suffix.empty() && name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name.substr(0, name.size() - suffix.size());
    return name;
}

std::string UIContainer::instanceNameOf(const std::string& qualifiedName) {
    // "a.b::Shop" gives "Shop"; a name without "::" is taken whole.
    auto at = qualifiedName.rfind("::");
    return withoutProductSuffix(at == std::string::npos ? qualifiedName : qualifiedName.substr(at + 2));
}

std::vector<std::string> UIContainer::skinnedClassNames(const std::string& className, const std::string& skin) {
    std::string net = Settings::NETWORK();
    // From most to least specific: "Shop" on network "web" with skin "red" gives Shop_web_red,
    // Shop_red, Shop_web, Shop. An empty skin leaves a trailing underscore on the first two.
    return {className + "_" + net + "_" + skin, className + "_" + skin, className + "_" + net, className};
}

LibraryClassPtr UIContainer::getSkinnedClassReference(const std::string& className, const std::string& skin,
                                                      const std::string& exceptionHeader) {
    auto names = skinnedClassNames(className, skin);
    for (const auto& n : names)
        if (auto cls = Framework::libraryClasses().getClassByName(n)) return cls;
    // An empty header makes a miss silent. Callers must be ready for a null result.
    if (!exceptionHeader.empty())
        Exception("general", exceptionHeader + " " + names[0] + "|" + names[1] + "|" + names[2] + "|" + names[3]);
    return nullptr;
}

void UIContainer::registerClass(const LibraryClassPtr& cls) {
    if (cls) Framework::libraryClasses().push(cls);
}

void UIContainer::dropClass(const std::string& name) { Framework::libraryClasses().drop(LibraryClasses::Item(name)); }

std::string UIContainer::sizeSuffix() { return Settings::SCREEN_TYPE == "screen_type_small" ? "Touch169" : ""; }

UIParametersPtr UIContainer::dialogParameters() const { return dialogParameters_; }
void UIContainer::setDialogParameters(UIParametersPtr p) { dialogParameters_ = std::move(p); }

double UIContainer::scale() const {
    UIParametersPtr p = dialogParameters();
    if (!p) return 1;
    bool small = Settings::SCREEN_TYPE == "screen_type_small";
    double s = Framework::stageIsHorizontal() ? (small ? p->scaleSmall : p->scale)
                                              : (small ? p->scaleSmallVertical : p->scaleVertical);
    // A dialog of a known size never grows past the design screen, so its edges and close button stay on it.
    const double W = Scene::WIDTH_169, H = Settings::APP_HEIGHT();
    // With W 1000 and a record width of 800, a scale of 1.5 is cut to 1.25; the height may cut it
    // further. A size of 0 means unknown and sets no limit.
    if (p->width > 0 && W > 0) s = std::min(s, W / p->width);
    if (p->height > 0 && H > 0) s = std::min(s, H / p->height);
    return s;
}

std::string UIContainer::MOVIE_LIB_NAME() const { return ResourcesConfig::DEFAULT_RESOURCE(); }

void UIContainer::bringOnTop() {
    // The last child index is drawn on top. The flag is set even when the element has no parent
    // yet.
    onTop = true;
    if (dialogList && dialogList->parent())
        dialogList->parent()->setChildIndex(dialogList.get(), dialogList->parent()->numChildren() - 1);
    if (dialogGpu && dialogGpu->parent())
        dialogGpu->parent()->setChildIndex(dialogGpu, dialogGpu->parent()->numChildren() - 1);
}

void UIContainer::show(bool fromPopupManager) {
    // Attached once however often show is called, and before the queue check, so a popup waiting
    // for its turn also follows resizes. The weak pointer comes from the owning shared_ptr, so
    // show is not for use inside a constructor.
    if (!listeningResize_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        resizeToken_ = EventDispatcherFW::addEventListener("resize", [weak](const FwEvent&) {
            if (auto self = weak.lock()) self->onResize();
        });
        listeningResize_ = true;
    }
    if (!fromPopupManager && PopupManager::check(*this)) {
        // No show event is raised here; it comes when the dialog is shown with fromPopupManager
        // true.
        PopupManager::showPopup(*this);
        return;
    }
    EventDispatcherFW::dispatchEventWith(FwEventType::DIALOG_SHOW_EVENT, qualifiedName_);
}

void UIContainer::hide(bool fromPopupManager) {
    if (!fromPopupManager && PopupManager::check(*this)) PopupManager::removePopupFromDisplayList(*this);
    // Visibility guards just the removal from the scene. The hide event and the listener's removal
    // below happen for an invisible dialog too.
    if (isVisible()) {
        if (dialogList) Scene::hideChild(dialogList->name());
        if (dialogGpu) SceneGpu::hideChild(dialogGpu->name());
    }
    // The event carries the dialog's qualified name: the one instance of that class.
    EventDispatcherFW::dispatchEventWith(FwEventType::DIALOG_HIDE_EVENT, qualifiedName_);
    if (listeningResize_) {
        EventDispatcherFW::removeEventListener("resize", resizeToken_);
        listeningResize_ = false;
    }
}

bool UIContainer::isVisible() const {
    if (dialogList) return Scene::checkChildVisibility(dialogList.get());
    if (dialogGpu) return SceneGpu::checkChildVisibility(dialogGpu.get());
    return false;
}

void UIContainer::realignMCAfterOrientationChanged() {
    if (!MC) return;
    alignMC();
    if (MC.gpu) mcX = MC.gpu->x(), mcY = MC.gpu->y();
    if (MC.list) mcX = MC.list->x(), mcY = MC.list->y();
}

void UIContainer::alignMC() {
    if (MC.gpu)
        alignLook(*this, *MC.gpu);
    else if (MC.list)
        alignLook(*this, *MC.list);
}

void UIContainer::doAction(const std::string& actionType, const rt::Value& event) {
    if (actionType == "hide") {
        // A shadowClickFunction takes the place of the hide, so it must close the dialog itself if
        // that is wanted.
        if (shadowClickFunction)
            shadowClickFunction(event);
        else
            hide();
        return;
    }
    // Works on a copy, so an action may replace its own entry through setAction while it runs. If
    // the defaultAction field is empty, an entry named "defaultAction" is tried; an unknown name
    // does nothing.
    Action action;
    if (actionType == "defaultAction") action = defaultAction;
    if (!action) {
        auto it = actions_.find(actionType);
        if (it != actions_.end()) action = it->second;
    }
    if (!action) return;
    try {
        action(event);
    } catch (const std::exception&) {
        // A named action that fails is dropped without a report, as every caller expects.
    }
}

void UIContainer::setTouch(bool on) {
    if (dialogGpu) dialogGpu->setTouchable(on);
    if (dialogList) touchList(*dialogList, on);
}

void UIContainer::interactionTurnOn() {
    // A dialog that is not interactive ignores both switches, and its stored state stays
    // unchanged.
    if (!interactive()) return;
    _interactionTurnedOn = true;
    setTouch(true);
}

void UIContainer::interactionTurnOff() {
    if (!interactive()) return;
    _interactionTurnedOn = false;
    setTouch(false);
}

void UIContainer::setCacheAsBitmap(bool on) {
    _cacheAsBitmap = on;
    doCacheAsBitmap();
}

void UIContainer::doCacheAsBitmap() {
    auto* container = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!container) return;
    // A movie clip is given its current full transform as the cache matrix first. If that fails,
    // the error is logged and the cache switch is still applied.
    if (dynamic_cast<rt::vector::MovieClip*>(container)) {
        try {
            container->setCacheAsBitmapMatrix(container->concatenatedMatrix());
        } catch (const std::exception& e) {
            Debug::error("MC: " + std::string(e.what()));
        }
    }
    container->setCacheAsBitmap(_cacheAsBitmap);
}

void UIContainer::onResize() {
    if (dialogList) dialogList->alignModalFon();
    if (dialogGpu) dialogGpu->alignModalFon();
    alignMC();
}

void UIContainer::reset() {
    // Empties the shared map only; instances held elsewhere live on, as do dialogs kept in maps
    // passed to getInstance separately.
    instances().clear();
    dialogsVerticalOffset = 0;
    dialogsHorisontalOffset = 0;
}

void UIContainer::makeDialogElement(const Staging& staging, const std::function<void()>& build) {
    // The framework reaches the dialog by its short name.
    Framework::registerClassAlias(INSTANCE_NAME, qualifiedClassName());
    // A placement record must be set by now, since it is used without a test.
    UIParametersPtr p = dialogParameters();
    // Without the product suffix a variant's element has the same name as its base's: with suffix
    // "Abc", "a.b::ShopAbc" gives "dialog_a.b::Shop".
    dialogGpu = SceneElementGpu::create("dialog_" + withoutProductSuffix(qualifiedClassName()), p->scene, p->index);
    dialogGpu->setTouchable(interactive() && _interactionTurnedOn);
    if (staging.modal) dialogGpu->addModalFon();
    // The element goes on stage before build, so the look can be made while attached, and comes
    // off afterwards if asked. For a dialog that is not persistent, build is not run here.
    if (staging.putOnStageForConstruction) SceneGpu::showChild(dialogGpu->name());
    if (p->persistent) build();
    if (staging.putOnStageForConstruction && staging.hideAfterConstruction) SceneGpu::hideChild(dialogGpu->name());
}
