#pragma once
// The product's profile popup: five tabs (profile, collections, avatars,
// friends, achievements) and one profile page for the own player and for
// others: picture and bound fields, level and experience bar, the three
// totals and the flag with the country button (own profile only). The
// collections and achievements tabs show a coming-soon mark; a guest is
// invited to connect instead of seeing the friends tab. The page's visibility
// toggle sends "setProfileState"; its panel stays hidden.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/controls/ToggleButton.h"
#include "view/popups/common/profile/Profile.h"

class ProfileTandrimo : public DialogOf<ProfileTandrimo, Profile> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfileTandrimo";
    static constexpr const char* TAB_GROUP = "tabProfile";

    struct Visibility {
        int state;
        const char* label;
        const char* toast;
    };
    // The toggle's cycle, in order.
    static const std::vector<Visibility>& visibilityStates();
    // The next state of the cycle after `state` (a value off the table counts as the first row).
    static int nextVisibility(int state);
    // "1 234 567" as "1.234.567"; "0" for a value that is not a number.
    static std::string formatTotal(double value);

    explicit ProfileTandrimo(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void showPage(const std::string& page = PAGE_PROFILE) override;
    void showOtherPage() override;
    void hideAll() override;
    // A tap on the visibility button.
    void toggleVisibility();

    // The tab of a page ("btnProfile" for a page that has none of its own).
    static std::string tabOf(const std::string& page);

private:
    void drawProfile(const std::shared_ptr<User>& user);
    void selectTab(const std::string& page);
    void setButtonEnabled(const rt::vector::DisplayObjectPtr& button, bool on);
    rt::vector::DisplayObjectPtr at(const std::string& path) const;

    std::map<std::string, std::shared_ptr<ToggleButton>> tabs_;
    std::map<std::string, std::string> areas_;
};
