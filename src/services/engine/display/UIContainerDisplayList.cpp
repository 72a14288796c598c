/*
 * Builds, shows, hides and realigns dialogs on the vector display list. The constructor ties a
 * scene element to its placement row, and afterConstruction does the steps that need the dialog's
 * own overrides. A look passes from startInitialize through initialize to initMC, which attaches
 * it and sets mpAdded; releaseLook detaches it and clears that flag, without which a new look
 * would not be attached. Showing and hiding repeat this cycle for non-persistent dialogs, and a
 * change of orientation can force it for a visible one.
 */
#include "engine/display/UIContainerDisplayList.h"

#include <stdexcept>

#include "engine/classes/Locale.h"
#include "engine/display/scene/Scene.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "model/common/ResourcesConfig.h"
#include "rt/core/StaticState.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"

namespace {

// The map is made on first use, so it is ready even when another file's static initialization asks
// for it.
std::map<std::string, std::string>& aliases() {
    static std::map<std::string, std::string> map;
    return map;
}

static const rt::StaticState::Join joinReset{"UIContainerDisplayList", &UIContainerDisplayList::reset};

// Each flag is applied only if the object has the matching type; others are left untouched.
void setMouse(rt::vector::DisplayObject& o, bool self, bool children) {
    if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(&o)) io->setMouseEnabled(self);
    if (auto* c = dynamic_cast<rt::vector::Container*>(&o)) c->setMouseChildren(children);
}

// A missing row comes back as null instead of being inserted, so a caller can also use this to ask
// whether a row exists.
UIParametersPtr rowOf(const std::string& instanceName) {
    const auto& rows = ResourcesConfig::dialogsParameters();
    auto it = rows.find(instanceName);
    return it == rows.end() ? nullptr : it->second;
}

}  // namespace

std::string UIContainerDisplayList::elementNameOf(const std::string& qualifiedName) {
    return "dialog_" + withoutProductSuffix(qualifiedName);
}

// Looks up with find, so asking for an unknown name leaves no empty entry behind.
std::string UIContainerDisplayList::classForAlias(const std::string& instanceName) {
    auto it = aliases().find(instanceName);
    return it == aliases().end() ? "" : it->second;
}

UIContainerDisplayList::UIContainerDisplayList(bool flag, std::string qualifiedName, bool hideAfterInitialization,
                                               bool addToStageForInititialization)
    : UIContainer(flag, qualifiedName), hideAfterInitialization_(hideAfterInitialization) {
    // Checked before the alias, the element and the listeners are made, so a throw here leaves
    // none of them behind.
    UIParametersPtr row = rowOf(INSTANCE_NAME);
    if (!row)
        throw std::runtime_error("UIContainerDisplayList::__constructor - not found dialog parameters for |" +
                                 INSTANCE_NAME + "| in ResourcesConfig");
    // Shared with the table, so a row changed at run time reaches the dialog.
    dialogParameters_ = row;
    std::string base = withoutProductSuffix(qualifiedName);
    // Keyed by the short name: constructing another class with the same short name replaces the
    // entry.
    aliases()[INSTANCE_NAME] = base;
    dialogList = SceneElement::create(elementNameOf(qualifiedName), row->scene, row->index);
    setMouse(*dialogList, interactive() && _interactionTurnedOn, interactive() && _interactionTurnedOn);
    if (addToStageForInititialization) Scene::showChild(dialogList->name());
    if (interactive()) {
        // A raw pointer, because a shared one held by the element's own listener would keep the
        // element alive for good.
        rt::vector::DisplayObject* element = dialogList.get();
        dialogList->addEventListener(
            rt::vector::MouseEvent::CLICK,
            [this, element](rt::Event& e) {
                if (!dialogClickFunction) return;
                auto* target = e.target();
                // A click on a child that listens for clicks itself, such as a close button,
                // belongs to that child and is not reported as a click on the dialog.
                if (target && target != element && target->hasEventListener(rt::vector::MouseEvent::CLICK)) return;
                // Clicks in selectable text are for placing the cursor or selecting, so they do
                // not count either.
                if (auto* tf = dynamic_cast<rt::vector::TextField*>(target); tf && tf->selectable()) return;
                dialogClickFunction(rt::Value(qualifiedClassName()));
            },
            static_cast<const void*>(this));
    }
    // Both callbacks capture a raw this; the tokens are kept so that the destructor can end them.
    beforeOrientationToken_ = EventDispatcherFW::addEventListener("BEFORE_ORIENTATION_CHANGE",
                                                                  [this](const FwEvent&) { beforeOrientaionChange(); });
    orientationToken_ =
        EventDispatcherFW::addEventListener("ORIENTATION_CHANGED", [this](const FwEvent&) { onOrientationChanged(); });
}

