#pragma once
// The promotions that lead to the social network, the community page and the
// gift center: the connect reward's window (credits and boosters for
// connecting; the server grants them once the network has changed), the
// windowless connect invitation, the host page's like prompt, the community
// page behind its banner, and the gift center's send and collect pages.

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Value.h"
#include "view/popups/promos/EmptyPromo.h"
#include "view/popups/promos/OfferPromo.h"
#include "view/popups/promos/OffscreenPromo.h"

class ConnectToFacebookRewardPromo : public OfferPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::ConnectToFacebookRewardPromo";
    static constexpr const char* CODE = "connect_to_facebook_reward";
    static constexpr const char* SYMBOL = "Promos_dialog_ConnectToFacebookRewardPromo";
    static constexpr const char* ACTION = "getBonusForConnectFB";
    static constexpr const char* RELOAD_LOG = "ConnectToFacebookRewardPromo - the award read the player again";

    using UIContainer::getInstance;
    static std::shared_ptr<ConnectToFacebookRewardPromo> getInstance() {
        return getInstance<ConnectToFacebookRewardPromo>();
    }

    explicit ConnectToFacebookRewardPromo(bool flag);
    ~ConnectToFacebookRewardPromo() override;

    std::string code() const override { return CODE; }
    // Guests only.
    bool isConditionsFulfilled(const std::string& place) override;
    void show(bool fromPopupManager = false) override;
    // Queues the window, as the scheduler's show does.
    void showAsPopup() { showPromo(); }

    void onClaimClicked();
    bool isClaimListening() const { return static_cast<bool>(changed_); }
    int totalCredits() const { return totalCredits_; }
    int totalBoosters() const { return totalBoosters_; }

    // The server's answer: true shows the award, a failed request (an error, the closed gate's
    // empty object) shows nothing, anything else is a refusal.
    static void onBonusAnswer(const rt::Value& answer, int credits, int boosters);

protected:
    void setUp() override;

private:
    void onNetworkChanged();
    void stopListening();

    int totalCredits_ = 0;
    int totalBoosters_ = 0;
    EventToken changed_;
};

class ConnectToFacebookPromo : public EmptyPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::ConnectToFacebookPromo";
    static constexpr const char* CODE = "connect_to_facebook";

    template <class T = ConnectToFacebookPromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }
    explicit ConnectToFacebookPromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}
    ~ConnectToFacebookPromo() override;

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    // Opens the connect invitation and waits for the network to change.
    void showPromo() override;
    bool isListening() const { return static_cast<bool>(changed_); }

private:
    EventToken changed_;
};

class LikePromo : public EmptyPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::LikePromo";
    static constexpr const char* CODE = "like";
    static constexpr const char* HOST_CALL = "likeShow";

    template <class T = LikePromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }
    explicit LikePromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}

    std::string code() const override { return CODE; }
    // Not once liked, and not while the queue holds every popup back (the daily wheel).
    bool isConditionsFulfilled(const std::string& place) override;
    // Asks the host page for its like prompt.
    void showPromo() override;
    void showPromoPopup() { showPromo(); }
    void hide(bool fromPopupManager = false) override;
    // While the host page's prompt is up.
    bool isVisible() const override { return _visible; }
    // Records the like and completes the promotion.
    void completePromo();

private:
    bool _visible = false;
};

class CommunityPromo : public EmptyPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::CommunityPromo";
    static constexpr const char* CODE = "community";

    template <class T = CommunityPromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }
    explicit CommunityPromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}

    std::string code() const override { return CODE; }
    // Only the banner opens the page; the scheduler's show starts the timer alone.
    void onBannerClicked() override;
};

class GiftCenterPromo : public OffscreenPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::GiftCenterPromo";
    static constexpr const char* CODE = "gift_center";

    template <class T = GiftCenterPromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }
    explicit GiftCenterPromo(bool flag) : OffscreenPromo(flag, QUALIFIED_NAME) {}
    ~GiftCenterPromo() override;

    std::string code() const override { return CODE; }
    // Opens the gift center's send page; completed at the next mail update.
    void showPromo() override;
    bool isListening() const { return static_cast<bool>(updated_); }

private:
    EventToken updated_;
};

class ReceivedGiftPromo : public EmptyPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::ReceivedGiftPromo";
    static constexpr const char* CODE = "received_gift";

    template <class T = ReceivedGiftPromo>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }
    explicit ReceivedGiftPromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}

    std::string code() const override { return CODE; }
    // While gifts or requests wait in the mail box.
    bool isConditionsFulfilled(const std::string& place) override;
    // Opens the collecting page if they still wait; never completes.
    void showPromo() override;
};
