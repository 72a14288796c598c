#pragma once
// The invitation game: two friends without the game side by side, the player
// picks one of each pair or skips the pair, the picks fill up to ten places,
// and one invitation goes to the picked friends (by the finish button, or by
// itself when ten are picked or no pair is left). A successful invitation
// completes the promotion and shows the confirmation.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "view/popups/promos/PromoPopup.h"

class User;
struct ViralResponse;

class InviteChooseFriendsPromo : public DialogOf<InviteChooseFriendsPromo, PromoPopup> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::InviteChooseFriendsPromo";
    static constexpr const char* CODE = "invite_choose_friends";
    static constexpr const char* PLACE_SYMBOL = "Promos_cl_plashkaUser";
    static constexpr const char* CONFIRMATION = "view.popups.common::ExcellentDialog";
    // Candidates offered from the head of the friends without the game.
    static constexpr size_t MAX_CANDIDATES = 14;

    explicit InviteChooseFriendsPromo(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    // The window is built anew at every show, and a game starts on it.
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void inviteFriendDone(const ViralResponse& result);

    int countUsersInContainer = 10;
    std::vector<std::string> inviteUsersArray;
    std::vector<std::string> notYetInvitedUsersArray;
    std::shared_ptr<User> leftUser, rightUser;
    std::string leftId, rightId;

    rt::vector::DisplayObjectPtr part(const std::string& name) const;

protected:
    void afterConstruction() override;
    virtual void initListenersPromo();
    virtual void fillContainer();
    virtual void loadNewChooseUsers();
    virtual void clickChooseUser(bool left);
    virtual void clickBtnSkip();
    virtual void clickBtnFinish();
    virtual void inviteFriends();

private:
    void startGame();
    void showCounter();
    void bind(const std::string& id, const rt::vector::DisplayObjectPtr& plate, std::shared_ptr<User>& into);
};
