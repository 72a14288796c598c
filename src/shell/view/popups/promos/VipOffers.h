#pragma once
// The life-time pack (VIP points and credits paid out later) with its
// countdown, which while it can show also sets the lobby status bar's credit
// buttons; the VIP pack for players of VIP status 1; the social network's own
// promotion pack, claimed through the network's promotion purchase.

#include <memory>
#include <string>

#include "engine/billing/Product.h"
#include "engine/display/DialogOf.h"
#include "view/popups/promos/OfferPromo.h"

class LifeTimePromo : public DialogOf<LifeTimePromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::LifeTimePromo";
    static constexpr const char* CODE = "life_time";
    static constexpr const char* PRODUCT = "life_time_pack";

    explicit LifeTimePromo(bool flag);
    ~LifeTimePromo() override;
    std::string code() const override { return CODE; }

    // The scheduler's bits but place and frequency hold, and the active window runs.
    bool canShow() const;
    // The countdown step: the status bar's buttons, the timer texts, the hide at the end.
    void updateTimer();
    const ProductPtr& product() const { return product_; }

protected:
    void afterConstruction() override;
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;

private:
    ProductPtr product_;
};

class VipBecomePromo : public DialogOf<VipBecomePromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::VipBecomePromo";
    static constexpr const char* CODE = "vip_become";
    static constexpr const char* PRODUCT = "vip_pack";
    static constexpr const char* VIP_DIALOG = "view.popups.common::VIPDialog";

    explicit VipBecomePromo(bool flag);
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    const ProductPtr& product() const { return product_; }

protected:
    void setUp() override;

private:
    ProductPtr product_;
};

class FacebookOwnPromo : public DialogOf<FacebookOwnPromo, OfferPromo> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::FacebookOwnPromo";
    static constexpr const char* CODE = "facebook_own";
    static constexpr const char* PRODUCT = "promo_pack";

    explicit FacebookOwnPromo(bool flag);
    std::string code() const override { return CODE; }
    bool isConditionsFulfilled(const std::string& place) override;
    const ProductPtr& specialProduct() const { return specialProduct_; }
    void claim();
    void onSelectDontShowAgain();

protected:
    void setUp() override;
    void onPurchaseDone(const ProductPtr& bought) override;

private:
    ProductPtr specialProduct_;
};
