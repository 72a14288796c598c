/*
 * Composes container looks from texture atlases and shows or hides them on the GPU scene.
 * Construction only checks the placement row and stores the staging options; constructed then
 * makes the element and passes initialize along as the build step. A build runs from
 * startInitialize through compose to initializeAsync, which localizes, attaches and wires the root
 * before calling the initialized hook. Hiding a non-persistent container drops the look and clears
 * mpAdded, so that the next show can build and attach a new one.
 */
#include "engine/display/UIContainerGpu.h"

#include <algorithm>
#include <stdexcept>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/GpuInputLinks.h"
#include "engine/display/SimpleButtonGpu.h"
#include "engine/display/scene/SceneGpu.h"
#include "engine/managers/PopupManager.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "model/common/ResourcesConfig.h"
#include "rt/core/StaticState.h"
#include "rt/scene/Image.h"
#include "rt/text/TextField.h"

namespace {
const rt::StaticState::Join joinReset{"UIContainerGpu", &UIContainerGpu::reset};
// The hook is read when the check runs, not at static initialization, when the application has not
// installed it yet.
const SeamList::Join joinSeam{
    "UIContainerGpu",
    [] { return StaticSeamCheck()("addDefaultMouseListeners", UIContainerGpu::addDefaultMouseListeners).names(); }};

// A shorter list than the vector dialogs use: "close" and "closeBtn" do not count here.
bool isCloseName(const std::string& n) { return n == "buttonClose" || n == "btnClose" || n == "closeButton"; }
}  // namespace

void UIContainerGpu::reset() { addDefaultMouseListeners = nullptr; }

// Nothing is built here, because atlases() and composition() are virtual and a subclass's
// overrides cannot be reached from a base constructor.
UIContainerGpu::UIContainerGpu(bool flag, std::string qualifiedName, bool hideAfterConstruction,
                               bool putOnStageForConstruction, bool modal)
    : UIContainer(flag, std::move(qualifiedName)), staging_{hideAfterConstruction, putOnStageForConstruction, modal} {
    const auto& table = ResourcesConfig::dialogsParameters();
    auto row = table.find(INSTANCE_NAME);
    if (row == table.end() || !row->second)
        throw std::runtime_error("UIContainerGpu::__constructor - not found dialog parameters for |" + INSTANCE_NAME +
                                 "| in ResourcesConfig");
    setDialogParameters(row->second);
}

void UIContainerGpu::constructed() {
    makeDialogElement(staging_, [this] { initialize(); });
}

void UIContainerGpu::initialize() { startInitialize(); }

void UIContainerGpu::startInitialize() {
    // Emptied first, so names from an earlier build do not stay in the map with objects no longer
    // in use.
    parts.clear();
    initializeAsync(compose(atlases(), composition(), INSTANCE_NAME, &parts));
}

// Entries are added in list order, so later ones lie above earlier ones. An entry that cannot be
// made is skipped and the rest still go in; the returned root may be empty but is not null.
rt::SpritePtr UIContainerGpu::compose(const std::vector<std::string>& atlases, const rt::Value& entries,
                                      const std::string& defaultAtlas,
                                      std::map<std::string, rt::DisplayObjectPtr>* made) {
    auto root = rt::make<rt::Sprite>();
    // Without a store no atlas is found, so each one is warned about and no entry gets built.
    std::shared_ptr<rt::AssetManager> store = GpuInputLinks::textureStore ? GpuInputLinks::textureStore() : nullptr;
    std::map<std::string, rt::TextureAtlasPtr> found;
    for (const auto& name : atlases) {
        rt::TextureAtlasPtr atlas = store ? store->getTextureAtlas(name) : nullptr;
        if (!atlas) {
            Debug::warn("UIContainerGpu::startInitialize - not found atlas " + name);
            continue;
        }
        found[name] = atlas;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        rt::Value e = entries.at(i);
        if (!e.isObject()) continue;
        // The default atlas must be among the names passed in, or entries that name no atlas are
        // dropped.
        std::string atlasName = e.has("atlas") ? e["atlas"].toString() : defaultAtlas;
        auto atlas = found.find(atlasName);
        // Checked before the type, so a text field is dropped as well when its atlas is missing,
        // though it takes no texture from it.
        if (atlas == found.end()) continue;
        std::string type = e["type"].toString();
        std::string name = e["name"].toString();
        rt::DisplayObjectPtr object;
        if (type == "image") {
            rt::TexturePtr texture = atlas->second->getTexture(name);
            if (!texture) {
                Debug::warn("UIContainerGpu::startInitialize - not found texture " + name + " in atlas " + atlasName);
                continue;
            }
            object = rt::make<rt::Image>(texture);
        } else if (type == "button") {
            object = SimpleButtonGpu::create(name, atlasName);
        } else if (type == "textField") {
            rt::TextFormat f;
            f.font = TEXT_FONT;
            f.size = e["fontSize"].toNumber();
            f.color = e["color"].toUint();
            f.bold = false;
            auto field = rt::make<rt::TextField>(e["width"].toNumber(), e["height"].toNumber(), "", f);
            Locale::applyText(field, e.has("text") ? e["text"] : rt::Value(std::string()));
            object = field;
        } else {
            continue;
        }
        object->setName(name);
        root->addChild(object);
        // Names should be unique within a list: with a duplicate both objects are on the root, but
        // the map keeps only the later one.
        if (made) (*made)[name] = object;
        if (e.has("x")) object->setX(e["x"].toNumber());
        if (e.has("y")) object->setY(e["y"].toNumber());
        // A 200 x 100 image in a 100 x 100 box gets k = min(0.5, 1) = 0.5, becomes 100 x 50 and is
        // placed at (0, 25). This position replaces any "x" and "y" set above.
        if (e.has("proportional")) {
            double w = e["width"].toNumber(), h = e["height"].toNumber();
            double ow = object->width(), oh = object->height();
            // An object without size cannot be scaled to fit, and dividing by its size would give
            // no usable factor.
            if (ow > 0 && oh > 0) {
                double k = std::min(w / ow, h / oh);
                object->setWidth(ow * k);
                object->setHeight(oh * k);
            }
            object->setPosition((w - object->width()) / 2, (h - object->height()) / 2);
        } else {
            // Each side is set by itself, so the aspect changes if the entry's numbers do not
            // match the texture.
            if (e.has("width")) object->setWidth(e["width"].toNumber());
            if (e.has("height")) object->setHeight(e["height"].toNumber());
        }
        // Rotation comes last, so the sizes above are set on the unrotated object.
        if (e.has("rotation")) object->setRotation(e["rotation"].toNumber());
    }
    return root;
}

