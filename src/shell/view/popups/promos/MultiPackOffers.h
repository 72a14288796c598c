#pragma once
// The offers of several packs side by side, each slot with its own Buy that
// goes straight to the store: the manual combo packs (slots by catalogue
// position), the boosters super packs and the hump-day sale (slots by the
// code's suffix). A completed purchase of the offer's own group completes
// it, also after the window was closed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/billing/DepositGroups.h"
#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "view/popups/promos/OfferPromo.h"

class MultiPackOffer : public OfferPromo {
public:
    MultiPackOffer(bool flag, std::string qualifiedName, std::string group, std::string type, std::string busyAction);

    // Fills the window from this show's catalogue and records the products by slot.
    void updatePacks();

    const std::string& currentPackId() const { return currentPackId_; }
    const std::map<std::string, ProductPtr>& packsProducts() const { return packsProducts_; }
    const std::vector<int>& buyedPacks() const { return buyedPacks_; }
    const std::string& group() const { return group_; }

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;
    // The class's own filling of the window.
    virtual void fillPacks(const ProductList& list) = 0;
    // The slot of a product whose code ends with the slot number.
    std::string slotBySuffix(const Product& p) const;
    // Grey pack and tag clips of a bought pack; its Buy takes no presses.
    void greyIfBought(const Product& p, const std::string& slot) const;
    ProductList currentList() const;

    std::vector<int> buyedPacks_;
    std::map<std::string, ProductPtr> packsProducts_;

private:
    void pressed(const std::string& packName);
    void buyCurrent();

    const std::string group_, type_, busyAction_;
    std::string currentPackId_;
};

class ManualComboPackPromo : public DialogOf<ManualComboPackPromo, MultiPackOffer> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::ManualComboPackPromo";
    static constexpr const char* CODE = "manual_combo_pack";

    explicit ManualComboPackPromo(bool flag);
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void setBuyedPacks(std::vector<int> ids) { buyedPacks_ = std::move(ids); }

protected:
    void fillPacks(const ProductList& list) override;
};

class BoostersSuperPackPromo : public DialogOf<BoostersSuperPackPromo, MultiPackOffer> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::BoostersSuperPackPromo";
    static constexpr const char* CODE = "boosters_super_pack";

    explicit BoostersSuperPackPromo(bool flag);
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;

protected:
    void fillPacks(const ProductList& list) override;
};

class HumpDaySalePromo : public DialogOf<HumpDaySalePromo, MultiPackOffer> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::HumpDaySalePromo";
    static constexpr const char* CODE = "hump_day_sale";

    explicit HumpDaySalePromo(bool flag);
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string&) override { return true; }
    // The old price minus the price, to the cent.
    static double saving(const Product& p);

protected:
    void fillPacks(const ProductList& list) override;
};