// The element is shared and may outlive the dialog, so the click listener is removed by its owner
// key, the same this pointer it was added with.
UIContainerDisplayList::~UIContainerDisplayList() {
    EventDispatcherFW::stopListening("BEFORE_ORIENTATION_CHANGE", beforeOrientationToken_);
    EventDispatcherFW::stopListening("ORIENTATION_CHANGED", orientationToken_);
    if (dialogList) dialogList->removeListenersOf(static_cast<const void*>(this));
}

void UIContainerDisplayList::afterConstruction() {
    // Runs with the dialog's own initialize, which a constructor could not reach.
    if (persistent()) startInitialize();
    // Comes after the persistent build, and also takes down an element that the constructor put on
    // the scene for initialization.
    if (hideAfterInitialization_ && dialogList) Scene::hideChild(dialogList->name());
}

// A dialog without parameters counts as non-persistent.
bool UIContainerDisplayList::persistent() const {
    UIParametersPtr p = dialogParameters();
    return p && p->persistent;
}

// Can be called with no look present. Tweens are stopped before the look is detached, so none goes
// on moving artwork that has left the dialog. The parent is asked of the look itself, which also
// covers one attached to a custom sprite.
void UIContainerDisplayList::releaseLook() {
    if (MC.list) {
        rt::tween::Tweens::killTweensOf(MC.list.get());
        if (auto* parent = MC.list->parent()) parent->removeChild(MC.list.get());
    }
    MC.clear();
    MCFull.clear();
    mpAdded = false;
}

void UIContainerDisplayList::destroy() { releaseLook(); }

void UIContainerDisplayList::enable(bool value) {
    if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(dialogList.get())) io->setMouseEnabled(value);
}

// Hiding a dialog that is not visible does nothing, so onHide and the base's hide are not run
// twice for one show.
void UIContainerDisplayList::hide(bool fromPopupManager) {
    if (isVisible()) onHide(fromPopupManager);
}

void UIContainerDisplayList::show(bool fromPopupManager) {
    // Handed to the queue: it calls show(true) when the dialog is at its head.
    bool handed = !fromPopupManager && PopupManager::check(*this);
    // The base's show runs even for a dialog that was queued or is already visible; only the build
    // and the scene step below are skipped.
    UIContainer::show(fromPopupManager);
    if (handed) return;
    if (isVisible()) return;
    // Matters for persistent dialogs, whose look is kept between shows and has to be rewound; a
    // newly built look is started by initMC instead.
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(MC.list.get());
        clip && clip->totalFrames() > 1 && clip->frameOfLabel(START_LABEL) > 0)
        clip->gotoAndPlay(START_LABEL);
    // Built before the element is shown, so the dialog appears with its look in place.
    if (!persistent()) startInitialize();
    showSceneChild();
}

// With hideDialog false the object only gets button behaviour; with true a click also closes the
// dialog.
void UIContainerDisplayList::makeButton(const rt::vector::DisplayObjectPtr& mc, bool hideDialog) {
    if (!mc) return;
    if (auto* sprite = dynamic_cast<rt::vector::Sprite*>(mc.get())) {
        sprite->setButtonMode(true);
        sprite->setUseHandCursor(true);
        sprite->setMouseEnabled(true);
    }
    if (!hideDialog) return;
    // The listener lives on the artwork, which the dialog holds, so a strong pointer would form a
    // cycle. If the dialog is gone, lock gives null and the click is ignored.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    mc->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event& e) {
        if (auto self = std::static_pointer_cast<UIContainerDisplayList>(weak.lock())) self->closeBtnHandler(e);
    });
}

void UIContainerDisplayList::closeBtnHandler(rt::Event&) { hide(); }

// Only the first call after a release attaches mc. While mpAdded is set, further calls keep the
// current look and just refresh its stored position, MCFull and the start animation.
void UIContainerDisplayList::initMC(const rt::vector::DisplayObjectPtr& mc,
                                    const std::shared_ptr<rt::vector::Container>& customSprite) {
    if (!mc) return;
    if (!mpAdded) {
        if (auto* c = dynamic_cast<rt::vector::Container*>(mc.get()))
            if (auto extra = c->getChildByName(FOR_REMOVE)) c->removeChild(extra.get());
        MC.list = mc;
        mc->setName("MC");
        // A custom sprite takes the place of the scene element as parent.
        std::shared_ptr<rt::vector::Container> parent =
            customSprite ? customSprite : std::static_pointer_cast<rt::vector::Container>(dialogList);
        alignMC();
        if (parent) parent->addChild(mc);
        mpAdded = true;
    }
    // Read after alignMC, so these hold the aligned position and not the one from the artwork.
    mcX = MC.list->x();
    mcY = MC.list->y();
    if (auto* c = dynamic_cast<rt::vector::Container*>(MC.list.get())) c->setMouseChildren(true);
    MCFull = MC;
    if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(MC.list.get()); clip && clip->totalFrames() > 1)
        clip->gotoAndPlay(START_LABEL);  // a clip without the label stays as it is
}

