#pragma once
// The built-in table of the application's named assets: the atlases of the
// lobby, the shared panels and every machine, the skeletal archives and the
// sounds. Paths of the first 22 rows are relative to "sources/", those of the
// machine rows to a machine's folder there ("Slot" + id, "SlotAnims" for the
// shared big-win archive), those of the sounds to the content root.

#include <string>
#include <vector>

#include "model/common/ApplicationAsset.h"

class ApplicationAssetsConfig {
public:
    static const ApplicationAsset LOBBY_BINARY_HOURLY_BONUS;
    static const ApplicationAsset LOBBY_BINARY_LOBBY_ANIM;
    static const ApplicationAsset LOBBY_BINARY_LOBBY;
    static const ApplicationAsset LOBBY_BINARY_STATUSBAR_LOBBY;
    static const ApplicationAsset LOBBY_BINARY_LOBBY_BUTTONS_PANEL;
    static const ApplicationAsset COMMON_BINARY_TOURNAMENT;
    static const ApplicationAsset COMMON_BINARY_DAILY_BONUS_WHEEL;
    static const ApplicationAsset COMMON_BINARY_BUYDONE_DIALOG;
    static const ApplicationAsset LOBBY_IMAGE_LOBBY;
    static const ApplicationAsset LOBBY_IMAGE_STATUSBAR_LOBBY;
    static const ApplicationAsset LOBBY_IMAGE_LOBBY_BUTTONS_PANEL;
    static const ApplicationAsset LOBBY_IMAGE_HOURLY_BONUS;
    static const ApplicationAsset COMMON_IMAGE_TOURNAMENT;
    static const ApplicationAsset COMMON_IMAGE_DAILY_BONUS_WHEEL;
    static const ApplicationAsset COMMON_IMAGE_BUYDONE_DIALOG;
    static const ApplicationAsset SLOT_BINARY_BUYDONE_ANIM;
    static const ApplicationAsset COMMON_BINARY_CONTROLS_PANEL;
    static const ApplicationAsset COMMON_BINARY_STATUSBAR;
    static const ApplicationAsset COMMON_BINARY_PAYTABLE;
    static const ApplicationAsset COMMON_IMAGE_CONTROLS_PANEL;
    static const ApplicationAsset COMMON_IMAGE_STATUSBAR;
    static const ApplicationAsset COMMON_IMAGE_PAYTABLE;
    static const ApplicationAsset SLOT_BINARY_SLOT;
    static const ApplicationAsset SLOT_BINARY_SYMBOLS;
    static const ApplicationAsset SLOT_BINARY_SLOT_ANIM;
    static const ApplicationAsset SLOT_BINARY_BIG_WIN;
    static const ApplicationAsset SLOT_BINARY_BONUS;
    static const ApplicationAsset SLOT_IMAGE_SLOT;
    static const ApplicationAsset SLOT_IMAGE_SYMBOLS;
    static const ApplicationAsset SLOT_IMAGE_BONUS;
    static const ApplicationAsset MUSIC_LOBBY;
    static const ApplicationAsset SOUND_ADD_COUNTER;
    static const ApplicationAsset SOUND_BIG_WIN;
    static const ApplicationAsset SOUND_CLICK;
    static const ApplicationAsset SOUND_POPUP_NEW_LEVEL;
    static const ApplicationAsset SOUND_PURCHASE_COINS;
    static const ApplicationAsset SOUND_REEL_STOP_1;
    static const ApplicationAsset SOUND_REEL_STOP_2;
    static const ApplicationAsset SOUND_REEL_STOP_3;
    static const ApplicationAsset SOUND_SLOT_WIN;
    static const ApplicationAsset SOUND_HIDE;
    static const ApplicationAsset SOUND_SHOW;
    static const ApplicationAsset SOUND_SPIN_LOOP_1;
    static const ApplicationAsset SOUND_SPIN_LOOP_2;
    static const ApplicationAsset SOUND_SPIN_LOOP_3;
    static const ApplicationAsset SOUND_USUAL_POPUP_OPEN;
    static const ApplicationAsset SOUND_WHEEL_STOP;
    static const ApplicationAsset SOUND_WHEEL_TURNING;
    static const ApplicationAsset SOUND_BONUS_COLLECT;
    static const ApplicationAsset SOUND_RESPIN;
    static const ApplicationAsset SOUND_REWIND;
    static const ApplicationAsset SOUND_BET_INC;
    static const ApplicationAsset SOUND_BET_DEC;
    static const ApplicationAsset SOUND_SLIDE_1;
    static const ApplicationAsset SOUND_SLIDE_2;
    static const ApplicationAsset SOUND_SLIDE_3;
    static const ApplicationAsset SOUND_INTRIGUE;
    // The first row whose code (or path), with its first "{0}" replaced by
    // optcode, equals the given one; null when none does.
    static const ApplicationAsset* getApplicationAssetByCode(const std::string& code, const std::string& optcode = "");
    static const ApplicationAsset* getApplicationAssetByPath(const std::string& path, const std::string& optcode = "");

    // Every row, in table order.
    static const std::vector<const ApplicationAsset*>& rows();
};
