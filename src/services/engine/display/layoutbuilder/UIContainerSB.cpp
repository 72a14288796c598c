/*
 * Runs a dialog from layout text to screen and back. initialize() picks the text for the stage's
 * orientation, builds the tree, styles and localizes it and hands it to initMC(), while
 * teardownContent() undoes that. show() and hide() wrap these steps with sounds, the popup queue
 * and optional fades, and an orientation change either rebuilds or realigns the content. The flags
 * isShow and mpAdded tie the paths together: the first makes a repeated hide harmless, the second
 * keeps a second tree from being attached.
 */
#include "engine/display/layoutbuilder/UIContainerSB.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/layoutbuilder/SBuilder.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/utils/JsonUtil.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/ResourcesConfig.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/engine/Engine.h"

namespace {

// 4 * 2^20 = 4194304 bytes; a text of exactly this size still passes the check in buildLayout().
constexpr size_t MAX_LAYOUT_BYTES = size_t{4} << 20;

// Fades the dialog's GPU look to `alpha`, then `done` runs on the dialog if it
// is still there (at once without a look or an engine).
void fadeLook(UIContainerSB& dialog, double alpha, void (UIContainerSB::*done)()) {
    rt::Engine* engine = rt::Engine::current();
    // The member pointer calls through the virtual table, so a dialog's own override of the
    // completion step runs here and in the tween's callback alike.
    if (!dialog.MC.gpu || !engine) return (dialog.*done)();
    std::weak_ptr<UIContainer> weak = dialog.weak_from_this();
    rt::TweenOptions o;
    o.transition = "easeIn";
    o.onComplete = [weak, done] {
        if (auto self = std::static_pointer_cast<UIContainerSB>(weak.lock())) (self.get()->*done)();
    };
    engine->clock().tween(dialog.MC.gpu, UIContainerSB::FADE_SECONDS, {{"alpha", alpha}}, o);
}

static const rt::StaticState::Join joinReset{"UIContainerSB", &UIContainerSB::reset};

}  // namespace

// A function-local static is made on first call, so the map is ready whatever the initialization
// order of other statics.
std::map<std::string, UIContainer::Ptr>& UIContainerSB::instances() {
    static Registry registry;
    return registry.map;
}

void UIContainerSB::reset() { instances().clear(); }

UIContainerSB::UIContainerSB(bool flag, std::string qualifiedName, bool hideAfterConstruction,
                             bool putOnStageForConstruction, bool modal)
    : UIContainer(flag, std::move(qualifiedName)), staging_{hideAfterConstruction, putOnStageForConstruction, modal} {
    dialogData = std::make_shared<UIContainerData>();
}

// The tokens were issued per event name, so each is returned under the name it was registered
// with.
UIContainerSB::~UIContainerSB() {
    EventDispatcherFW::stopListening("BEFORE_ORIENTATION_CHANGE", beforeOrientation_);
    EventDispatcherFW::stopListening("ORIENTATION_CHANGED", afterOrientation_);
}

UIParametersPtr UIContainerSB::pickRecord(const std::map<std::string, UIParametersPtr>& table,
                                          const std::string& instanceName, bool landscape) {
    auto row = table.end();
    // In landscape the row stays at end() and the plain name is looked up directly. For "Shop" in
    // portrait, "ShopVertical" is tried first, then "Shop".
    if (!landscape) row = table.find(instanceName + "Vertical");
    if (row == table.end()) row = table.find(instanceName);
    return row == table.end() ? nullptr : row->second;
}

void UIContainerSB::chooseParameters() {
    if (dialogParameters()) return;
    UIParametersPtr row =
        pickRecord(ResourcesConfig::dialogsParameters(), INSTANCE_NAME, Framework::stageIsHorizontal());
    setDialogParameters(row ? row : std::make_shared<UIParameters>());
}

void UIContainerSB::constructed() {
    chooseParameters();
    makeDialogElement(staging_, [this] { initialize(); });
    // The bus gets weak pointers only. A shared one would keep the dialog alive through its own
    // listener, and the destructor that removes the listener would not run.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    beforeOrientation_ = EventDispatcherFW::addEventListener("BEFORE_ORIENTATION_CHANGE", [weak](const FwEvent&) {
        if (auto self = std::static_pointer_cast<UIContainerSB>(weak.lock())) self->beforeOrientationChange();
    });
    afterOrientation_ = EventDispatcherFW::addEventListener("ORIENTATION_CHANGED", [weak](const FwEvent&) {
        if (auto self = std::static_pointer_cast<UIContainerSB>(weak.lock())) self->onOrientationChanged();
    });
}

