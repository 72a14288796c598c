#pragma once
// The framework's boosters page of the profile popup: the shown player's
// boosters per kind and, on the own profile, a button to the cashier's
// boosters tab. The product popup has no such tab, so nothing shows it.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"

class ProfilePageBoosters : public DialogOf<ProfilePageBoosters, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfilePageBoosters";
    static constexpr const char* LIBRARY = "Profile";
    static constexpr const char* DEPOSIT_ORIGIN = "profile_booster_tub";

    explicit ProfilePageBoosters(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    // One booster kind's item clip, with the kind's code and where the clip stands.
    struct PowerUpItem {
        rt::vector::DisplayObjectPtr clip;
        std::string code;
        double x = 0, y = 0;
    };
    // Fills the item clip of every booster kind the page has one for.
    void createProfilePowerUps();
    // The kinds' clips that createProfilePowerUps found, in the kinds' order.
    const std::vector<PowerUpItem>& powerUps() const { return powerUps_; }
    void buyBoosters();

    rt::vector::DisplayObjectPtr part(const std::string& name) const;

private:
    std::vector<PowerUpItem> powerUps_;
};