// The hook runs last, so an override finds the look localized, aligned and wired.
void UIContainerGpu::initializeAsync(const rt::SpritePtr& root, const rt::SpritePtr& container) {
    if (!root) return;
    Locale::localizeContainer(qualifiedClassName(), rt::DisplayObjectPtr(root));
    initMC(root, container);
    wireCloseButtons(*root);
    initialized();
}

void UIContainerGpu::initMC(const rt::SpritePtr& root, const rt::SpritePtr& container) {
    // While a look is attached, a second root is ignored; onHide has to clear the flag first.
    if (mpAdded || !root) return;
    root->setName("MC");
    MC.gpu = root;
    alignMC();
    // A given container takes the root in place of the scene element; with neither, the look is
    // held in MC without a parent.
    if (container)
        container->addChild(root);
    else if (dialogGpu)
        dialogGpu->addChild(root);
    mpAdded = true;
    MCFull = MC;
}

// Only direct children are looked at. The list is copied because the installed hook may change the
// root's children, and the weak pointer keeps a button from holding its own container alive.
void UIContainerGpu::wireCloseButtons(rt::Sprite& root) {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    for (const auto& child : std::vector<rt::DisplayObjectPtr>(root.children())) {
        if (!isCloseName(child->name())) continue;
        child->addEventListener(SimpleButtonGpu::CLICK, [weak](rt::Event&) {
            if (auto self = weak.lock()) self->hide();
        });
        if (addDefaultMouseListeners) addDefaultMouseListeners(child);
    }
}

void UIContainerGpu::enable(bool value) {
    if (dialogGpu) dialogGpu->setTouchable(value);
}

void UIContainerGpu::show(bool fromPopupManager) {
    bool handedOver = !fromPopupManager && PopupManager::check(*this);
    // Runs for queued and already visible containers too; the checks below only decide on building
    // and showing.
    UIContainer::show(fromPopupManager);
    // The queue shows the container (with its flag) when it becomes the head.
    if (handedOver) return;
    if (!dialogGpu || SceneGpu::checkChildVisibility(dialogGpu.get())) return;
    UIParametersPtr p = dialogParameters();
    // A persistent container still has its look from construction; others are composed anew before
    // they reach the scene.
    if (!(p && p->persistent)) initialize();
    SceneGpu::showChild(dialogGpu->name());
}

void UIContainerGpu::hide(bool fromPopupManager) {
    // Keeps the base's hide from running again for a container that is already off the scene.
    if (!dialogGpu || !SceneGpu::checkChildVisibility(dialogGpu.get())) return;
    onHide(fromPopupManager);
}

void UIContainerGpu::onHide(bool fromPopupManager) {
    UIContainer::hide(fromPopupManager);
    UIParametersPtr p = dialogParameters();
    if (p && p->persistent) return;
    // The parent is compared first, as the look may have been put into a separate container.
    if (MC.gpu && dialogGpu && MC.gpu->parent() == dialogGpu.get()) dialogGpu->removeChild(MC.gpu);
    MC.clear();
    MCFull.clear();
    parts.clear();
    // Without this, initMC would refuse the root made by the next show.
    mpAdded = false;
}