bool UIContainerSB::initialize() {
    std::string layout = Framework::stageIsHorizontal() ? dialogLayoutSB() : dialogLayoutSBvertical();
    // A dialog with no portrait layout uses the landscape one in both orientations. If that is
    // empty too, the method reports success, so a dialog without a layout is still shown rather
    // than abandoned.
    if (layout.empty()) layout = dialogLayoutSB();
    if (layout.empty()) return true;
    auto result = buildLayout(layout, true, layoutFileName());
    if (!result.root) {
        buildError_ = result.message();
        Debug::error("UIContainerSB::initialize - " + buildError_);
        return false;
    }
    // Styling, localizing and lookup all work on children, so a root that is, say, a lone text
    // field is refused.
    auto root = std::dynamic_pointer_cast<rt::Sprite>(result.root);
    if (!root) {
        buildError_ = layoutFileName() + ": the layout's root is not a container";
        Debug::error("UIContainerSB::initialize - " + buildError_);
        return false;
    }
    buildError_.clear();
    // Order matters here: parse() cuts the "|style" suffixes, so later steps meet the plain names,
    // and the listeners come last because overrides may look elements up through MC, which
    // initMC() sets.
    parse(*root);
    Locale::localizeContainer(qualifiedClassName(), rt::DisplayObjectPtr(root));
    initMC(root);
    builtInLandscape_ = Framework::stageIsHorizontal();
    addEventListeners();
    return true;
}

void UIContainerSB::initMC(const rt::SpritePtr& root) {
    // Only the first root after a teardown is attached. While mpAdded is true, a further call just
    // refreshes mcX, mcY and MCFull from the root already in place.
    if (!mpAdded && root) {
        if (auto forRemove = root->getChildByName("forRemove")) root->removeChild(forRemove, true);
        root->setName("MC");
        MC.gpu = root;
        alignMC();
        if (dialogGpu) dialogGpu->addChild(root);
        mpAdded = true;
    }
    // Read after alignMC(), so these hold the aligned position, not the one written in the layout.
    if (MC.gpu) mcX = MC.gpu->x(), mcY = MC.gpu->y();
    MCFull = MC;
}

void UIContainerSB::teardownContent() {
    // Listeners go first, while the tree still exists and overrides can still reach their controls
    // in it.
    removeEventListeners();
    if (auto root = std::dynamic_pointer_cast<rt::Sprite>(MC.gpu)) {
        root->removeChildren(0, -1, true);
        root->removeFromParent(true);
    }
    MC.clear();
    MCFull.clear();
    mpAdded = false;
}

void UIContainerSB::destroy() {
    teardownContent();
    // This clears the dialog's element of everything, not only the layout root, so callers that
    // rebuild a modal dialog have to add its backdrop again.
    if (dialogGpu) dialogGpu->removeChildren(0, -1, true);
}

void UIContainerSB::playSound(const std::string& name) const {
    if (enableCommonSounds && Framework::applicationIsReady) SoundManager::play(SoundManager::COLLECTION_SOUNDS, name);
}

void UIContainerSB::show(bool fromPopupManager) {
    isShow = true;
    if (!dialogData) dialogData = std::make_shared<UIContainerData>();
    dialogData->showFromPopupManager = fromPopupManager;
    UIParametersPtr p = dialogParameters();
    // A persistent dialog keeps its tree between shows, so the stage may have turned since it was
    // built. builtInLandscape_ records the orientation of that build, and a mismatch forces a
    // rebuild before the dialog appears.
    if (p && p->persistent && mpAdded && builtInLandscape_ != Framework::stageIsHorizontal()) {
        destroy();
        initialize();
        if (staging_.modal && dialogGpu) dialogGpu->addModalFon();
    }
    bool handedOver = !fromPopupManager && PopupManager::check(*this);
    UIContainer::show(fromPopupManager);
    // The queue shows the dialog (with its flag) when it becomes the head.
    if (handedOver) return;
    if (dialogGpu) SceneGpu::showChild(dialogGpu->name());
    playSound(dialogShowSoundName());
    // Content is built here only for a dialog that is not persistent; a persistent one goes
    // straight on to the fade. A failed build leaves through abandonShow() without a fade.
    if (!(p && p->persistent) && !initialize()) {
        abandonShow();
        return;
    }
    if (isShowAnimation()) showAnimDialog();
}

