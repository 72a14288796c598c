/*
 * Runs the settings panel against a local game server and checks which buttons it builds for a
 * platform and place, and what a tap does to the user's levels, the server and the other dialogs.
 * A test sets platform, state and settings first and then opens the panel, which builds its
 * buttons from them. Taps travel through the engine's input, and the settings server keeps a
 * record of the saves that tests wait on. The user, the settings and the platform data are shared
 * state, so TearDown clears them before the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameApi.h"
#include "GameFacade.h"
#include "ProductVariants.h"
#include "SocialNetwork.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "controller/messages/MessageCenter.h"
#include "engine/debug/Debug.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/HttpChecker.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/CapabilitiesFW.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "rt/core/Json.h"
#include "rt/platform/Capabilities.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Stage.h"
#include "support/NetWait.h"
#include "support/ReferenceImage.h"
#include "support/SystemDialogFixture.h"
#include "testserver/GameApiServer.h"
#include "testserver/SettingsServer.h"
#include "testserver/TestServer.h"
#include "view/gui/common/GamePreloader.h"
#include "view/popups/system/ChooseLanguageDialog.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/PanelSettings.h"
#include "wiring/CoreWiring.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

// The support dialog's place in the queue, with a plain panel for its look.
class SupportStandIn : public PopupDisplayList {
public:
    // The panel's support button is expected to open whatever is registered under this name.
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::SupportDialog";
    explicit SupportStandIn(bool flag) : PopupDisplayList(flag, QUALIFIED_NAME) {}
};

// A set with the buttons no platform list holds, as a subclass may have.
class PanelWithEveryButton : public PanelSettings {
public:
    // A name of its own, so that it can be registered beside the plain panel from SetUp.
    static constexpr const char* QUALIFIED_NAME = "view.popups.test::PanelSettings";
    explicit PanelWithEveryButton(bool flag) : PanelSettings(flag, QUALIFIED_NAME) {}
    // Replaces the whole list, so these four buttons exist whatever platform or place a test has
    // set.
    std::vector<std::string> createListButtons() override {
        return {"btnVoice", "btnAssistant", "btnQuality", "btnFullscreen"};
    }
};

class SettingsPanelTest : public SystemDialogFixture {
protected:
    void SetUp() override {
        SystemDialogFixture::SetUp();
        engine->start();
        SystemDialogsWiring::message();
        SystemDialogsWiring::gamePreloader();
        ProductVariants::install(Message::QUALIFIED_NAME);
        CoreWiring::social();
        ASSERT_TRUE(server.start());
        CoreWiring::gameApi();
        TransportLinks::authKey = [] { return Framework::user().authKey(); };
        api = std::make_unique<testserver::GameApiServer>(server);
        settingsServer = std::make_unique<testserver::SettingsServer>(*api);
        Settings::setSetting("SERVER_FOR_INITIAL_DATA", api->baseUrl());
        // Two languages, because with a single one the panel leaves out the language button.
        Settings::setSetting("ALLOWED_LANGUAGES", "en,fr");
        User& user = Framework::user();
        user.set("authKey", "key-1");
        // All three levels start as on; tests that need another start change them before they open
        // the panel.
        for (const char* level : {"soundLevel", "musicLevel", "voiceLevel"}) user.set(level, 100);
        CoreWiring::engines();
        GameFacade::initialize();
        panel = registered<PanelSettings>();
    }
    void TearDown() override {
        // The tests write these two strings directly. Left in place, they would give the next test
        // this one's platform.
        rt::Capabilities::info().manufacturer.clear();
        rt::Capabilities::info().os.clear();
        rt::StaticState::resetAll();
        server.stop();
        SystemDialogFixture::TearDown();
    }
    void place(const char* state) { GameFacade::model()->setState(state); }
    void open(const std::shared_ptr<PanelSettings>& p) {
        PopupManager::showPopup(*p);
        settle();
        ASSERT_TRUE(p->isVisible());
    }
    // Null while the panel has no look, or when the look holds no mcContainer; names() then
    // returns an empty list.
    std::shared_ptr<rt::vector::Container> buttons(const PanelSettings& p) const {
        auto* look = dynamic_cast<rt::vector::Container*>(p.MC.list.get());
        return look ? std::dynamic_pointer_cast<rt::vector::Container>(look->getChildByName("mcContainer")) : nullptr;
    }
    // Follows the order of the children, so comparing with an expected set checks the order of the
    // buttons too.
    std::vector<std::string> names(const PanelSettings& p) const {
        std::vector<std::string> out;
        if (auto c = buttons(p))
            for (const auto& b : c->children()) out.push_back(b->name());
        return out;
    }
    // Gives -1 for null or for an object that isn't a movie clip, so a wrong part fails the
    // comparison instead of being dereferenced. For the toggles, frame 1 stands for on and 3 for
    // off.
    static int frameOf(const rt::vector::DisplayObjectPtr& o) {
        auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get());
        return clip ? clip->currentFrame() : -1;
    }
    // Accepts null and returns null, so lookups can be nested; the ASSERT in tap() then reports a
    // missing part.
    static rt::vector::DisplayObjectPtr child(const rt::vector::DisplayObjectPtr& o, const char* name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    // Leaves settle() to the caller: a toggle's level and frame can be read straight after the
    // tap, while opening or closing a dialog has to settle first.
    void tap(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(seen(o));
        const rt::Rect b = o->getBounds(list.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        engine->input().mouseUp(x, y);
    }
    bool answered(const std::function<bool()>& done) { return pumpUntil(run, done); }
    // The levels of each "changeSoundLevel", as sounds/music/voice.
    std::vector<std::string> saves() const {
        std::vector<std::string> out;
        for (const auto& text : settingsServer->soundLevels()) {
            rt::Value v = rt::json::parse(text).value;
            out.push_back(v["sounds"].toString() + "/" + v["music"].toString() + "/" + v["voice"].toString());
        }
        return out;
    }

    testserver::TestServer server;
    std::unique_ptr<testserver::GameApiServer> api;
    std::unique_ptr<testserver::SettingsServer> settingsServer;
    std::shared_ptr<PanelSettings> panel;
};

TEST_F(SettingsPanelTest, TheSetAndItsGridFollowThePlatformAndThePlace) {
    struct Case {
        const char* what;
        // Goes into Settings::MOBILE, which is true in the desktop row as well; manufacturer and
        // os tell the desktop apart from the phones.
        bool mobile;
        const char* manufacturer;
        const char* os;
        const char* state;
        const char* allowed;
        const char* community;
        std::vector<std::string> set;
        // Where a button stands in the container.
        const char* probe;
        double x, y;
    };
    // The first row holds four buttons in steps of 150 from x 26, so the third stands at 326 and
    // the fourth at 476. The others go to y 110, moved right by 152 divided by the number left
    // over, with 25 more when two are left: 152 for one, 101 for two, about 50.67 for three.
    const double third = 152.0 / 3;
    // btnGameCenter counts among the buttons left over although it stands apart at 360, 227. The
    // Android machine has six buttons, so two are left over and btnRateUs stands at 26 + 76 + 25 =
    // 127. On the web, btnCommunity is second in that row and stands 150 further right, at 277.
    const Case cases[] = {
        {"android lobby, one language",
         true,
         "Android",
         "Linux",
         GameState::LOBBY,
         "en",
         "",
         {"btnVoice", "btnMusic", "btnSound", "btnFacebookConnect", "btnSupport", "btnRateUs", "btnGameCenter"},
         "btnSupport",
         26 + third,
         110},
        {"android lobby, the leaderboard",
         true,
         "Android",
         "Linux",
         GameState::LOBBY,
         "en",
         "",
         {"btnVoice", "btnMusic", "btnSound", "btnFacebookConnect", "btnSupport", "btnRateUs", "btnGameCenter"},
         "btnGameCenter",
         360,
         227},
        {"android machine",
         true,
         "Android",
         "Linux",
         GameState::GAME,
         "en,fr",
         "",
         {"btnVoice", "btnMusic", "btnSound", "btnSupport", "btnRateUs", "btnGameCenter"},
         "btnRateUs",
         26 + 76 + 25,
         110},
        {"iOS lobby",
         true,
         "Apple",
         "iPhone OS 17",
         GameState::LOBBY,
         "en,fr",
         "",
         {"btnVoice", "btnMusic", "btnSound", "btnFacebookConnect", "btnLanguage", "btnSupport", "btnRateUs"},
         "btnLanguage",
         26 + third,
         110},
        {"iOS machine",
         true,
         "Apple",
         "iPhone OS 17",
         GameState::GAME,
         "en,fr",
         "",
         {"btnVoice", "btnMusic", "btnSound", "btnSupport", "btnRateUs"},
         "btnRateUs",
         26 + 152,
         110},
        {"desktop machine",
         true,
         "",
         "Windows 10",
         GameState::GAME,
         "en,fr",
         "",
         {"btnVoice", "btnMusic", "btnSound", "btnSupport", "btnRateUs", "btnMobile"},
         "btnSound",
         26 + 300,
         0},
        {"web in a machine",
         false,
         "",
         "",
         GameState::GAME,
         "en,fr",
         "https://example.org/fans",
         {"btnVoice", "btnMusic", "btnSound", "btnLanguage", "btnSupport", "btnCommunity"},
         "btnCommunity",
         26 + 150 + 76 + 25,
         110},
        {"web, one language and no community",
         false,
         "",
         "",
         GameState::LOBBY,
         "en",
         "",
         {"btnVoice", "btnMusic", "btnSound", "btnSupport"},
         "btnSupport",
         26 + 450,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::MOBILE = c.mobile;
        rt::Capabilities::info().manufacturer = c.manufacturer;
        rt::Capabilities::info().os = c.os;
        place(c.state);
        Settings::setSetting("ALLOWED_LANGUAGES", c.allowed);
        Settings::setSetting("COMMUNITY", c.community);
        // The same panel is opened again for every row, so its buttons have to be made anew from
        // the values just set, with none left from the row before.
        open(panel);
        EXPECT_EQ(names(*panel), c.set);
        auto b = buttons(*panel)->getChildByName(c.probe);
        ASSERT_TRUE(b);
        EXPECT_NEAR(b->x(), c.x, 1e-9);
        EXPECT_NEAR(b->y(), c.y, 1e-9);
        // Closes the panel through its own button, which also lets the next row start from a
        // hidden one.
        tap(child(panel->MC.list, "btnResume"));
        settle();
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(SettingsPanelTest, EachToggleFlipsItsLevelAndFrameAndSavesOnce) {
    User& user = Framework::user();
    user.set("voiceLevel", 50);  // from the server: counts as on
    user.set("soundLevel", 0);
    open(panel);
    EXPECT_EQ(frameOf(panel->btnVoice), 1);
    EXPECT_EQ(frameOf(panel->btnMusic), 1);
    EXPECT_EQ(frameOf(panel->btnSound), 3);
    struct Step {
        // Points to the panel's own member instead of copying it, so each step uses the object the
        // panel holds at that moment.
        rt::vector::DisplayObjectPtr* button;
        const char* field;
        int level, frame;
    };
    const Step steps[] = {{&panel->btnVoice, "voiceLevel", 0, 3},
                          {&panel->btnVoice, "voiceLevel", 100, 1},
                          {&panel->btnMusic, "musicLevel", 0, 3},
                          {&panel->btnSound, "soundLevel", 100, 1}};
    size_t n = 0;
    for (const auto& s : steps) {
        tap(*s.button);
        ++n;
        EXPECT_EQ(user.get(s.field).toNumber(), s.level) << s.field;
        EXPECT_EQ(frameOf(*s.button), s.frame) << s.field;
        // Waits for this step's save before the next tap, which keeps the records in order and
        // shows that one tap sends one save.
        ASSERT_TRUE(answered([&] { return settingsServer->soundLevels().size() == n; }));
    }
    // Traced from sounds 0, music 100 and voice 50: voice goes off to 0, then on to 100 and not
    // back to 50, then music goes off and sounds go on. Each save carries all three levels, not
    // just the changed one.
    EXPECT_EQ(saves(), (std::vector<std::string>{"0/100/0", "0/100/100", "0/0/100", "100/0/100"}));
}

TEST_F(SettingsPanelTest, AllSoundsOffAndOnSaveOnceEachAndMoveTheToggles) {
    open(panel);
    panel->allSoundsOff();
    for (const auto& b : {panel->btnVoice, panel->btnMusic, panel->btnSound}) EXPECT_EQ(frameOf(b), 3);
    // One save carries the three changes together; three separate ones would miss this count.
    ASSERT_TRUE(answered([&] { return settingsServer->soundLevels().size() == 1; }));
    panel->hide();
    settle();
    panel->allSoundsOn();  // without a look: the levels and the save only
    ASSERT_TRUE(answered([&] { return settingsServer->soundLevels().size() == 2; }));
    EXPECT_EQ(saves(), (std::vector<std::string>{"0/0/0", "100/100/100"}));
    for (const char* level : {"soundLevel", "musicLevel", "voiceLevel"})
        EXPECT_EQ(Framework::user().get(level).toNumber(), 100);
}

TEST_F(SettingsPanelTest, SupportOfflineShowsOnlyTheMessageOnlineItOpensTheSupportDialog) {
    Settings::OFFLINE_BEHAVIOR = true;
    // With the offline behaviour on and the checker reset, the tap below is handled as offline.
    HttpChecker::reset();
    artwork("Dialogs_dialog_SupportDialog");
    auto support = registered<SupportStandIn>();
    open(panel);
    tap(panel->btnSupport);
    settle();
    EXPECT_TRUE(Message::getInstance()->isVisible());
    EXPECT_FALSE(support->isVisible());
    Message::getInstance()->hide();
    settle();
    Settings::OFFLINE_BEHAVIOR = false;
    ASSERT_TRUE(panel->callHandler("clickSupport"));  // by name, as the status-bar menu's rows call it
    settle();
    EXPECT_TRUE(support->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(queueShort(), (std::vector<std::string>{"SupportDialog", "PanelSettings"})) << "the panel waits";
    // A name without a handler is reported as false.
    EXPECT_FALSE(panel->callHandler("clickNothing"));
}

TEST_F(SettingsPanelTest, TheSupportBadgeCountsUnreadMessages) {
    MessageCenter::init();
    open(panel);
    auto counter = child(panel->btnSupport, "mcContainerCounter");
    ASSERT_TRUE(counter);
    // The counter exists from the start but stays hidden while there is nothing to count.
    EXPECT_FALSE(counter->visible());
    // The id, the read mark and the time are texts in these records, not numbers.
    auto record = [](int id, const char* type, int readed) {
        return rt::Value::object({{"id", std::to_string(id)},
                                  {"code", type},
                                  {"type", type},
                                  {"from", "11|fb"},
                                  {"actions", rt::Value::object({})},
                                  {"readed", std::to_string(readed)},
                                  {"added", "1798700000"}});
    };
    // Merged while the panel is open, so the badge has to follow without a new show. Record 3 is
    // already read and record 4 is a gift, which leaves 1 and 2 and a count of "2".
    MessageCenter::merge(rt::Value::array(
        {record(1, "message", 0), record(2, "message", 0), record(3, "message", 1), record(4, "gift", 0)}));
    EXPECT_TRUE(counter->visible());
    EXPECT_EQ(textOf(child(counter, "txtCounter")), "2");
}

TEST_F(SettingsPanelTest, DisconnectHidesThePanelAndTheInvitationFollowsTheLogout) {
    Settings::MOBILE = true;
    // An Android lobby is one of the places where the set holds the Facebook button.
    rt::Capabilities::info().manufacturer = "Android";
    place(GameState::LOBBY);
    int logOuts = 0, invitations = 0;
    // Counts the request and doesn't run the function it is handed, so the logout stays open until
    // the test announces it below.
    ServerUiLinks::get().forceLogOut = [&](std::function<void()>) { ++logOuts; };
    SocialNetwork::addEventListener(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
                                    [&](const FwEvent&) { ++invitations; });
    Settings::setSetting("NETWORK", "fb");
    Framework::user().set("isSocialNetworkConnected", true);
    ASSERT_FALSE(SocialNetwork::isGuest());
    open(panel);
    EXPECT_EQ(textOf(child(panel->btnConnectFacebook, "btnTxt")), "LOG OUT");
    tap(child(panel->btnConnectFacebook, "btnConnect"));
    settle();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(logOuts, 1);
    EXPECT_NE(Debug::getAllLog().find("PanelSettings::clickFacebook"), std::string::npos);
    // The invitation must wait for the logout itself; asking for it isn't enough.
    EXPECT_EQ(invitations, 0);
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::LOGGED_OUT);
    // The second announcement checks that the panel waits for one logout and doesn't invite again
    // on a later one.
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::LOGGED_OUT);
    EXPECT_EQ(invitations, 1);
}

TEST_F(SettingsPanelTest, TheAssistantFollowsTheReplyAndTheQualityCycles) {
    auto every = registered<PanelWithEveryButton>();
    Framework::user().set("assistantEnabled", false);
    Framework::stage()->quality = "HIGH";
    open(every);
    EXPECT_EQ(frameOf(every->btnAssistant), 3);
    tap(every->btnAssistant);
    // The user's flag is set from the server's reply and not by the tap, so the loop has to run
    // until it changes.
    ASSERT_TRUE(answered([&] { return Framework::user().get("assistantEnabled").toBool(); }));
    EXPECT_EQ(frameOf(every->btnAssistant), 1);
    // From here on the replies carry no state.
    settingsServer->withoutState(true);
    tap(every->btnAssistant);
    ASSERT_TRUE(answered([&] { return settingsServer->assistantStates().size() == 2; }));
    // The recorded request shows that the server was asked, not that its reply has arrived. These
    // ten steps give the reply time to come in before the test checks that nothing changed.
    for (int i = 0; i < 10; ++i) run.advance(16);
    EXPECT_TRUE(Framework::user().get("assistantEnabled").toBool()) << "a reply without state changes nothing";
    EXPECT_EQ(frameOf(every->btnAssistant), 1);
    // Each tap asks for the opposite of the current state: "1" while the assistant was off, then
    // "0" while it was on.
    EXPECT_EQ(settingsServer->assistantStates(), (std::vector<std::string>{"1", "0"}));

    auto label = child(every->btnQuality, "settings_quality_text");
    EXPECT_EQ(textOf(label), "High");
    // Three taps run the whole cycle, from High through Medium and Low back to High.
    for (const char* expected : {"Medium", "Low", "High"}) {
        tap(every->btnQuality);
        EXPECT_EQ(textOf(label), expected);
    }
    // The panel writes the quality in lower case, although it also understood the "HIGH" that the
    // stage started with.
    EXPECT_EQ(Framework::stage()->quality, "high");
}

TEST_F(SettingsPanelTest, TheLanguageButtonOpensTheChooserAndHidesThePanel) {
    // The chooser's variant is installed before the dialog is registered and created.
    ProductVariants::install(ChooseLanguageDialog::QUALIFIED_NAME);
    auto chooser = registered<ChooseLanguageDialog>();
    // On the web, the two languages from SetUp are enough for the button to appear.
    Settings::MOBILE = false;
    open(panel);
    tap(panel->btnLanguage);
    settle();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(chooser->isVisible());
}

TEST_F(SettingsPanelTest, ThePanelOnScreen) {
    Settings::MOBILE = true;
    rt::Capabilities::info().manufacturer = "Android";
    Settings::setSetting("ALLOWED_LANGUAGES", "en");
    // One toggle is off, so the pictures show both toggle looks.
    Framework::user().set("musicLevel", 0);
    place(GameState::LOBBY);
    open(panel);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "settings_panel_lobby"));
    // Hidden before the place changes, because the set of buttons is made when the panel opens.
    panel->hide();
    settle();
    place(GameState::GAME);
    open(panel);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "settings_panel_machine"));
}

}  // namespace
