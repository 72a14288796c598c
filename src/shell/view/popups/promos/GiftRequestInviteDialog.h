#pragma once
// The friends picker the ask-for promotions show inside their own windows: a
// scrolling grid of at most 50 friends, each with a tick, two tabs (all
// friends, friends in the game), a select-all box and a send button. It is
// never shown by itself; its look is built once and moves into the window of
// the promotion shown last, which hands it the send operation.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/UIContainerDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Random.h"
#include "view/popups/common/FriendGrid.h"

class GiftRequestInviteDialog : public DialogOf<GiftRequestInviteDialog, UIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::GiftRequestInviteDialog";
    static constexpr const char* LIBRARY = "Promos";
    static constexpr const char* SYMBOL = "Promos_dialog_GiftRequestInviteDialog";
    static constexpr const char* CELL_SYMBOL = "Promos_cl_friendSprite";
    static constexpr const char* FRIENDS_NOT_IN_APP = "friendsNotInApp";
    static constexpr const char* FRIENDS_NOT_GIFTED = "friendsNotGifted";
    static constexpr const char* FRIENDS_NOT_HELP_REQUESTED = "friendsNotHelpRequested";
    static constexpr const char* EVENT_FRIENDS_LOADED = "GiftRequestInviteDialog::onFriendsLoaded";
    static constexpr int FRIENDS_FACEBOOK_LIMIT = 50;
    // The grid's left margin and how much narrower than its area it is.
    static constexpr double CELL_LEFT = 10;
    static constexpr double LIST_NARROWER = 13;

    using SendOperation = std::function<void(std::vector<std::string>& receivers)>;

    // The shuffle's source (tests seed it).
    static rt::Random& random();
    static void reset();

    explicit GiftRequestInviteDialog(bool flag);
    ~GiftRequestInviteDialog() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void startInitialize() override;
    // The close button belongs to the promotion holding the look.
    void makeButton(const rt::vector::DisplayObjectPtr& mc, bool hideDialog = true) override;

    // The look, built now if the library came after the picker was made.
    rt::vector::DisplayObjectPtr dataMC();
    rt::vector::DisplayObjectPtr part(const std::string& name) const;

    void prepareFriendsLists(const std::string& listKind);
    void updateDialog(const std::string& listKind, SendOperation send);
    int getFriendsCount() const { return static_cast<int>(friendsListAll.size()); }
    void createFriensList(const std::string& listKind, bool onlyInApp = false);
    void onCheckFriend(const std::string& uid);
    // Without a click only the mark is refreshed.
    void onCheckAll(bool click = false);
    void selectTab(int page);
    void send();
    bool ticked(const std::string& uid) const;

    // What a click on the close button runs (the promotion arms it).
    std::function<void()> onClose;

    std::string currentTab;
    bool isOnlyInAppFriends = false;
    SendOperation doSend;
    std::vector<std::string> receivers;
    std::vector<std::string> currentList;
    std::vector<std::string> friendsListAll, friendsListInApp;
    double FRIEND_PLACE_WIDTH = 465, FRIEND_PLACE_HEIGHT = 113;
    int listElemRoomWidth = 2;
    FriendGrid grid;

private:
    void prepareLists(const std::string& listKind);
    void cutToLimit(std::vector<std::string>& list);
    void buildCell(const FriendGrid::Place& place);
    void showTick(const std::string& uid, bool on);
    void onTap();
    void dropFriendsListeners();

    EventToken readyToken_, failedToken_;
    bool listening_ = false;
    bool wired_ = false;
};
