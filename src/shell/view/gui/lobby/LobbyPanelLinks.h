#pragma once
// What the lobby's status bar and buttons panel need of other parts: the
// message box with ready texts and the toasts (the real ones by default),
// the mail box's counter and entries (MessageCenter::install), and of parts
// the program does not build: the promotions, the life-time offer, the
// gift center and the settings panel's mute. The dialogs they open that the
// lobby's list already registers (the credit shop, the status-bar menu, the
// money box, the VIP dialog) go through the popup queue and need no link.
// Each link defaults to the narrowest working thing; tests record through them.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/core/Value.h"

class LobbyPanelLinks : public SeamInstance<LobbyPanelLinks> {
public:
    // The message box in its one-button form, with texts (not tokens).
    std::function<void(const std::string& text, const std::string& title)> showMessage;
    // The promo scheduler: a promotion at a place (false when none shows), a
    // promotion by id whatever its conditions, and whether a promotion may show at a place.
    std::function<bool(const std::string& place)> showPromo;
    std::function<void(const std::string& id)> showPromoPopup;
    std::function<bool(const std::string& id, const std::string& place)> isPromoCanShow;
    // The life-time offer can be shown (its conditions hold, time left above 0).
    std::function<bool()> lifeTimePromoCanShow;
    // The gift center on a tab.
    std::function<void(const std::string& tab)> openGiftCenter;
    // The mail box: the counter of a kind ("gift": every entry that is no "message"), and its entries in order.
    std::function<int(const std::string& kind)> messageCounter;
    std::function<rt::Value()> messageList;
    // A toast: its kind ("photo"), the player it shows (an external id) and its text.
    std::function<void(const std::string& kind, const std::string& userId, const std::string& text)> showToast;
    // The settings panel's mute: every level to 0 (off) or 100 (on), applied, kept and reported.
    std::function<void(bool on)> setAllSounds;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

    // The mute as far as the framework goes: the player's three levels, the
    // three collections' volumes and the "changeSoundLevel" report.
    static void applyAllSounds(bool on);

private:
    friend class SeamInstance<LobbyPanelLinks>;
    LobbyPanelLinks();
};
