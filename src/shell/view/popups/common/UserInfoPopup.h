#pragma once
// The small panel over one row of the friends popup offering a free gift of
// credits, coins or boosters to that friend, and where the network allows,
// a gift bought in the gift cashier. Its artwork is placed inside the
// friends popup's artwork, at the point the popup gives. The product
// variant takes its place.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/UIContainerDisplayList.h"
#include "rt/geom/Point.h"

class User;

class UserInfoPopup : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::UserInfoPopup";

    static std::shared_ptr<UserInfoPopup> getInstance();
    using UIContainer::getInstance;
    // "boosters", "coins" or "credits", by the button's name.
    static std::string currencyOf(const std::string& buttonName);

    explicit UserInfoPopup(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    std::string MOVIE_LIB_NAME() const override { return "FriendsPopup"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    // The panel is drawn inside `host` (the friends popup's artwork) at `point`;
    // `closed` runs when a send or a buy closes it.
    void updateUserInfo(const std::shared_ptr<User>& user, const rt::Point& point,
                        const std::shared_ptr<rt::vector::Container>& host, std::function<void()> closed);
    rt::vector::DisplayObjectPtr part(const std::string& name) const;

    std::shared_ptr<User> currentUser;
    rt::Point currentPoint{0, 0};

protected:
    void sendFree(const std::string& currency, bool networkFirst);
    virtual void onBuy(const std::string& currency);
    void closeOver();

private:
    std::weak_ptr<rt::vector::Container> host_;
    std::function<void()> closed_;
};
