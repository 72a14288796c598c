#pragma once
// The multi-pack, sale and booster offers against the test server: the pack
// offers' fixture with these offers joined in place of the test classes, a
// catalogue served with its settings (and served again on the catalogue's
// refresh), the demo content on the loopback server for the sale window's
// pictures, and the cashier's tabs as the offers open them.

#include <string>
#include <vector>

#include "ApplicationLinks.h"
#include "support/OfferFixture.h"
#include "support/SourceTree.h"
#include "view/popups/promos/BoosterOffers.h"
#include "view/popups/promos/MultiPackOffers.h"
#include "view/popups/promos/SaleOffers.h"

class SaleOfferFixture : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        // The real sale window over the promotions fixture's stand-in of that name.
        PromoClasses::join("SalePromo", &promoInstanceOf<SalePromo>);
        server.serveStatic("/content", testsupport::contentDir());
        ApplicationLinks::get().cashier.updateKassa = [this](const std::string& tab) { kassaTabs.push_back(tab); };
    }

    // Serves the catalogue with its settings; a later call waits for the client's next refresh.
    void serve(const std::vector<rt::Value>& entries, const rt::Value& settings = rt::Value::object()) {
        rt::Value list = rt::Value::array();
        for (const auto& e : entries) list.push(e);
        rt::Value tiers = rt::Value::object();
        const std::pair<const char*, double> prices[] = {
            {"t1", 0.99}, {"t2", 1.99}, {"t3", 4.99}, {"t4", 9.99}, {"t5", 2.49}};
        for (const auto& [t, usd] : prices) tiers.set(t, rt::Value::object({{"USD", usd}, {"EUR", usd}}));
        api->answer("game", "depositData",
                    rt::json::stringify(
                        rt::Value::object({{"depositsList", list}, {"depositsSettings", settings}, {"tiers", tiers}})));
        if (!DepositsList::loaded()) {
            DepositsList::init();
            ASSERT_TRUE(waitFor([] { return DepositsList::loaded(); }));
            return;
        }
        const size_t before = sent("depositData");
        seconds(11);
        ASSERT_TRUE(answered("depositData", before + 1));
    }
    std::string contentUrl(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(server.port()) + "/content/" + path;
    }
    static rt::vector::DisplayObjectPtr part(const UIContainer& popup, const std::string& name) {
        return OfferPromo::find(popup.MC.list, name);
    }
    static rt::vector::DisplayObjectPtr partOf(const UIContainer& popup, const std::string& clip,
                                               const std::string& name) {
        return OfferPromo::find(part(popup, clip), name);
    }
    void open(OfferPromo& promo) {
        dynamic_cast<IPromoPopup&>(promo).showPromoPopup();
        frames(30);
        ASSERT_TRUE(promo.isVisible());
    }
    static void bought(const std::string& code) {
        auto result = std::make_shared<PayResult>(DepositsList::getProductByCode(code));
        result->status = PayResult::STATUS_COMPLETED;
        BillingProcessor::requestBuyDone(result);
    }
    void relist(std::initializer_list<rt::Value> records) {
        const rt::Value promoList = list(records);
        if (!PromoManager::inited()) return start(promoList);
        promos->setPromos(promoList);
        const size_t before = sent("loadPromos");
        PromoManager::loadPromos();
        ASSERT_TRUE(answered("loadPromos", before + 1));
    }

    std::vector<std::string> kassaTabs;
};
