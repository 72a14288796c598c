#pragma once
// The pack offers against the test server: the promotions' fixture with the
// demo content's "Promos" library registered, its fonts and the built-in
// tokens, a test catalogue of the offers' groups served as "depositData", and
// the store scripted (its question is answered by the test: a verdict of the
// store, a dismissal, or nothing yet).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FontAssets.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/events/FwEventType.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Json.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/TextField.h"
#include "support/DemoLibrary.h"
#include "support/PromoFixture.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "view/popups/promos/ExclusiveStarterPackPromo.h"
#include "view/popups/promos/FirstTimeBuyerSpecialPromo.h"
#include "view/popups/promos/RewardsCollectFirstBuyPromo.h"
#include "view/popups/promos/SpecialOffers.h"
#include "view/popups/promos/VipOffers.h"

class OfferFixture : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        // The offers join from their own files; these two take their names back from the stand-ins.
        PromoClasses::join("LifeTimePromo", &promoInstanceOf<LifeTimePromo>);
        PromoClasses::join("VipBecomePromo", &promoInstanceOf<VipBecomePromo>);
        dir.useAsStorageRoot();
        FontAssets::init();
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Settings::GAME_DESCRIBES_FOR_LOCALIZATION = BuiltinGameData::describes();
        Locale::init();
        // The promotions fixture made plain panels of some of these names: the defined classes start
        // again, the panels the offers do not replace come back.
        LibraryClass::reset();
        for (const char* name : {"Dialogs_dialog_CreditsForYou", "Dialogs_dialog_DailyBonus",
                                 "Dialogs_dialog_BlackList", "Promos_dialog_SalePromo"})
            artwork(name);
        auto lib = testsupport::registerDemoLibrary("Promos");
        ASSERT_TRUE(lib->ok()) << lib->error();
        library = lib;
        Framework::applicationIsReady = true;
        Framework::user().set("currencyCode", "USD");
        Settings::STANDALONE = true;  // the test payments' service, whose question the test answers
        BillingLinks& links = BillingLinks::get();
        links.updateBillingService = [] { BillingProcessor::updateBillingService(); };
        links.askYesNo = [this](const std::string&, const std::string&, const std::string&, const std::string&,
                                std::function<void()>, std::function<void()> no) {
            ++storeAsked;
            dismiss = std::move(no);
        };
        for (auto type : {FwEventType::BILLING_REQUEST_BUY_DONE, FwEventType::BILLING_REQUEST_BUY_FAILED,
                          FwEventType::BILLING_REQUEST_BUY_DISMISSED})
            EventDispatcherFW::addEventListener(type, [this, type](const FwEvent& e) {
                purchases.push_back(std::string(type.substr(type.find("::") + 2)) + " " +
                                    e.data["product"]["code"].toString() + " " + e.data["status"].toString());
            });
        engine->start();
    }
    void TearDown() override {
        Settings::STANDALONE = false;
        PromoFixture::TearDown();
    }

public:
    static rt::Value product(const std::string& code, const std::string& type, const std::string& group,
                             const std::string& tier, rt::Value data, std::initializer_list<rt::Member> extra = {}) {
        static int id = 1;
        static const std::map<std::string, double> prices = {{"t1", 0.99}, {"t2", 1.99}, {"t3", 4.99}, {"t4", 9.99}};
        rt::Value e = rt::Value::object({{"id", id++},
                                         {"code", code},
                                         {"type", type},
                                         {"group", group},
                                         {"tier", tier},
                                         {"price", prices.at(tier)},
                                         {"currency", "USD"},
                                         {"data", data},
                                         {"enabled", true}});
        for (const auto& m : extra) e.set(m.first, m.second);
        return e;
    }
    static rt::Value credits(double amount, double percents = 0) {
        return rt::Value::object({{"credits", rt::Value::object({{"amount", amount}, {"percents", percents}})}});
    }

protected:
    // Serves the catalogue and waits until the client has it.
    void catalogue(const std::vector<rt::Value>& entries) {
        rt::Value list = rt::Value::array();
        for (const auto& e : entries) list.push(e);
        rt::Value tiers = rt::Value::object();
        const std::pair<const char*, double> prices[] = {{"t1", 0.99}, {"t2", 1.99}, {"t3", 4.99}, {"t4", 9.99}};
        for (const auto& [t, usd] : prices) tiers.set(t, rt::Value::object({{"USD", usd}, {"EUR", usd}}));
        api->answer("game", "depositData",
                    rt::json::stringify(rt::Value::object(
                        {{"depositsList", list}, {"depositsSettings", rt::Value::object()}, {"tiers", tiers}})));
        DepositsList::init();
        ASSERT_TRUE(waitFor([] { return DepositsList::loaded(); }));
    }
    // The player's data came back from the server.
    static void userUpdated() { EventDispatcherFW::dispatchEventWith(FwEventType::USER_DATA_UPDATED); }
    // The store's verdict on the purchase it was asked for.
    static void storeSays(const char* reply) {
        if (auto service = BillingProcessor::billingService()) service->requestBuyHandler({rt::Value(reply)});
    }
    void storeDismissed() {
        ASSERT_TRUE(dismiss);
        auto no = std::move(dismiss);
        dismiss = nullptr;
        no();
    }

    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        const rt::Rect b = o->getBounds(SceneFixture::list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
        frames(1);
    }
    static std::string textOf(const rt::vector::DisplayObjectPtr& o) {
        auto t = std::dynamic_pointer_cast<rt::vector::TextField>(o);
        return t ? t->text() : "<no text field>";
    }
    static bool seen(const rt::vector::DisplayObjectPtr& o) {
        if (!o) return false;
        for (const rt::vector::DisplayObject* at = o.get(); at; at = at->parent())
            if (!at->visible()) return false;
        return true;
    }
    size_t completions() const { return sent("promoForUserCompleted"); }

    TempDir dir;
    rt::library::ArtworkLibraryPtr library;
    int storeAsked = 0;
    std::function<void()> dismiss;
    std::vector<std::string> purchases;
};
