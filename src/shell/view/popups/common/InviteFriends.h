#pragma once
// The invitation popup: the friends without the game, all ticked at first,
// a name search, ticks one by one or all at once, and the invitation of the
// ticked ones through the virality queue. It asks for the friends permission
// first and loads the friends when needed behind a spinner (given up after
// 15 s). The product variant takes its place.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/FriendsDataWait.h"
#include "view/popups/common/FriendsSpinner.h"

struct ViralResponse;

class InviteFriends : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::InviteFriends";
    static constexpr int FRIENDS_FACEBOOK_LIMIT = 1000000;
    static constexpr double LOAD_TIMEOUT_MS = 15000;
    // Taps right of this (in the list's content) hit no row.
    static constexpr double TAP_WIDTH = 580;

    static std::shared_ptr<InviteFriends> getInstance();
    using UIContainer::getInstance;

    explicit InviteFriends(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~InviteFriends() override;

    std::string MOVIE_LIB_NAME() const override { return "FriendsPopup"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    void showAsPopup();
    void inviteFriends(const std::vector<std::string>& receivers);
    void inviteFriendDone(const ViralResponse& response);
    void createList(const std::string& tabName = "friendsAll",
                    const std::vector<std::string>* customFriendsList = nullptr);
    void showPreloader();
    void hidePreloader();
    void checkAll();
    void onInputFieldKeyUp();
    void onInputFieldClean();

    std::vector<std::string> friendsList;
    std::vector<std::string> currentList;
    std::vector<std::string> _receivers;
    bool allFriendsChecked = false;
    FriendGrid grid;

    std::shared_ptr<rt::vector::Container> look() const;
    rt::vector::DisplayObjectPtr part(const std::string& name) const;
    bool ticked(const std::string& uid) const;

protected:
    struct Layout {
        double left, top, width, height, marginLeft, marginRight, backgroundWidth, rowWidth, rowPitch;
        int inColumn;
    };
    virtual Layout layout() const { return {0, 90, 880, 422, 10, 20, 380, 475, 76, 6}; }
    virtual void updateDialog();

    void buildRow(const FriendGrid::Place& place);
    void showTick(const rt::vector::DisplayObjectPtr& row, bool on);
    void setMark(bool on);
    void onClickHandler();
    void onFriendsLoaded();
    void onFriendsLoadFailed();
    void dropFriendsListeners();
    void onInputFieldFocusIn();
    void onInputFieldFocusOut();
    std::string prompt() const;

private:
    FriendsDataWait friendsWait_;
    FriendsSpinner spinner_;
};
