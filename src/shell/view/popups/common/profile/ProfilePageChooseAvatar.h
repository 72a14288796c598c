#pragma once
// The profile popup's avatars page: the social photo and the twenty game
// avatars in a two-column scrolling grid, the shown player's choice marked.
// On the own profile a tap marks the avatar, writes it as "gameAvatar" (the
// social photo as "") and sends it, every time; another player's page only
// shows that player's choice. Built on every show, dropped on every hide.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"
#include "view/popups/common/OwnAvatar.h"

class ListWithScrolling;

class ProfilePageChooseAvatar : public DialogOf<ProfilePageChooseAvatar, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfilePageChooseAvatar";
    static constexpr const char* LIBRARY = "Profile";

    // "mcSnout0" ... "mcSnout20".
    static const std::vector<std::string>& names();

    explicit ProfilePageChooseAvatar(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void hide(bool fromPopupManager = false) override;

    void selectAvatar(const std::string& name);
    void onItemClick(const std::string& name);

    std::shared_ptr<rt::vector::Container> grid() const { return grid_; }

protected:
    void afterConstruction() override;

private:
    // The shown player's avatar, or the social photo when none is set.
    void markShownPlayer();
    std::shared_ptr<rt::vector::Container> grid_;
    std::shared_ptr<ListWithScrolling> list_;
    OwnAvatar own_;
};
