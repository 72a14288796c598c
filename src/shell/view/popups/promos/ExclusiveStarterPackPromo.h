#pragma once
// The starter pack: the catalogue's product "exclusive_starter_pack" with its
// credits and boosters, bought through the store; a completed purchase of
// that pack completes the promotion.

#include <memory>
#include <string>

#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "view/popups/promos/OfferPromo.h"

class ExclusiveStarterPackPromo : public DialogOf<ExclusiveStarterPackPromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::ExclusiveStarterPackPromo";
    static constexpr const char* CODE = "exclusive_starter_pack";
    static constexpr const char* SYMBOL = "Promos_dialog_ExclusiveStarterPackPromo";
    static constexpr const char* PRODUCT = "exclusive_starter_pack";
    static constexpr const char* BUSY_ACTION = "BUY_EXCLUSIVE_STARTER_PACK";

    explicit ExclusiveStarterPackPromo(bool flag);

    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    void updatePacks();
    const ProductPtr& packProduct() const { return packProduct_; }

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;

private:
    ProductPtr packProduct_;
};
