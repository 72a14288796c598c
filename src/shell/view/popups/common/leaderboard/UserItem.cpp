/*
 * Turns one reply row and its clip into a tappable sprite. create constructs the item and then
 * runs build, which adds the clip, draws the marks, binds the player and listens for the click
 * that ends in onTap. playerOf stands apart from this path, so other boards can bind players to
 * rows of their own.
 */
#include "view/popups/common/leaderboard/UserItem.h"

#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/leaderboard/LeaderboardPopup.h"
#include "view/popups/common/leaderboard/LeaderboardsController.h"
#include "view/popups/common/leaderboard/PlaceMarks.h"
#include "view/popups/common/profile/Profile.h"

// Two steps are needed because build calls shared_from_this, which works only once a shared_ptr
// owns the item.
std::shared_ptr<UserItem> UserItem::create(const rt::Value& userData, const rt::vector::DisplayObjectPtr& mc,
                                           const std::string& subtype, bool selected) {
    auto item = std::make_shared<UserItem>(userData, mc);
    item->build(subtype, selected);
    return item;
}

// The deep copy keeps the row's data independent of later changes to the reply.
UserItem::UserItem(const rt::Value& userData, rt::vector::DisplayObjectPtr mc)
    : userData_(userData.deepCopy()), mc_(std::move(mc)) {}

std::shared_ptr<User> UserItem::playerOf(const rt::Value& row) {
    if (LeaderboardsController::simulation()) {
        auto player = std::make_shared<User>();
        // updateUser gets its own copy, so nothing it does to the record can reach the caller's
        // row.
        rt::Value record = row.deepCopy();
        User::updateUser(record, *player);
        return player;
    }
    const std::string eid = row.get("eid").isString() ? row.get("eid").asString() : std::string();
    if (eid.empty()) return nullptr;
    SocialNetworkPool::addIDToPool(eid);
    return SocialNetwork::getUser(eid, Settings::NETWORK());
}

void UserItem::build(const std::string& subtype, bool selected) {
    // Without a clip the item stays an empty sprite with no player and no click listener.
    if (!mc_) return;
    addChild(mc_);
    LeaderboardPopup::takeTapsWhole(mc_);
    setButtonMode(true);
    // Exactly one of the two backgrounds shows when the clip has both.
    if (auto bg = LeaderboardPopup::childAt(mc_, "bg")) bg->setVisible(!selected);
    if (auto bg = LeaderboardPopup::childAt(mc_, "bgSelected")) bg->setVisible(selected);
    PlaceMarks::place(mc_, userData_.get("place"));
    PlaceMarks::change(mc_, userData_.get("placeChange"), true);

    user_ = playerOf(userData_);
    if (user_) user_->addUserSprite(mc_);

    // The subtype is itself the key of the score field; a row without that field shows an empty
    // text.
    const rt::Value score = userData_.get(subtype);
    LeaderboardPopup::put(mc_, "scores", score.isNil() ? std::string() : score.toString());

    // The item owns this listener, so a strong pointer in it would keep the item alive for good.
    std::weak_ptr<UserItem> weak = std::static_pointer_cast<UserItem>(shared_from_this());
    addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
        if (auto self = weak.lock()) self->onTap();
    });
}

void UserItem::onTap() { Profile::getInstance()->clickUserPhotoHolder(userData_.get("eid")); }