void UIContainerSB::abandonShow() {
    // With isShow cleared, a later hide() returns at once, so the callback run below is not run
    // again by it.
    isShow = false;
    teardownContent();
    UIContainer::hide(true);
    if (dialogData) dialogData->runCallback();
}

void UIContainerSB::hide(bool fromPopupManager) {
    if (!isShow) return;
    // Cleared before the sound, queue and event steps, so a listener that calls hide() again from
    // the event is stopped by the check above.
    isShow = false;
    if (!dialogData) dialogData = std::make_shared<UIContainerData>();
    dialogData->hideFromPopupManager = fromPopupManager;
    playSound(dialogCloseSoundName());
    if (!fromPopupManager && PopupManager::check(*this)) PopupManager::removePopupFromDisplayList(*this);
    EventDispatcherFW::dispatchEventWith(FwEventType::DIALOG_HIDE_EVENT, qualifiedClassName());
    bool onLayer = dialogGpu && SceneGpu::checkChildVisibility(dialogGpu.get());
    // With the element not showing on its layer there is nothing to fade or take off, so the
    // pending callback is all that remains.
    if (!onLayer) {
        dialogData->runCallback();
        return;
    }
    if (!isShowAnimation()) {
        onHide(fromPopupManager);
        return;
    }
    // The fade's completion step takes no arguments, so the flag waits in a member until
    // onHideCompleted() passes it to onHide().
    hidingFromPopupManager_ = fromPopupManager;
    hideAnimDialog();
}

void UIContainerSB::onHide(bool) {
    UIParametersPtr p = dialogParameters();
    if (!(p && p->persistent)) teardownContent();
    // The queue was told above; the base only takes the element off and tells the hide again.
    UIContainer::hide(true);
    // The callback comes last, when the content is already torn down and the base has done its
    // hide, so code that opens another dialog from it does not run in the middle of this one's
    // closing.
    if (dialogData) dialogData->runCallback();
}

void UIContainerSB::showAnimDialog() {
    // Made transparent only when an engine exists. Without one fadeLook() finishes at once and
    // nothing would raise the alpha from 0 again.
    if (MC.gpu && rt::Engine::current()) MC.gpu->setAlpha(0);
    fadeLook(*this, 1, &UIContainerSB::onShowCompleted);
}

void UIContainerSB::hideAnimDialog() { fadeLook(*this, 0, &UIContainerSB::onHideCompleted); }

void UIContainerSB::onHideCompleted() {
    // Checked anew because the element may have left its layer during the fade; then only the
    // callback is still due.
    if (dialogGpu && SceneGpu::checkChildVisibility(dialogGpu.get()))
        onHide(hidingFromPopupManager_);
    else if (dialogData)
        dialogData->runCallback();
}

void UIContainerSB::beforeOrientationChange() {
    if (dialogGpu && SceneGpu::checkChildVisibility(dialogGpu.get())) dialogGpu->setVisible(false);
}

void UIContainerSB::onOrientationChanged() {
    if (!dialogGpu || !SceneGpu::checkChildVisibility(dialogGpu.get())) return;
    const auto& table = ResourcesConfig::dialogsParameters();
    // A separate "Vertical" row marks a dialog whose portrait form differs, so its content is
    // rebuilt. Otherwise the same tree stays and only its position is worked out again.
    if (mustBeReinitializedAfterOrientationChanged || table.count(INSTANCE_NAME + "Vertical")) {
        destroy();
        initialize();
        afterOrientation();
        if (staging_.modal) dialogGpu->addModalFon();
    } else {
        realignMCAfterOrientationChanged();
    }
    // Undoes the setVisible(false) of beforeOrientationChange(), once the new content or position
    // is in place.
    dialogGpu->setVisible(true);
}

rt::DisplayObjectPtr UIContainerSB::getDialogElement(const std::string& path, const rt::DisplayObjectPtr& root) const {
    return findElement(root ? root : MC.gpu, path);
}

