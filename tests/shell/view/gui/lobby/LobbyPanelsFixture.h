#pragma once
// The lobby's status bar and buttons panel on the headless engine: the lobby
// fixture (both scene roots, the demo content served), the three panel
// atlases of the demo content in the GPU texture store, the game data and its
// tokens, the game API on the same loopback server with the player's record
// and the bonus actions, the own player with an auth key, the server clock
// started at a fixed time, and every link of the panels recorded.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Framework.h"
#include "FrameworkGpu.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/transport/TransportLinks.h"
#include "engine/user/User.h"
#include "engine/utils/Time.h"
#include "framework/ApplicationDimensions.h"
#include "model/common/Settings.h"
#include "model/common/TimeBonusLinks.h"
#include "network/HourlyBonus.h"
#include "rt/core/StaticState.h"
#include "support/GameDataFixtures.h"
#include "support/Tap.h"
#include "testserver/BonusServer.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"
#include "view/gui/lobby/LobbyButtonsPanelSB.h"
#include "view/gui/lobby/LobbyContainer.h"
#include "view/gui/lobby/LobbyFixture.h"
#include "view/gui/lobby/LobbyPanelLinks.h"
#include "view/gui/lobby/StatusBarLobby.h"
#include "wiring/CoreWiring.h"

class LobbyPanelsFixture : public LobbyFixture {
protected:
    static constexpr double NOW = 1800000000;  // unix seconds when each test starts
    static constexpr const char* FIELD = "last1HourBonusTime";
    static constexpr const char* ACTION = "get_1hour_bonus";

    void SetUp() override {
        LobbyFixture::SetUp();
        engine->start();  // tweens, clips and count-ups run on its frames
        sound->loaded(SoundManager::COLLECTION_SOUNDS, {"bonus_collect", "slot_win"});
        for (const char* atlas : {"Lobby/StatusbarLobby", "Lobby/LobbyButtonsPanel", "Lobby/HourlyBonus"}) {
            std::string png = fileOf(std::string(atlas) + ".png"), xml = fileOf(std::string(atlas) + ".xml");
            ASSERT_FALSE(png.empty()) << atlas;
            FrameworkGpu::assetManager->addTextureAtlas(atlas, rt::Bytes(png.begin(), png.end()), xml);
        }
        rt::Value setup = gamedatafx::fixture("setup/getGameData.json");
        gamedatafx::useGameData(setup["gameData"]);
        Settings::GAME_TOKENS = setup["gameTokens"];
        Locale::init();

        CoreWiring::gameApi();
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        api = std::make_unique<testserver::GameApiServer>(server);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        Settings::setSetting("UDID", "device-1");
        Settings::setSetting("NETWORK", "fb");
        Settings::setSetting("GID", "g7");
        CoreWiring::framework();
        User& user = Framework::user();
        user.set("authKey", "key-1");
        user.set("externalID", "fb_77");
        user.set("firstName", "Ada");
        user.set("credits", 1000);
        user.set("payerStatus", "not_payer");
        for (const char* level : {"soundLevel", "musicLevel", "voiceLevel"}) user.set(level, 100);
        Time::timezoneOffsetMinutes = [] { return 0.0; };
        Time::updateTimes(rt::Value::object({{"stime", NOW}}));
        Time::initialize();
        player = std::make_unique<testserver::SpinResultServer>(*api);
        bonuses = std::make_unique<testserver::BonusServer>(*api, *player);
        bonuses->setNow(NOW);
        TimeBonusLinks::showMessage = [this](const std::string& text, const std::string& title, const std::string&) {
            bonusMessages.push_back(title + "/" + text);
        };

        auto& links = LobbyPanelLinks::get();
        links.showMessage = [this](const std::string& text, const std::string& title) {
            panelMessages.push_back(title + "/" + text);
        };
        links.showPromo = [this](const std::string& place) {
            promos.push_back("promo " + place);
            return offered.count(place) > 0;
        };
        links.showPromoPopup = [this](const std::string& id) { promos.push_back("popup " + id); };
        links.lifeTimePromoCanShow = [this] { return lifeTime; };
        links.isPromoCanShow = [this](const std::string& id, const std::string& place) {
            return rateUsAllowed && id == "rate_us" && place == "win_x10";
        };
        links.openGiftCenter = [this](const std::string& tab) { promos.push_back("gifts " + tab); };
        links.messageCounter = [this](const std::string& kind) { return kind == "gift" ? mailCount : -1; };
        links.messageList = [this] { return mail; };
        links.showToast = [this](const std::string& kind, const std::string& from, const std::string& text) {
            toasts.push_back(kind + " " + from + " " + text);
        };
        CoreWiring::engines();
        GameFacade::initialize();
    }
    void TearDown() override {
        rt::StaticState::resetAll();  // the tickers go while this runtime lives
        LobbyFixture::TearDown();
    }

    // A stage of w x h pixels scaled by its height, the framework's dimensions with it.
    void stage(int w, int h) {
        stageOf(w, h);
        engine->start();
        runtimeStage = std::make_shared<rt::RuntimeStage>(w, h);
        Framework::setStage(runtimeStage);
        Framework::dimensions().capture(runtimeStage.get()).rulesAny();
    }
    // Moves both clocks on by whole seconds.
    void seconds(int n) {
        run.advance(1000.0 * n);
        bonuses->setNow(Time::serverUnixTime());
    }
    void forSeconds(double s) { run.advance(1000 * s); }
    bool answered(const std::function<bool()>& done) { return pumpUntil(run, done); }
    size_t sent(const char* action) const { return api->calls("game", action).size(); }
    // The hourly bonus last collected s seconds ago as of the next tick of its timer, which follows.
    void collectedAgo(double s) {
        Framework::user().set(FIELD, rt::Value(Time::serverUnixTime() + 1 - s));
        bonuses->setLastTime(ACTION, Time::serverUnixTime() + 1 - s);
        seconds(1);
    }

    template <class T = rt::DisplayObject>
    std::shared_ptr<T> element(const UISpriteSB& owner, const std::string& path) {
        return std::dynamic_pointer_cast<T>(owner.getDialogElement(path));
    }
    std::string text(const UISpriteSB& owner, const std::string& path) {
        auto tf = element<rt::TextField>(owner, path);
        return tf ? tf->text() : "<none>";
    }
    bool visible(const UISpriteSB& owner, const std::string& path) {
        auto o = owner.getDialogElement(path);
        return o && o->visible();
    }
    // On the lobby's GPU layer, shown, as the lobby puts its bar and panel.
    static void onLobbyLayer(const rt::DisplayObjectPtr& o) {
        auto layer = LobbyContainer::getInstance();
        layer->dialogGpu->addChild(o);
        layer->show();
    }
    // A tap where the button stands on the screen.
    void press(const rt::DisplayObjectPtr& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(testsupport::tapOn(*engine, button)) << button->name() << " is not on the stage";
    }

    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SpinResultServer> player;
    std::unique_ptr<testserver::BonusServer> bonuses;
    std::vector<std::string> bonusMessages, panelMessages, promos, toasts;
    bool lifeTime = false;
    bool rateUsAllowed = false;
    std::set<std::string> offered;  // the places showPromo finds a promotion for
    int mailCount = 0;
    rt::Value mail = rt::Value::array({});
};