// With library "lib" and short name "Shop" the symbol asked for is "lib_dialog_Shop". If no class
// or object results, the dialog stays without a look and nothing is thrown.
void UIContainerDisplayList::startInitialize() {
    std::string symbol = MOVIE_LIB_NAME() + "_dialog_" + INSTANCE_NAME;
    // A non-persistent dialog tries again at each show, so after the first failure the message is
    // passed empty to keep the report from repeating.
    LibraryClassPtr cls = getSkinnedClassReference(
        symbol, SKIN_MODIFIER(), lookFaultReported_ ? "" : "UIContainerDisplayList::__constructor - class not found");
    if (!cls) lookFaultReported_ = true;
    if (!cls || !cls->create) return;
    // Artwork classes make display objects of the vector list.
    auto look = std::static_pointer_cast<rt::vector::DisplayObject>(cls->create());
    if (!look) return;
    // Set before initialize, which hands this name to the localization.
    lookClassName_ = cls->qualifiedName;
    initialize(look);
}

// The base's hide comes first, while the look still exists; a persistent dialog then keeps its
// look for the next show.
void UIContainerDisplayList::onHide(bool fromPopupManager) {
    UIContainer::hide(fromPopupManager);
    if (!persistent()) releaseLook();
}

void UIContainerDisplayList::initialize(const rt::vector::DisplayObjectPtr& mc,
                                        const std::shared_ptr<rt::vector::Container>& customSprite) {
    if (!mc) return;
    Locale::localizeContainer(mc, lookClassName_, SKIN_MODIFIER());
    initMC(mc, customSprite);
    doCacheAsBitmap();
    auto* look = dynamic_cast<rt::vector::Container*>(mc.get());
    if (!look) return;
    // Collected first and wired afterwards, because makeButton is virtual and an override that
    // changes the children would upset the index loop.
    std::vector<rt::vector::DisplayObjectPtr> closers;
    for (int i = 0; i < look->numChildren(); ++i) {
        const auto& child = look->getChildAt(i);
        const std::string& n = child->name();
        if (n == "buttonClose" || n == "btnClose" || n == "closeButton" || n == "close" || n == "closeBtn")
            closers.push_back(child);
    }
    for (const auto& child : closers) {
        MouseManager::addDefaultMouseListenersForButton(child, {rt::vector::MouseEvent::CLICK});
        makeButton(child);
    }
}

void UIContainerDisplayList::showSceneChild() {
    if (!dialogList) return;
    // An element made invisible for an orientation change stays so if the dialog was hidden before
    // the change ended; this brings it back.
    dialogList->setVisible(true);
    Scene::showChild(dialogList->name());
}

// The element holds at most one modal sprite, found by its name; a further call adds none and only
// realigns.
void UIContainerDisplayList::addModalSprite(double modalAlpha) {
    _modalAlpha = modalAlpha;
    if (!dialogList) return;
    if (!dialogList->getChildByName(MODAL_SPRITE)) {
        // Guards the divisions below against a zero or negative scale.
        double f = Scene::scaleFactor() > 0 ? Scene::scaleFactor() : 1;
        auto modal = std::make_shared<rt::vector::Sprite>();
        modal->graphics().beginFill(0x000000, modalAlpha);
        modal->graphics().drawRect(0, 0, Scene::width(), Scene::height());
        modal->graphics().endFill();
        modal->setMouseEnabled(true);  // takes the clicks meant for what lies beneath
        modal->setName(MODAL_SPRITE);
        // Cancels the scene offset in scaled coordinates: with an offset of 100 and a scale of 2
        // the sprite sits at -50, which the scale turns into -100.
        modal->setPosition(-Scene::offsetX() / f, -Scene::offsetY() / f);
        // Index 0 keeps it beneath the look, so the dialog's own buttons still get their clicks.
        dialogList->addChildAt(modal, 0);
    }
    dialogList->alignModalFon();
}

// Clears only the element's visible flag, so the old layout is not seen during the change;
// onOrientationChanged sets it again.
void UIContainerDisplayList::beforeOrientaionChange() {
    if (isVisible() && dialogList) dialogList->setVisible(false);
}

void UIContainerDisplayList::onOrientationChanged() {
    if (!isVisible()) return;
    // A separate row for the vertical layout, such as "ShopVertical" for "Shop", calls for a full
    // rebuild, persistent dialogs included. Without one the existing look is just realigned.
    if (mustBeReinitializedAfterOrientationChanged || rowOf(INSTANCE_NAME + "Vertical")) {
        destroy();
        startInitialize();
        afterOrientation();
    } else {
        realignMCAfterOrientationChanged();
    }
    if (dialogList) dialogList->setVisible(true);
}

void UIContainerDisplayList::reset() { aliases().clear(); }
