#pragma once
// The profile popup's base: the page names, the shown player (static, read by
// every page), the entry points (a tap on a player's photo, a page asked for),
// the rules that decide whether another player's profile may be shown, the
// fresh record through "getUserProfile" and the hidden-profile refusal. The
// product variant fills the hooks and takes this class's place.
//
// The shown player is forgotten by every hiding that is not the popup
// queue's, so a later showing without a tap shows the own player; a queue
// hiding keeps it, so the popup comes back with the same player.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"

class User;

class Profile : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::Profile";
    static constexpr const char* PAGE_PROFILE = "profile";
    static constexpr const char* PAGE_BOOSTERS = "boosters";
    static constexpr const char* PAGE_COLLECTIONS = "collections";
    static constexpr const char* PAGE_DAUBERS = "daubers";
    static constexpr const char* PAGE_RECORDS = "records";
    static constexpr const char* PAGE_SPOTTERS = "spotters";
    static constexpr const char* PAGE_ACHIEVEMENTS = "achievements";
    static constexpr const char* PAGE_AVATARS = "avatars";
    static constexpr const char* PAGE_FRIENDS = "friends";
    // A system player's id holds this; such profiles are never shown.
    static constexpr const char* SYSTEM_PLAYER_MARK = "velm";
    static constexpr const char* CHOOSE_COUNTRY = "view.popups.common::ChooseCountry";

    // The player shown or about to be shown; none means the own player.
    static inline std::shared_ptr<User> currentUser;

    // The popup (the product variant once installed).
    static std::shared_ptr<Profile> getInstance();
    using UIContainer::getInstance;
    static void reset();

    explicit Profile(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~Profile() override;

    std::string MOVIE_LIB_NAME() const override { return "Profile"; }
    void hide(bool fromPopupManager = false) override;
    void show(bool fromPopupManager = false) override;

    void showChooseCountry();
    virtual void showChooseAvatar() {}
    virtual void showEditProfile() {}
    void copyTextToClipboard();
    virtual void hideAll() {}
    // The page for the next showing, then the popup through the queue.
    void showProfilePage(const std::string& page = PAGE_PROFILE);
    virtual void showPage(const std::string& page = PAGE_PROFILE);
    // The popup's close: the player forgotten, the popup hidden.
    void hideProfile();
    // The shown player's fresh record, shown when the rules allow.
    void showOtherProfile();
    // Another player's record drawn: in the base by the framework's
    // other-player page (it joins from its own file, see OtherPageJoin).
    virtual void showOtherPage();
    struct OtherPageJoin {
        explicit OtherPageJoin(std::function<void()> show);
    };
    void showProfilePreloader();
    void hideProfilePreloader();
    virtual void updateUserMoney() {}
    // A photo tap: an external id (text), or an event's data holding it as "uid".
    void clickUserPhotoHolder(const rt::Value& id);

    std::string currentPage = PAGE_PROFILE;

protected:
    // The own player, or none while the framework has none registered.
    static std::shared_ptr<User> ownUser();
    static bool isOwn(const std::shared_ptr<User>& user);
    rt::vector::DisplayObjectPtr part(const std::string& name) const;

private:
    // The popup through the queue when the hall rule lets the player in.
    void openFor(const std::shared_ptr<User>& user);
    void refuse();
    // Waits once for the friends list, then runs `then` (the list is loaded by then).
    void afterFriends(std::function<void()> then);
    void onFriendsReady();

    EventToken friendsToken_;
    bool waitingForFriends_ = false;
    std::function<void()> afterFriends_;
};