rt::layout::LayoutBuilder::Result UIContainerSB::buildLayout(const std::string& layout, bool trimLeadingSpace,
                                                             const std::string& fileName) {
    // Failures come back as a result without a root and with `where` and `error` filled in; JSON
    // exceptions are turned into the same form. The size is checked before parsing, so an
    // oversized text costs no parse.
    rt::layout::LayoutBuilder::Result result;
    result.where = fileName;
    if (layout.empty()) {
        result.error = "Layout is empty";
        return result;
    }
    if (layout.size() > MAX_LAYOUT_BYTES) {
        result.error = "Layout larger than " + std::to_string(MAX_LAYOUT_BYTES) + " bytes";
        return result;
    }
    rt::Value parsed;
    try {
        parsed = JsonUtil::parse(layout);
    } catch (const std::exception& e) {
        result.error = std::string("Layout is not JSON: ") + e.what();
        return result;
    }
    return SBuilder::uiBuilder().load(parsed, trimLeadingSpace, fileName);
}

void UIContainerSB::parse(rt::Sprite& container) {
    // Walks a copy of the child list, so the loop stays valid even if handling a child changes the
    // container.
    for (const auto& child : std::vector<rt::DisplayObjectPtr>(container.children())) {
        if (auto* field = dynamic_cast<rt::TextField*>(child.get()))
            updateTextField(*field);
        else if (auto* sprite = dynamic_cast<rt::Sprite*>(child.get()))
            parse(*sprite);
    }
}

void UIContainerSB::updateTextField(rt::TextField& field) {
    const std::string& name = field.name();
    auto bar = name.find('|');
    // A name without a bar is left alone. Since the bar is cut off at the end of this method, a
    // second call on the same field does nothing.
    if (bar == std::string::npos) return;
    std::string rest = name.substr(bar + 1);
    auto second = rest.find('|');
    // For "title|gold.big|x" the rest is "gold.big|x", cut here to "gold.big" and then at the dot
    // to "gold"; the field ends up named "title".
    if (second != std::string::npos) rest.resize(second);
    auto dot = rest.find('.');
    std::string style = dot == std::string::npos ? rest : rest.substr(0, dot);
    field.setFilter(ResourcesConfig::getFontStyle(style));
    rt::TextFormat f = field.format();
    f.color = STYLED_TEXT_COLOR;
    field.setFormat(f);
    field.setName(name.substr(0, bar));
}

rt::DisplayObjectPtr UIContainerSB::findElement(const rt::DisplayObjectPtr& root, const std::string& path) {
    rt::DisplayObjectPtr current = root;
    size_t start = 0;
    for (;;) {
        if (!current) return nullptr;
        // For "panel|title" the first round takes "panel" and moves start to 6, the second takes
        // "title" and ends the loop. A piece cannot contain a bar, so a field still named
        // "title|gold" is not found until parse() has renamed it.
        size_t bar = path.find('|', start);
        std::string piece = path.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        auto* sprite = dynamic_cast<rt::Sprite*>(current.get());
        current = sprite ? sprite->getChildByName(piece) : nullptr;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (auto* field = dynamic_cast<rt::TextField*>(current.get())) updateTextField(*field);
    return current;
}

rt::ButtonPtr UIContainerSB::getButtonByName(const std::string& name) const {
    for (const auto& b : buttons_)
        if (b && b->name() == name) return b;
    return nullptr;
}

namespace {

// One beat of the pulse: the step's scales in its time, then the next step.
void pulseStep(const std::weak_ptr<rt::DisplayObject>& weak, const std::weak_ptr<rt::FrameClock>& clock, double t,
               int step) {
    // Each beat holds its target and clock weakly, so the endless chain ends by itself once either
    // is gone.
    auto object = weak.lock();
    auto c = clock.lock();
    if (!object || !c) return;
    rt::TweenOptions o;
    o.onComplete = [weak, clock, t, step] { pulseStep(weak, clock, t, (step + 1) % 4); };
    // The four beats last t, t - 0.1, 2t and t + 0.1, together 5t: with t = 0.5 that is 0.5, 0.4,
    // 1.0 and 0.6 seconds, 2.5 in all. The modulo above leads from the last beat, which restores
    // scale 1, back to the first.
    switch (step) {
        case 0: c->tween(object, t, {{"scaleX", 0.98}}, o); break;
        case 1: c->tween(object, t - 0.1, {{"scaleX", 0.96}, {"scaleY", 0.96}}, o); break;
        case 2: c->tween(object, 2 * t, {{"scaleX", 1.01}}, o); break;
        default: c->tween(object, t + 0.1, {{"scaleX", 1.0}, {"scaleY", 1.0}}, o); break;
    }
}

}  // namespace

void UIContainerSB::animationButton(const rt::DisplayObjectPtr& object, double t) {
    rt::Engine* e = rt::Engine::current();
    if (!object || !e) return;
    pulseStep(object, e->clockPtr(), t, 0);
}
