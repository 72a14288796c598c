#pragma once
// The offers that send the player to the cashier instead of selling a pack:
// the double-pack offer (a double-value time after its show, for the product
// types its record lists), boosters for a player who has few left (or ask
// friends for them), and double credits with unlimited boosters.

#include <memory>
#include <string>

#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "engine/events/EventDispatcher.h"
#include "view/popups/promos/OfferPromo.h"

// Opens the cashier on a tab and names the purchase's entry point.
void openCashierForPromo(const std::string& tab);

class BuyDoublePackPromo : public DialogOf<BuyDoublePackPromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::BuyDoublePackPromo";
    static constexpr const char* CODE = "buy_double_pack";
    static constexpr const char* TAB = "boosters";

    explicit BuyDoublePackPromo(bool flag);
    ~BuyDoublePackPromo() override;
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void showPromo() override;

    // Whether the record's "types" lists the type and the group is none or the cashier's.
    bool isAvailableFor(const std::string& type, const std::string& group = "") const;
    // Whether a purchase of that product (or record with "type" and "group") gets the double value now.
    bool isActive(const Product& product);
    bool isActive(const rt::Value& record);
    // The double-value time is over: the cashier may show its tab again.
    void onPromoFinish();

    bool isStarted = false;
    bool startedBuying = false;
    bool isCompleted() const { return isCompleted_; }

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;

private:
    bool active(const std::string& type, const std::string& group);
    bool typesList(const std::string& type) const;
    // Seconds since the reported last show; none without a history entry.
    bool sinceLastShow(double& seconds) const;
    void goShop();
    void stopBuying();

    bool isCompleted_ = false;
    EventToken failedToken_, dismissedToken_;
};

class BuyBoostersPromo : public DialogOf<BuyBoostersPromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::BuyBoostersPromo";
    static constexpr const char* CODE = "buy_boosters";
    static constexpr const char* ASK_CODE = "ask_for_boosters";
    static constexpr int DEFAULT_LIMIT = 10;

    explicit BuyBoostersPromo(bool flag);
    ~BuyBoostersPromo() override;
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    // The record's "maxBoostersCount" as a whole number (0 when it is none), else 10.
    int boostersLimit() const;
    bool listening() const { return isCompleteListenerAdded() || static_cast<bool>(coinsToken_); }

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;

private:
    void buy();
    void ask();
    void stopListening();

    EventToken coinsToken_;
};

class DoubleCreditsAndUnlimitedBoostersPromo : public DialogOf<DoubleCreditsAndUnlimitedBoostersPromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::DoubleCreditsAndUnlimitedBoostersPromo";
    static constexpr const char* CODE = "double_credits_and_unlimited_boosters";

    explicit DoubleCreditsAndUnlimitedBoostersPromo(bool flag);
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string&) override { return true; }

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;
};
