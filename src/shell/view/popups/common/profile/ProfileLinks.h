#pragma once
// What the profile's pages need of dialogs this build makes elsewhere: the
// gift center opened for chosen receivers, the gift cashier, the cashier on
// a tab and the spotters' buy dialog. Each defaults to the narrowest working
// thing: the gift center's tab through the application, the cashier through
// the application, no gift cashier and no spotters dialog.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/core/Value.h"

class ProfileLinks : public SeamInstance<ProfileLinks> {
public:
    // The gift center's tab for these receivers; `onSent` runs once a gift went out.
    std::function<void(const rt::Value& receivers, std::function<void()> onSent, const std::string& tab)>
        openGiftCenter;
    // Forgets the send callback handed to the gift center.
    std::function<void()> clearGiftCenterCallback;
    // The gift cashier for a kind ("credits", "coins", "boosters").
    std::function<void(const std::string& kind)> showKassaGift;
    // The cashier on a tab.
    std::function<void(const std::string& tab)> updateKassa;
    // The spotters' buy dialog for an item ("daub", "bingo"), through the popup queue.
    std::function<void(const std::string& item)> showBuySpotters;

    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<ProfileLinks>;
    ProfileLinks();
};
