/*
 * Offers friends in pairs and gathers the picked ids until they go out as one invitation.
 * Initialization wires the buttons, builds the row of places and starts a game, which draws the
 * first pair from the candidates. A pick fills the next place, then either brings another pair or
 * sends the invitation; a skip brings another pair and records nothing. Sending closes the window
 * without waiting, so the answer comes back through a weak callback that clears the picks and, on
 * success, completes the promotion.
 */
#include "view/popups/promos/InviteChooseFriendsPromo.h"

#include <algorithm>

#include "SocialNetwork.h"
#include "controller/viral/ViralManager.h"
#include "controller/viral/ViralResponse.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/promo/PromoManager.h"
#include "engine/social/Friends.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinInviteChooseFriendsPromo{"InviteChooseFriendsPromo",
                                                      &promoInstanceOf<InviteChooseFriendsPromo>};
}  // namespace

using namespace friendart;

InviteChooseFriendsPromo::InviteChooseFriendsPromo(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {}

void InviteChooseFriendsPromo::afterConstruction() {
    PromoPopup::afterConstruction();
    // The places come in the window's own file.
    sourceClasses.push_back(PLACE_SYMBOL);
}

rt::vector::DisplayObjectPtr InviteChooseFriendsPromo::part(const std::string& name) const {
    return DialogArt::find(MC.list, name);
}

// A pair needs two friends, so a single one is not enough to offer the game.
bool InviteChooseFriendsPromo::isConditionsFulfilled(const std::string&) {
    return Friends::notInAppFriends().size() > 1;
}

void InviteChooseFriendsPromo::initialize(const rt::vector::DisplayObjectPtr& mc,
                                          const std::shared_ptr<rt::vector::Container>& customSprite) {
    PromoPopup::initialize(mc, customSprite);
    // Without the window's clip no button is wired and no game starts.
    if (!MC.list) return;
    initListenersPromo();
    // Finish stays off until the first pick, when clickChooseUser turns it on.
    setEnabled(part("btnFinish"), false);
    fillContainer();
    startGame();
}

void InviteChooseFriendsPromo::initListenersPromo() {
    // The handlers hold the dialog weakly, so they don't keep it alive, and a tap that comes after
    // it is gone does nothing.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto with = [weak](std::function<void(InviteChooseFriendsPromo&)> run) {
        return [weak, run = std::move(run)] {
            if (auto self = std::static_pointer_cast<InviteChooseFriendsPromo>(weak.lock())) run(*self);
        };
    };
    // The name lies inside the plate; with its mouse input off, a tap on it counts for the plate.
    for (const char* plate : {"userLeft", "userRight"})
        DialogArt::setMouse(DialogArt::child(part(plate), "nameHolder"), false);
    DialogArt::tap(part("userLeft"), with([](InviteChooseFriendsPromo& p) { p.clickChooseUser(true); }));
    DialogArt::tap(part("userRight"), with([](InviteChooseFriendsPromo& p) { p.clickChooseUser(false); }));
    DialogArt::setMouse(part("txtSkip"), false);
    DialogArt::setMouse(part("txtFinish"), false);
    DialogArt::tap(part("btnSkip"), with([](InviteChooseFriendsPromo& p) { p.clickBtnSkip(); }));
    DialogArt::tap(part("btnFinish"), with([](InviteChooseFriendsPromo& p) { p.clickBtnFinish(); }));
}

void InviteChooseFriendsPromo::showCounter() {
    // Picked over places, such as "3/10"; both text fields must get the same string.
    const std::string text = std::to_string(inviteUsersArray.size()) + "/" + std::to_string(countUsersInContainer);
    DialogArt::applyText(part("countPlayers"), text);
    DialogArt::applyText(part("countPlayersColor"), text);
}

void InviteChooseFriendsPromo::fillContainer() {
    inviteUsersArray.clear();
    showCounter();
    auto row = std::dynamic_pointer_cast<rt::vector::Container>(part("containerUsers"));
    if (!row) return;
    // Read before the loop, since the places added to the row could change its width and shift the
    // ones that follow.
    const double width = row->width();
    for (int i = 0; i < countUsersInContainer; ++i) {
        auto place = ResourceManager::getInstance().getSourceByClass("cl_plashkaUser", MOVIE_LIB_NAME());
        if (!place) return;
        // Names count from 1 because clickChooseUser looks a place up by the number of picks after
        // adding the new one.
        place->setName("user" + std::to_string(i + 1));
        // Equal steps from the left edge: with a width of 500 and ten places, they stand at 0, 50,
        // 100 and so on up to 450.
        place->setX(i * width / countUsersInContainer);
        row->addChild(place);
    }
}

