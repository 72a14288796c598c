#include "model/common/ApplicationAssetsConfig.h"

namespace {

ApplicationAsset row(const char* code, const char* fileType, const char* type, const char* path) {
    return ApplicationAsset().setCode(code).setFileType(fileType).setType(type).setPath(path);
}

std::string withOptcode(const std::string& text, const std::string& optcode) {
    std::string out = text;
    size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, optcode);
    return out;
}

}  // namespace

// clang-format off
const ApplicationAsset ApplicationAssetsConfig::LOBBY_BINARY_HOURLY_BONUS = row("HourlyBonus", "xml", "atlas", "Lobby/HourlyBonus.xml");
const ApplicationAsset ApplicationAssetsConfig::LOBBY_BINARY_LOBBY_ANIM = row("Lobby_anim", "zip", "skeletal", "Lobby/Lobby_anim.zip");
const ApplicationAsset ApplicationAssetsConfig::LOBBY_BINARY_LOBBY = row("Lobby", "xml", "atlas", "Lobby/Lobby.xml");
const ApplicationAsset ApplicationAssetsConfig::LOBBY_BINARY_STATUSBAR_LOBBY = row("StatusbarLobby", "xml", "atlas", "Lobby/StatusbarLobby.xml");
const ApplicationAsset ApplicationAssetsConfig::LOBBY_BINARY_LOBBY_BUTTONS_PANEL = row("LobbyButtonsPanel", "xml", "atlas", "Lobby/LobbyButtonsPanel.xml");
const ApplicationAsset ApplicationAssetsConfig::COMMON_BINARY_TOURNAMENT = row("Tournament", "xml", "atlas", "Tournament/Tournament.xml");
const ApplicationAsset ApplicationAssetsConfig::COMMON_BINARY_DAILY_BONUS_WHEEL = row("WheelOfFortuneDialogSB", "xml", "atlas", "Wheel/WheelOfFortuneDialogSB.xml");
const ApplicationAsset ApplicationAssetsConfig::COMMON_BINARY_BUYDONE_DIALOG = row("BuyDoneDialogSB", "xml", "atlas", "BuyDoneDialogSB/BuyDoneDialogSB.xml");
const ApplicationAsset ApplicationAssetsConfig::LOBBY_IMAGE_LOBBY = row("Lobby", "png", "atlas", "Lobby/Lobby.png");
const ApplicationAsset ApplicationAssetsConfig::LOBBY_IMAGE_STATUSBAR_LOBBY = row("StatusbarLobby", "png", "atlas", "Lobby/StatusbarLobby.png");
const ApplicationAsset ApplicationAssetsConfig::LOBBY_IMAGE_LOBBY_BUTTONS_PANEL = row("LobbyButtonsPanel", "png", "atlas", "Lobby/LobbyButtonsPanel.png");
const ApplicationAsset ApplicationAssetsConfig::LOBBY_IMAGE_HOURLY_BONUS = row("HourlyBonus", "png", "atlas", "Lobby/HourlyBonus.png");
const ApplicationAsset ApplicationAssetsConfig::COMMON_IMAGE_TOURNAMENT = row("Tournament", "png", "atlas", "Tournament/Tournament.png");
const ApplicationAsset ApplicationAssetsConfig::COMMON_IMAGE_DAILY_BONUS_WHEEL = row("WheelOfFortuneDialogSB", "png", "atlas", "Wheel/WheelOfFortuneDialogSB.png");
const ApplicationAsset ApplicationAssetsConfig::COMMON_IMAGE_BUYDONE_DIALOG = row("BuyDoneDialogSB", "png", "atlas", "BuyDoneDialogSB/BuyDoneDialogSB.png");
const ApplicationAsset ApplicationAssetsConfig::SLOT_BINARY_BUYDONE_ANIM = row("BuyDoneAnim", "zip", "skeletal", "BuyDoneDialogSB/BuyDoneAnim.zip");
const ApplicationAsset ApplicationAssetsConfig::COMMON_BINARY_CONTROLS_PANEL = row("ControlsPanel", "xml", "atlas", "ControlsPanel/ControlsPanel.xml");
const ApplicationAsset ApplicationAssetsConfig::COMMON_BINARY_STATUSBAR = row("Statusbar", "xml", "atlas", "Statusbar/Statusbar.xml");
const ApplicationAsset ApplicationAssetsConfig::COMMON_BINARY_PAYTABLE = row("Paytable", "xml", "atlas", "Paytable/Paytable.xml");
const ApplicationAsset ApplicationAssetsConfig::COMMON_IMAGE_CONTROLS_PANEL = row("ControlsPanel", "png", "atlas", "ControlsPanel/ControlsPanel.png");
const ApplicationAsset ApplicationAssetsConfig::COMMON_IMAGE_STATUSBAR = row("Statusbar", "png", "atlas", "Statusbar/Statusbar.png");
const ApplicationAsset ApplicationAssetsConfig::COMMON_IMAGE_PAYTABLE = row("Paytable", "png", "atlas", "Paytable/Paytable.png");
const ApplicationAsset ApplicationAssetsConfig::SLOT_BINARY_SLOT = row("Slot", "xml", "atlas", "Slot.xml");
const ApplicationAsset ApplicationAssetsConfig::SLOT_BINARY_SYMBOLS = row("Symbols", "xml", "atlas", "Symbols.xml");
const ApplicationAsset ApplicationAssetsConfig::SLOT_BINARY_SLOT_ANIM = row("slot_{0}", "zip", "skeletal", "slot_{0}.zip");
const ApplicationAsset ApplicationAssetsConfig::SLOT_BINARY_BIG_WIN = row("big_win", "zip", "skeletal", "big_win.zip");
const ApplicationAsset ApplicationAssetsConfig::SLOT_BINARY_BONUS = row("Bonus", "xml", "atlas", "Bonus.xml");
const ApplicationAsset ApplicationAssetsConfig::SLOT_IMAGE_SLOT = row("Slot", "png", "atlas", "Slot.png");
const ApplicationAsset ApplicationAssetsConfig::SLOT_IMAGE_SYMBOLS = row("Symbols", "png", "atlas", "Symbols.png");
const ApplicationAsset ApplicationAssetsConfig::SLOT_IMAGE_BONUS = row("Bonus", "png", "atlas", "Bonus.png");
const ApplicationAsset ApplicationAssetsConfig::MUSIC_LOBBY = row("lobby_music", "mp3", "sound", "sounds/music_sound/lobby_music.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_ADD_COUNTER = row("add_counter", "mp3", "sound", "sounds/sounds_sound/add_counter.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_BIG_WIN = row("big_win", "mp3", "sound", "sounds/sounds_sound/big_win.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_CLICK = row("click", "mp3", "sound", "sounds/sounds_sound/click.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_POPUP_NEW_LEVEL = row("popup_new_level", "mp3", "sound", "sounds/sounds_sound/popup_new_level.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_PURCHASE_COINS = row("purchase_coins", "mp3", "sound", "sounds/sounds_sound/purchase_coins.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_REEL_STOP_1 = row("reel_stop_1", "mp3", "sound", "sounds/sounds_sound/reel_stop_1.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_REEL_STOP_2 = row("reel_stop_2", "mp3", "sound", "sounds/sounds_sound/reel_stop_2.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_REEL_STOP_3 = row("reel_stop_3", "mp3", "sound", "sounds/sounds_sound/reel_stop_3.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_SLOT_WIN = row("slot_win", "mp3", "sound", "sounds/sounds_sound/slot_win.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_HIDE = row("sound_hide", "mp3", "sound", "sounds/sounds_sound/sound_hide.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_SHOW = row("sound_show", "mp3", "sound", "sounds/sounds_sound/sound_show.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_SPIN_LOOP_1 = row("spin_loop_1", "mp3", "sound", "sounds/sounds_sound/spin_loop_1.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_SPIN_LOOP_2 = row("spin_loop_2", "mp3", "sound", "sounds/sounds_sound/spin_loop_2.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_SPIN_LOOP_3 = row("spin_loop_3", "mp3", "sound", "sounds/sounds_sound/spin_loop_3.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_USUAL_POPUP_OPEN = row("usual_popup_open", "mp3", "sound", "sounds/sounds_sound/usual_popup_open.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_WHEEL_STOP = row("wheel_stop", "mp3", "sound", "sounds/sounds_sound/wheel_stop.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_WHEEL_TURNING = row("wheel_turning", "mp3", "sound", "sounds/sounds_sound/wheel_turning.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_BONUS_COLLECT = row("bonus_collect", "mp3", "sound", "sounds/sounds_sound/bonus_collect.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_RESPIN = row("respin_sound", "mp3", "sound", "sounds/sounds_sound/respin_sound.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_REWIND = row("rewind_sound", "mp3", "sound", "sounds/sounds_sound/rewind_sound.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_BET_INC = row("bet_inc", "mp3", "sound", "sounds/sounds_sound/bet_inc.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_BET_DEC = row("bet_dec", "mp3", "sound", "sounds/sounds_sound/bet_dec.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_SLIDE_1 = row("slide_sound_1", "mp3", "sound", "sounds/sounds_sound/slide_sound_1.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_SLIDE_2 = row("slide_sound_2", "mp3", "sound", "sounds/sounds_sound/slide_sound_2.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_SLIDE_3 = row("slide_sound_3", "mp3", "sound", "sounds/sounds_sound/slide_sound_3.mp3");
const ApplicationAsset ApplicationAssetsConfig::SOUND_INTRIGUE = row("intrigue_speedup", "mp3", "sound", "sounds/sounds_sound/intrigue_speedup.mp3");
// clang-format on

const std::vector<const ApplicationAsset*>& ApplicationAssetsConfig::rows() {
    static const std::vector<const ApplicationAsset*> all{
        &LOBBY_BINARY_HOURLY_BONUS,
        &LOBBY_BINARY_LOBBY_ANIM,
        &LOBBY_BINARY_LOBBY,
        &LOBBY_BINARY_STATUSBAR_LOBBY,
        &LOBBY_BINARY_LOBBY_BUTTONS_PANEL,
        &COMMON_BINARY_TOURNAMENT,
        &COMMON_BINARY_DAILY_BONUS_WHEEL,
        &COMMON_BINARY_BUYDONE_DIALOG,
        &LOBBY_IMAGE_LOBBY,
        &LOBBY_IMAGE_STATUSBAR_LOBBY,
        &LOBBY_IMAGE_LOBBY_BUTTONS_PANEL,
        &LOBBY_IMAGE_HOURLY_BONUS,
        &COMMON_IMAGE_TOURNAMENT,
        &COMMON_IMAGE_DAILY_BONUS_WHEEL,
        &COMMON_IMAGE_BUYDONE_DIALOG,
        &SLOT_BINARY_BUYDONE_ANIM,
        &COMMON_BINARY_CONTROLS_PANEL,
        &COMMON_BINARY_STATUSBAR,
        &COMMON_BINARY_PAYTABLE,
        &COMMON_IMAGE_CONTROLS_PANEL,
        &COMMON_IMAGE_STATUSBAR,
        &COMMON_IMAGE_PAYTABLE,
        &SLOT_BINARY_SLOT,
        &SLOT_BINARY_SYMBOLS,
        &SLOT_BINARY_SLOT_ANIM,
        &SLOT_BINARY_BIG_WIN,
        &SLOT_BINARY_BONUS,
        &SLOT_IMAGE_SLOT,
        &SLOT_IMAGE_SYMBOLS,
        &SLOT_IMAGE_BONUS,
        &MUSIC_LOBBY,
        &SOUND_ADD_COUNTER,
        &SOUND_BIG_WIN,
        &SOUND_CLICK,
        &SOUND_POPUP_NEW_LEVEL,
        &SOUND_PURCHASE_COINS,
        &SOUND_REEL_STOP_1,
        &SOUND_REEL_STOP_2,
        &SOUND_REEL_STOP_3,
        &SOUND_SLOT_WIN,
        &SOUND_HIDE,
        &SOUND_SHOW,
        &SOUND_SPIN_LOOP_1,
        &SOUND_SPIN_LOOP_2,
        &SOUND_SPIN_LOOP_3,
        &SOUND_USUAL_POPUP_OPEN,
        &SOUND_WHEEL_STOP,
        &SOUND_WHEEL_TURNING,
        &SOUND_BONUS_COLLECT,
        &SOUND_RESPIN,
        &SOUND_REWIND,
        &SOUND_BET_INC,
        &SOUND_BET_DEC,
        &SOUND_SLIDE_1,
        &SOUND_SLIDE_2,
        &SOUND_SLIDE_3,
        &SOUND_INTRIGUE,
    };
    return all;
}

const ApplicationAsset* ApplicationAssetsConfig::getApplicationAssetByCode(const std::string& code,
                                                                           const std::string& optcode) {
    for (const auto* asset : rows())
        if (withOptcode(asset->code(), optcode) == code) return asset;
    return nullptr;
}

const ApplicationAsset* ApplicationAssetsConfig::getApplicationAssetByPath(const std::string& path,
                                                                           const std::string& optcode) {
    for (const auto* asset : rows())
        if (withOptcode(asset->path(), optcode) == path) return asset;
    return nullptr;
}
