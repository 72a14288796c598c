#pragma once
// The promotions against the test server: the popups' scene (854 x 640), the
// game API with the promo actions on loopback, the own player with an auth
// key, the server clock started at a fixed time in a time zone two hours
// east of UTC on the virtual clock, the scheduler's seams installed and eight
// test promotion classes joined under codes whose placement rows exist: four
// with a window, four without.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameApi.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/mobile/Statistic.h"
#include "engine/promo/PromoLinks.h"
#include "engine/promo/PromoManager.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/FwUser.h"
#include "engine/utils/JsonUtil.h"
#include "engine/utils/Time.h"
#include "model/common/CommonVariables.h"
#include "model/promos/PromoData.h"
#include "support/NetWait.h"
#include "support/PopupFixture.h"
#include "support/ServicesLinks.h"
#include "testserver/GameApiServer.h"
#include "testserver/PromoServer.h"
#include "testserver/TestServer.h"
#include "view/popups/promos/EmptyPromo.h"
#include "view/popups/promos/PromoClasses.h"
#include "view/popups/promos/PromoPopup.h"
#include "wiring/PromotionsWiring.h"

namespace promofx {

constexpr const char* WINDOW_NAMES[] = {"view.popups.test::RateUsPromo", "view.popups.test::SalePromo",
                                        "view.popups.test::VipBecomePromo", "view.popups.test::LifeTimePromo"};
constexpr const char* WINDOW_CODES[] = {"rate_us", "sale", "vip_become", "life_time"};
constexpr const char* EMPTY_NAMES[] = {"view.popups.test::RemindPromo", "view.popups.test::GetEmailPromo",
                                       "view.popups.test::CommunityPromo", "view.popups.test::SpottersPromo"};
constexpr const char* EMPTY_CODES[] = {"remind", "get_email", "community", "spotters"};

// A promotion with a window; its own condition and its shows are noted.
template <int N>
class WindowPromo : public PromoPopup {
public:
    static constexpr const char* QUALIFIED_NAME = WINDOW_NAMES[N];
    explicit WindowPromo(bool flag) : PromoPopup(flag, QUALIFIED_NAME) {}
    std::string code() const override { return WINDOW_CODES[N]; }
    bool isConditionsFulfilled(const std::string& place) override {
        places.push_back(place);
        return own;
    }
    void showPromo() override {
        ++shows;
        PromoPopup::showPromo();
    }
    bool own = true;
    int shows = 0;
    std::vector<std::string> places;
};

// A promotion without a window.
template <int N>
class QuietPromo : public EmptyPromo {
public:
    static constexpr const char* QUALIFIED_NAME = EMPTY_NAMES[N];
    explicit QuietPromo(bool flag) : EmptyPromo(flag, QUALIFIED_NAME) {}
    std::string code() const override { return EMPTY_CODES[N]; }
    bool isConditionsFulfilled(const std::string&) override { return own; }
    void showPromo() override {
        ++shows;
        if (onShow) onShow();
        EmptyPromo::showPromo();
    }
    bool own = true;
    int shows = 0;
    std::function<void()> onShow;
};

template <class T>
std::shared_ptr<T> instance() {
    return UIContainer::getInstance<T>();
}

}  // namespace promofx

class PromoFixture : public PopupFixture {
protected:
    static constexpr double NOW = 1800000000;  // 2027-01-15 08:00:00 UTC, a Friday
    static constexpr const char* KEY = "key-1";

    void SetUp() override {
        PopupFixture::SetUp();
        testsupport::gameApiLinks();
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        ASSERT_TRUE(server.start());
        api = std::make_unique<testserver::GameApiServer>(server);
        promos = std::make_unique<testserver::PromoServer>(*api);
        promos->setNow(NOW);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "gst");
        Settings::setSetting("GID", "g7");
        Framework::user().set("authKey", KEY);
        Framework::user().set("externalID", "gst_77");
        Framework::user().set("level", 10);
        Framework::user().set("promosHistory", rt::Value::object());
        Time::timezoneOffsetMinutes = [] { return -120.0; };
        Time::updateTimes(rt::Value::object({{"stime", NOW}}));
        Time::initialize();
        PromotionsWiring::promoManager();
        using namespace promofx;
        join<WindowPromo<0>>();
        join<WindowPromo<1>>();
        join<WindowPromo<2>>();
        join<WindowPromo<3>>();
        join<QuietPromo<0>>();
        join<QuietPromo<1>>();
        join<QuietPromo<2>>();
        join<QuietPromo<3>>();
        for (const char* name : WINDOW_NAMES) artwork(std::string("Promos_dialog_") + shortName(name));
    }
    void TearDown() override {
        rt::StaticState::resetAll();  // timers and requests go while this runtime lives
        server.stop();
        PopupFixture::TearDown();
    }

    template <class T>
    static void join() {
        PromoClasses::join(shortName(T::QUALIFIED_NAME), [] { return promoInstanceOf<T>(); });
    }

public:
    // A record shown at the usual places, at priority 1 unless told.
    static rt::Value record(const std::string& code, std::initializer_list<rt::Member> extra = {}) {
        rt::Value r = rt::Value::object(
            {{"code", code}, {"priority", 1}, {"place_to_show", "login,lobby,out_of_credits,win_x10,"}});
        for (const auto& m : extra) r.set(m.first, m.second);
        return r;
    }
    static rt::Value list(std::initializer_list<rt::Value> records) {
        rt::Value out = rt::Value::object();
        for (const auto& r : records) out.set(r["code"].toString(), r);
        return out;
    }

protected:
    // The list at the start, and the one the server's reloads give.
    void start(const rt::Value& promoList) {
        promos->setPromos(promoList);
        CommonVariables::Promo = promoList;
        PromoManager::initPromos();
    }
    static void setHistory(const rt::Value& h) { Framework::user().set("promosHistory", h); }
    static rt::Value history() { return Framework::user().get("promosHistory"); }
    static rt::Value entry(double lastShowed, std::initializer_list<rt::Member> extra = {}) {
        rt::Value e = rt::Value::object({{"last_showed_date", lastShowed}, {"dontShowAgain", 0}});
        for (const auto& m : extra) e.set(m.first, m.second);
        return e;
    }

    // Moves both clocks on by whole seconds.
    void seconds(int n) {
        run.advance(1000.0 * n);
        promos->setNow(PromoData::now());
    }
    bool waitFor(const std::function<bool()>& done) { return pumpUntil(run, done); }
    size_t sent(const char* action) const { return api->calls("game", action).size(); }
    // Waits until the server has answered `count` requests of the action and the loop has taken them.
    bool answered(const char* action, size_t count) {
        bool ok = waitFor([&] { return sent(action) >= count && rt::HttpClient::current().pending() == 0; });
        pumpUntil(
            run, [] { return false; }, 20);
        return ok;
    }
    // The payloads (as text) of a bus event, as it is raised.
    static std::shared_ptr<std::vector<std::string>> recordBus(std::string_view type) {
        auto out = std::make_shared<std::vector<std::string>>();
        EventDispatcherFW::addEventListener(type, [out](const FwEvent& e) { out->push_back(e.data.toString()); });
        return out;
    }
    std::vector<std::string> statistics(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& row : Statistic::queue())
            if (row.method == method) out.push_back(JsonUtil::encode(row.param));
        return out;
    }

    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::PromoServer> promos;
};
