#pragma once
// The framework's spotters page of the profile popup: the own player's daub
// and bingo spotters with a buy button for each, locked below the level the
// setting "UNLOCK_LEVEL_SPOTTERS" names. The cashier refreshes its counts
// after a purchase of spotters; nothing in the product shows it.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"

class ProfilePageSpotters : public DialogOf<ProfilePageSpotters, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfilePageSpotters";
    static constexpr const char* LIBRARY = "Profile";

    // The own player's spotters of a kind ("daub", "bingo"); 0 without the item.
    static int spotters(const std::string& kind);

    explicit ProfilePageSpotters(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    // The own counts; nothing before the page was built.
    void updateCounters();

    rt::vector::DisplayObjectPtr part(const std::string& name) const;

private:
    void applyLock();
    bool wired_ = false;
};
