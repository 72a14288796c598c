#pragma once
// The single-pack special offers: one pack of its own catalogue group (for
// all players, for non-buyers, the manual combo pack), the five credit
// packs for buyers, and the 30-day product bought through the cashier's
// purchase controller. A completed purchase of the offer's own group (the
// 30-day offer: its product) completes it, also when bought elsewhere later.

#include <memory>
#include <string>

#include "engine/billing/DepositGroups.h"
#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "view/popups/promos/OfferPromo.h"

// The offers of one pack of their group, bought directly.
class PackOffer : public OfferPromo {
public:
    PackOffer(bool flag, std::string qualifiedName, std::string symbol, std::string group, std::string type,
              std::string busyAction);

    bool isConditionsFulfilled(const std::string& place) override;
    const ProductPtr& specialProduct() const { return specialProduct_; }
    // The catalogue list the offer sells from.
    ProductList currentList() const;

protected:
    void onPurchaseDone(const ProductPtr& bought) override;
    // Whether the player played more rounds today than the custom minimum (or the default).
    bool playedEnough(int defaultMinimum) const;
    // The own condition after the list was found not empty.
    virtual bool ownCondition() { return true; }
    void buy();

    ProductPtr specialProduct_;
    const std::string group_, type_, busyAction_;
};

class SpecialForAllPromo : public DialogOf<SpecialForAllPromo, PackOffer> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::SpecialForAllPromo";
    static constexpr const char* CODE = "special_for_all";

    explicit SpecialForAllPromo(bool flag);
    ~SpecialForAllPromo() override;
    std::string code() const override { return CODE; }
    // The countdown step of each tick of the record.
    void updateTimer();

protected:
    bool ownCondition() override { return playedEnough(0); }
    void setUp() override;
};

class SpecialForNonBuyersPromo : public DialogOf<SpecialForNonBuyersPromo, PackOffer> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::SpecialForNonBuyersPromo";
    static constexpr const char* CODE = "special_for_non_buyers";

    explicit SpecialForNonBuyersPromo(bool flag);
    std::string code() const override { return CODE; }

protected:
    bool ownCondition() override { return playedEnough(-1); }
    void setUp() override;
};

class ManualComboPackSimplePromo : public DialogOf<ManualComboPackSimplePromo, PackOffer> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::ManualComboPackSimplePromo";
    static constexpr const char* CODE = "manual_combo_pack_simple";

    explicit ManualComboPackSimplePromo(bool flag);
    std::string code() const override { return CODE; }

protected:
    void setUp() override;
};

class SpecialForBuyers2Promo : public DialogOf<SpecialForBuyers2Promo, PackOffer> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::SpecialForBuyers2Promo";
    static constexpr const char* CODE = "special_for_buyers_2";
    static constexpr int ITEMS = 5;

    explicit SpecialForBuyers2Promo(bool flag);
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    // A press on item n (1 to 5).
    void onClickItem(int n);

protected:
    void setUp() override;
};

class SpecialOffer30DaysPromo : public DialogOf<SpecialOffer30DaysPromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::SpecialOffer30DaysPromo";
    static constexpr const char* CODE = "special_offer_30_days";
    static constexpr const char* PRODUCT = "special_offer_30_days";

    explicit SpecialOffer30DaysPromo(bool flag);
    std::string code() const override { return CODE; }
    const ProductPtr& product() const { return product_; }

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;

private:
    ProductPtr product_;
};
