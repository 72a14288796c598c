#pragma once
// The friends popup: every friend with level, online state and room (mode 0),
// or check boxes to send one gift (mode 1) or one help request (mode 2) to
// the picked friends, with two tabs, a name search and select all. It asks
// for the friends permission and loads the friends first (a busy overlay,
// given up after 15 s). Rows are built lazily and taps decoded by position.
// The product variant takes its place.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/core/Value.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/FriendsDataWait.h"
#include "view/popups/common/FriendsSpinner.h"

class User;
struct ViralResponse;

class FriendsPopup : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::FriendsPopup";
    static constexpr const char* SEND_COMPLETED = "FRIENDS_POPUP_SEND_COMPLETED";
    static constexpr int DIALOG_TYPE_ALL_FRIENDS = 0;
    static constexpr int DIALOG_TYPE_SEND_GIFTS = 1;
    static constexpr int DIALOG_TYPE_HELP_REQUEST = 2;
    static constexpr int DIALOG_FORMAT_SINGLE_TAB = 0;
    static constexpr int DIALOG_FORMAT_DOUBLE_TAB = 1;
    static constexpr double LOAD_TIMEOUT_MS = 15000;
    static constexpr const char* COLLECTION_ITEM_GIFT = "collection_item_gift";
    static constexpr const char* COLLECTION_ITEM = "collection_item";

    static inline int dialogType = DIALOG_TYPE_ALL_FRIENDS;
    static inline int dialogFormat = DIALOG_FORMAT_SINGLE_TAB;
    static inline std::string usersListType = "friendsAll";

    static std::shared_ptr<FriendsPopup> getInstance();
    using UIContainer::getInstance;
    static void reset();

    explicit FriendsPopup(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~FriendsPopup() override;

    std::string MOVIE_LIB_NAME() const override { return "FriendsPopup"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    void showSendGift(const std::string& currency = "", const rt::Value& itemData = nullptr);
    void showRequestHelp(const std::string& currency = "", const rt::Value& itemData = nullptr);
    void showAllFriends();

    // "" means "friendsAll"; a custom list (a search result) replaces the mode's ids.
    void createList(const std::string& listName = "", const std::vector<std::string>* customList = nullptr);
    void showPreloader();
    void hidePreloader();
    void hideUserInfo();
    void inviteFriends(const std::vector<std::string>& ids);
    void inviteFriendDone(const ViralResponse& response);
    virtual void updateTab(bool first = true);
    virtual void updateDialog();
    virtual void hideTabs();
    virtual void showTabs();

    // The ids the mode lists under a list name.
    std::vector<std::string> idsOf(const std::string& listName) const;
    bool picked(const std::string& uid) const;
    void selectAll();
    void send();
    void onSearchKeyUp();
    void clearSearch();

    std::vector<std::string> receivers;
    bool allPicked = false;
    FriendGrid grid;
    std::string pendingCurrency;
    rt::Value pendingItemData;
    bool rowsMayUpdate = true;
    rt::Value hallToJoin;

    std::shared_ptr<rt::vector::Container> look() const;
    rt::vector::DisplayObjectPtr part(const std::string& name) const;

protected:
    virtual FriendGrid::Geometry geometry() const;
    virtual bool isVariant() const { return false; }
    virtual std::string sendGiftTitle() const { return "sendGift"; }
    // Offsets of the friend info panel from its row.
    virtual double infoOffsetX() const { return 270; }
    virtual double infoOffsetY() const { return 45; }

    void buildRow(const FriendGrid::Place& place);
    void buildWideRow(const FriendGrid::Place& place, const std::shared_ptr<User>& user);
    // Names the row after its friend, sets it at its place in the grid and hooks its photo.
    void placeRow(const rt::vector::DisplayObjectPtr& row, const FriendGrid::Place& place,
                  const std::shared_ptr<User>& user);
    void showRowPick(const rt::vector::DisplayObjectPtr& row, bool on);
    void updateSendButton();
    void setMark(bool on);
    void onTap();
    void friendAction(int index, const rt::Point& at, const std::shared_ptr<User>& user);
    void giftOrInfo(int index, const std::shared_ptr<User>& user);
    void randomGift(const std::shared_ptr<User>& user);
    void showUserInfo(int index, const std::shared_ptr<User>& user);
    void join(const std::shared_ptr<User>& user);
    void switchServer();
    void onInvite();
    void onTab(bool first);
    void opening();
    // The two-tab list for sending or asking for an item.
    void openForItem(int type, const std::string& currency, const rt::Value& itemData);
    void friendsReady();
    void friendsFailed();
    void dropFriendsListeners();
    void onStatusUpdated();
    void searchFocusIn();
    void searchFocusOut();
    std::string prompt() const;

private:
    EventToken statusToken_, logoutToken_, brokerToken_;
    FriendsDataWait friendsWait_;
    FriendsSpinner preloader_;
};