void InviteChooseFriendsPromo::startGame() {
    inviteUsersArray.clear();
    leftUser.reset();
    rightUser.reset();
    leftId.clear();
    rightId.clear();
    const auto& outside = Friends::notInAppFriends();
    // The smaller of the two sizes keeps the range inside the list: 9 friends give 9 candidates,
    // 40 give 14.
    notYetInvitedUsersArray.assign(outside.begin(), outside.begin() + std::min(outside.size(), MAX_CANDIDATES));
    loadNewChooseUsers();
}

void InviteChooseFriendsPromo::bind(const std::string& id, const rt::vector::DisplayObjectPtr& plate,
                                    std::shared_ptr<User>& into) {
    // The plate stays; the friend shown on it before lets go of it.
    if (into && plate) into->removeUserSpriteByName(plate->name());
    // The lookup may give no user; then nothing is put on the plate, and the next call has no
    // earlier friend to release.
    into = SocialNetwork::getUser(id, Settings::getSetting("NETWORK").toString());
    if (into && plate) into->addUserSprite(plate);
}

void InviteChooseFriendsPromo::loadNewChooseUsers() {
    // With fewer than two candidates left, the pair on the plates stays and can still be picked;
    // just the skip button goes. Of three candidates, two make the first pair, and a skip then
    // ends here with one left over.
    if (notYetInvitedUsersArray.size() < 2) {
        DialogArt::show(part("btnSkip"), false);
        DialogArt::show(part("txtSkip"), false);
        return;
    }
    leftId = notYetInvitedUsersArray[0];
    rightId = notYetInvitedUsersArray[1];
    // The ids were copied into leftId and rightId above, so the two can now leave the list; a
    // skipped pair is not offered again in this game.
    notYetInvitedUsersArray.erase(notYetInvitedUsersArray.begin(), notYetInvitedUsersArray.begin() + 2);
    bind(leftId, part("userLeft"), leftUser);
    bind(rightId, part("userRight"), rightUser);
}

void InviteChooseFriendsPromo::clickChooseUser(bool left) {
    // This refers to the member itself, which loadNewChooseUsers overwrites, so the id must not be
    // used after that call.
    const std::string& id = left ? leftId : rightId;
    if (id.empty()) return;
    inviteUsersArray.push_back(id);
    // Counted after the push, so the first pick goes to "user1". If that place is missing, the
    // pick still counts.
    const std::string place = "user" + std::to_string(inviteUsersArray.size());
    if (auto slot = DialogArt::find(part("containerUsers"), place)) {
        const std::string net = Settings::getSetting("NETWORK").toString();
        if (auto user = SocialNetwork::getUser(id, net)) user->addUserSprite(slot);
    }
    showCounter();
    // Fourteen candidates make seven pairs: six picks each bring another pair, and the seventh
    // finds none left and sends. With ten places, the row is not yet full by then.
    if (inviteUsersArray.size() >= static_cast<size_t>(countUsersInContainer) || notYetInvitedUsersArray.size() < 2)
        return inviteFriends();
    setEnabled(part("btnFinish"), true);
    loadNewChooseUsers();
}

void InviteChooseFriendsPromo::clickBtnSkip() { loadNewChooseUsers(); }

void InviteChooseFriendsPromo::clickBtnFinish() {
    if (!inviteUsersArray.empty()) inviteFriends();
}

void InviteChooseFriendsPromo::inviteFriends() {
    rt::Value to = rt::Value::array();
    for (const auto& id : inviteUsersArray) to.push(id);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The answer may come after the dialog is gone; the weak pointer then drops it.
    ViralManager::invite(to, nullptr, qualifiedClassName(), [weak](const ViralResponse& r) {
        if (auto self = std::static_pointer_cast<InviteChooseFriendsPromo>(weak.lock())) self->inviteFriendDone(r);
    });
    hide();
}

void InviteChooseFriendsPromo::inviteFriendDone(const ViralResponse& result) {
    // The picks go whatever the result, so they can't be sent a second time.
    inviteUsersArray.clear();
    // inviteFriends normally has closed the window by now; this covers an answer that finds it
    // still open.
    if (isVisible()) hide();
    // A failed invitation leaves the promotion uncompleted.
    if (!result.success()) return;
    PromoManager::setPromoAsCompleted(CODE);
    PopupManager::showPopup(CONFIRMATION);
}
