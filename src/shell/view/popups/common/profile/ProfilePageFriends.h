#pragma once
// The profile popup's friends tab: the social friends as a grid of tiles, the
// players of the game first. A tap on a playing friend sends a gift of
// credits, a tap on any other friend invites that friend, and on Facebook an
// invite-all tile opens every block of eight places. A search field filters
// by name, two buttons page the grid, rows are built as they scroll into view
// and photos come through the shared photo queue. Built on every show,
// dropped on every hide.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/geom/Rect.h"
#include "view/popups/PopupTimer.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/FriendsDataWait.h"

struct MessageSenderResponse;
struct ViralResponse;

class ProfilePageFriends : public DialogOf<ProfilePageFriends, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfilePageFriends";
    static constexpr const char* LIBRARY = "Profile";
    static constexpr double LOAD_TIMEOUT_MS = 15000;
    static constexpr int COLUMNS = 4;
    static constexpr double CELL_WIDTH = 110;
    static constexpr double CELL_HEIGHT = 125;
    static constexpr int VISIBLE_ROWS = 2;
    static constexpr int INVITE_ALL_EVERY = 8;
    // The part of a place that takes taps, from its top left corner.
    static constexpr double TAP_WIDTH = 84;
    static constexpr double TAP_HEIGHT = 110;
    static constexpr double PHOTO_SIZE = 52;
    // The place of an invite-all tile in the tile list.
    static constexpr const char* INVITE_ALL = "";

    // The places for a friends list: on Facebook with three or more friends
    // outside the game, an invite-all place opens every block of eight.
    static std::vector<std::string> tileList(const std::vector<std::string>& friends, bool facebook, size_t notInApp);

    explicit ProfilePageFriends(bool flag);
    ~ProfilePageFriends() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    void inviteFriends(const std::vector<std::string>& receivers);
    void inviteFriendDone(const ViralResponse& response);
    // Rebuilds the grid over `ids`, or over every friend when none are given.
    void createFriendsList(const std::vector<std::string>* ids = nullptr);
    void scrollUp();
    void scrollDown();

    const FriendGrid& grid() const { return grid_; }
    const std::vector<std::string>& tiles() const { return tiles_; }
    const std::vector<std::string>& invitedFriends() const { return invited_; }
    rt::vector::DisplayObjectPtr part(const std::string& name) const;

private:
    void opening();
    void loaded();
    void failed();
    void stopLoading();
    void buildTile(const FriendGrid::Place& place);
    void onTap();
    void sendGift(const std::string& uid);
    void giftDone(const MessageSenderResponse& response);
    void markSelected(const std::string& uid);
    void searchClick();
    void searchFocusOut();
    void searchKeyUp();
    void clearSearch();
    std::string placeholder() const;
    double gridY() const;

    FriendGrid grid_;
    // The scrolling area, from the placeholder "lws".
    rt::Rect area_;
    std::vector<std::string> tiles_;
    std::vector<std::string> invited_;
    FriendsDataWait friendsWait_;
    PopupTimer timeout_;
};
