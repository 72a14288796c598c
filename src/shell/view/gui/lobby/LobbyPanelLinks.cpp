#include "view/gui/lobby/LobbyPanelLinks.h"

#include <memory>

#include "engine/managers/PopupManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/FwUser.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"
#include "view/popups/common/InformationPopup.h"
#include "view/popups/system/Message.h"

namespace {
const rt::StaticState::Join joinReset{"LobbyPanelLinks", &LobbyPanelLinks::reset};
const SeamList::Join joinSeam{"LobbyPanelLinks", &LobbyPanelLinks::unfilled};
}  // namespace

LobbyPanelLinks::LobbyPanelLinks() {
    showMessage = [](const std::string& text, const std::string& title) { Message::showMessage(text, title); };
    showPromo = [](const std::string&) { return false; };
    showPromoPopup = [](const std::string&) {};
    isPromoCanShow = [](const std::string&, const std::string&) { return false; };
    lifeTimePromoCanShow = [] { return false; };
    // The popup queue finds the dialog by this name, so it has to match the row in
    // LobbyDialogs::popupRegistrations.
    openGiftCenter = [](const std::string&) { PopupManager::showPopup("view.popups.common::GiftCenterDialog"); };
    messageCounter = [](const std::string&) { return 0; };
    messageList = [] { return rt::Value::array({}); };
    showToast = [](const std::string& kind, const std::string& userId, const std::string& text) {
        // The order changes here: the popup takes the text first, then the kind and the player's
        // id.
        InformationPopup::getInstance()->showInformationPopup(text, kind, userId);
    };
    setAllSounds = &LobbyPanelLinks::applyAllSounds;
}

// Works in three steps from one level: the player's fields, the volumes of the sound collections,
// then the saved report. On gives level 100 and volume 1.0; off gives 0 and 0.0.
void LobbyPanelLinks::applyAllSounds(bool on) {
    const int level = on ? 100 : 0;
    FwUser& user = FwUser::own();
    for (const char* field : {"soundLevel", "musicLevel", "voiceLevel"}) user.set(field, rt::Value(level));
    for (const char* collection :
         {SoundManager::COLLECTION_SOUNDS, SoundManager::COLLECTION_MUSIC, SoundManager::COLLECTION_VOICE})
        SoundManager::changeCollectionVolumeLevel(collection, level / 100.0);
    // The report carries the level as text under its own keys, so on is saved as "sounds": "100"
    // and not as a number.
    const std::string text = std::to_string(level);
    user.saveSoundLevel(rt::json::stringify(rt::Value::object({{"sounds", text}, {"music", text}, {"voice", text}})));
}

std::vector<std::string> LobbyPanelLinks::unfilled() {
    const LobbyPanelLinks standIn;
    return SeamCheck<LobbyPanelLinks>(get(), standIn)("showPromo", &LobbyPanelLinks::showPromo)(
               "showPromoPopup", &LobbyPanelLinks::showPromoPopup)("isPromoCanShow", &LobbyPanelLinks::isPromoCanShow)(
               "lifeTimePromoCanShow", &LobbyPanelLinks::lifeTimePromoCanShow)(
               "openGiftCenter", &LobbyPanelLinks::openGiftCenter)("messageCounter", &LobbyPanelLinks::messageCounter)(
               "messageList", &LobbyPanelLinks::messageList)("setAllSounds", &LobbyPanelLinks::setAllSounds)
        .names();
}
