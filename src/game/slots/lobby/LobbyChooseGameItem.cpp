/*
 * Builds one tile from the embedded layout and an icon, then matches its overlays to the player's
 * level, the hall and the downloaded packs. The constructor writes the texts once; update picks
 * the overlay and has to be called again after a change, since nothing here listens for one. A
 * touch goes from the icon to onTouch, which tells a tap from a drag, and tap hands the hall's id
 * to HallManager.
 */
#include "slots/lobby/LobbyChooseGameItem.h"

#include <cmath>

#include "Framework.h"
#include "FrameworkGpu.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/User.h"
#include "model/game/slots/HallManager.h"
#include "model/game/slots/HallModel.h"
#include "model/game/slots/SlotConfigRegistry.h"
#include "model/generated/BuiltinFiles.h"
#include "rt/input/TouchEvent.h"
#include "rt/res/AssetManager.h"

namespace {
std::string layoutText() {
    auto f = builtinFile(LobbyChooseGameItem::LAYOUT);
    return f ? std::string(*f) : std::string();
}
}  // namespace

LobbyChooseGameItem::LobbyChooseGameItem(std::shared_ptr<HallModel> hall)
    : UISpriteSB(layoutText(), false, LAYOUT), hall_(std::move(hall)) {
    if (MC) addChild(MC);
    if (!hall_) return;
    const std::string id = std::to_string(hall_->id());
    if (auto tex = FrameworkGpu::assetManager ? FrameworkGpu::assetManager->getTexture("icon" + id) : nullptr) {
        image_ = rt::make<rt::Image>(tex);
        image_->setName("icon");
        // MC was added first, so index 0 puts the picture underneath the overlays.
        addChildAt(image_, 0);
        image_->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) { onTouch(e); });
    }
    // Token arrays, so a language switch writes them again.
    auto set = [this](const std::string& path, const std::string& token) {
        if (auto tf = text(path)) Locale::applyText(tf, rt::Value::array({"t|" + token}));
    };
    set("lock|tf1", "unlockAt");
    set("lock|tf2", "L_E_V_E_L");
    if (auto tf = text("lock|tf3")) tf->setText(std::to_string(hall_->allowed_level()));
    set("vip|tf1", "unlockAt");
    set("vip|tf2", "SUPPHIRE");
    set("comingSoon|txt", "COMING_SOON");
}

LobbyChooseGameItem::~LobbyChooseGameItem() = default;

std::shared_ptr<rt::TextField> LobbyChooseGameItem::text(const std::string& path) const {
    return std::dynamic_pointer_cast<rt::TextField>(getDialogElement(path));
}

void LobbyChooseGameItem::update() {
    // All overlays go dark first and the branches below light at most one. With an allowed level
    // of 5, a player at 4 gets the lock; at 5 the machine is open and may show the download sign.
    // The vip overlay is hidden here and never lit.
    for (const char* name : {"lock", "download", "vip", "comingSoon"})
        if (auto o = overlay(name)) o->setVisible(false);
    if (!hall_) return;
    const int level = Framework::user().level();
    const bool open = hall_->enabled() && level >= hall_->allowed_level();
    if (!hall_->enabled()) {
        if (auto o = overlay("comingSoon")) o->setVisible(true);
    } else if (level < hall_->allowed_level()) {
        if (auto o = overlay("lock")) o->setVisible(true);
    }
    const SlotConfig* config = SlotConfigRegistry::getConfigById(hall_->id());
    if (!config) {
        Debug::warn("LobbyChooseGameItem::update - Missed config for hall id: " + std::to_string(hall_->id()));
        return;
    }
    if (!config->loadLocally && open &&
        !SourcesManager::getInstance().isPackLoaded("Slot" + std::to_string(config->id), config->packVersion))
        if (auto o = overlay("download")) o->setVisible(true);
}

void LobbyChooseGameItem::onTouch(rt::Event& e) {
    auto* te = dynamic_cast<rt::TouchEvent*>(&e);
    if (!te || !image_) return;
    rt::Touch* t = te->getTouch(image_.get());
    if (!t) return;
    if (t->phase() == rt::TouchPhase::Began) {
        startX_ = static_cast<int>(t->globalX());
    } else if (t->phase() == rt::TouchPhase::Ended) {
        rt::Point local = globalToLocal({t->globalX(), t->globalY()});
        rt::Rect bounds = getBounds(this);
        const bool onTile = bounds.contains(local.x, local.y);
        // Only the net horizontal distance counts: a press at 300 released at 349 has moved 49 and
        // is a tap, at 350 it has moved 50 and is not.
        if (onTile && std::abs(t->globalX() - startX_) < DRAG_THRESHOLD) tap();
    }
}

void LobbyChooseGameItem::tap() {
    // The same conditions as open in update, read again because the level may have changed since
    // the overlays were set. A missing pack doesn't block the tap.
    if (!hall_ || !hall_->enabled() || hall_->allowed_level() > Framework::user().level()) return;
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "click");
    HallManager::openHallId = hall_->id();
    HallManager::tryToOpenSlot();
}

void LobbyChooseGameItem::dispose() {
    if (image_) image_->removeEventListeners(rt::TouchEvent::TOUCH);
    // With the hall gone, a later tap returns at once and update stops after hiding the overlays.
    hall_.reset();
    UISpriteSB::dispose();
}
