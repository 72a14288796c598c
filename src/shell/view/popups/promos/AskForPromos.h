#pragma once
// The promotions that ask friends for help in one currency: coins, credits or
// boosters. Each window takes the friends picker's look in place of its own
// children, with its title, its picture and its send operation; its close
// button works from a second after the window has appeared. The scheduler
// shows the window as it is; a direct opening asks for the friends
// permission first and opens only when there is a friend to ask.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "view/popups/PopupTimer.h"
#include "view/popups/promos/PromoPopup.h"

class GiftRequestInviteDialog;
struct MessageSenderResponse;

class AskForPromo : public PromoPopup {
public:
    static constexpr double CLOSE_ARMING_MS = 1000;

    AskForPromo(bool flag, std::string qualifiedName);
    ~AskForPromo() override;

    bool isConditionsFulfilled(const std::string& place) override;
    void showPromo() override;
    void showPromoPopup() override;
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onShowFunction() override;
    void hide(bool fromPopupManager = false) override;

    // The help request of the promotion's kind to the receivers (emptied).
    void doSend(std::vector<std::string>& receivers);
    // The close button's handler: disarms it and hides.
    void hidePopup();
    bool closeArmed() const;

    // "coins", "credits" or "boosters".
    virtual std::string kind() const = 0;
    virtual std::string titleToken() const = 0;
    virtual std::string itemFrame() const = 0;
    virtual bool completesAfterSending() const = 0;

    std::shared_ptr<GiftRequestInviteDialog> picker() const { return picker_; }

protected:
    void afterConstruction() override;
    // Beyond the friends' preparation, on the scheduler's path.
    virtual bool ownCondition() { return true; }

private:
    void onFriendsPrepared();
    void onSent(const MessageSenderResponse& result);
    void handOver();
    void cancelArming();
    void stopWaitingForFriends();

    std::shared_ptr<GiftRequestInviteDialog> picker_;
    EventToken friendsToken_;
    PopupTimer armTimer_;
};

class AskForCoinsPromo : public DialogOf<AskForCoinsPromo, AskForPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::AskForCoinsPromo";
    static constexpr const char* CODE = "ask_for_coins";
    explicit AskForCoinsPromo(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}
    std::string code() const override { return CODE; }
    std::string kind() const override { return "coins"; }
    std::string titleToken() const override { return "txtAskForCredits"; }
    std::string itemFrame() const override { return "coins"; }
    bool completesAfterSending() const override { return false; }
};

class AskForCreditsPromo : public DialogOf<AskForCreditsPromo, AskForPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::AskForCreditsPromo";
    static constexpr const char* CODE = "ask_for_credits";
    explicit AskForCreditsPromo(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}
    std::string code() const override { return CODE; }
    std::string kind() const override { return "credits"; }
    std::string titleToken() const override { return "txtAskForCredits"; }
    // Its own picture, so the window never shows what another promotion left.
    std::string itemFrame() const override { return "credits"; }
    bool completesAfterSending() const override { return true; }
};

class AskForBoostersPromo : public DialogOf<AskForBoostersPromo, AskForPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::AskForBoostersPromo";
    static constexpr const char* CODE = "ask_for_boosters";
    static constexpr int MAX_BOOSTERS_DEFAULT = 10;
    explicit AskForBoostersPromo(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}
    std::string code() const override { return CODE; }
    std::string kind() const override { return "boosters"; }
    std::string titleToken() const override { return "txtAskForBoosters"; }
    std::string itemFrame() const override { return "boosters"; }
    bool completesAfterSending() const override { return true; }
    // "maxBoostersCount" of the record as an integer, else 10.
    int maxBoostersCount() const;

protected:
    bool ownCondition() override;
};
