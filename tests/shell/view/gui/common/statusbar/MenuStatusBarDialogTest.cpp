/*
 * Exercises the lobby's drop-down menu from the outside: tests set the build, languages, game
 * state or user, open the menu through the popup queue, tap at stage or row coordinates, and check
 * the display tree, the queue and the recorded effects. Settings come before open(), since the
 * rows and captions are made when the menu opens; close() lets the next opening build them anew.
 * Effects are collected in the fixture: raised events, opened addresses, played sounds, and calls
 * to the loopback servers. Calls that cross a server are awaited by pumping, the rest by running a
 * number of frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FontAssets.h"
#include "GameFacade.h"
#include "ProductVariants.h"
#include "SocialNetwork.h"
#include "controller/game/slots/server/Broker.h"
#include "controller/messages/MessageCenter.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SocialLinks.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/transport/HttpChecker.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/library/ClassRegistry.h"
#include "rt/platform/UrlOpener.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "support/DemoLibrary.h"
#include "support/ReferenceImage.h"
#include "testserver/BrokerServer.h"
#include "view/gui/common/statusbar/MenuStatusBarDialog.h"
#include "view/gui/common/statusbar/MenuStatusBarDialogTouch169.h"
#include "view/gui/lobby/LobbyPanelsFixture.h"
#include "view/popups/system/BeSocial.h"
#include "view/popups/system/ChooseLanguageDialog.h"
#include "view/popups/system/Message.h"
#include "wiring/CoreWiring.h"
#include "wiring/LobbyWiring.h"
#include "wiring/SystemDialogsWiring.h"

namespace {

// The support dialog's place in the queue, with a plain panel for its look.
class SupportStandIn : public PopupDisplayList {
public:
    // The menu's support row asks the queue for this name, so the class registered under it is
    // what opens. queueShort() shows the part after the colons.
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::SupportDialog";
    explicit SupportStandIn(bool flag) : PopupDisplayList(flag, QUALIFIED_NAME) {}
};

// The profile popup's place in the queue, likewise.
class ProfileStandIn : public PopupDisplayList {
public:
    // Same scheme as above: the profile button leads to whatever is registered under this name.
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::Profile";
    explicit ProfileStandIn(bool flag) : PopupDisplayList(flag, QUALIFIED_NAME) {}
};

// The menu over the lobby's status bar on a 1138 x 640 screen: the demo
// content's "Popup" and "Messages" libraries, the game data (levels), the
// broker on loopback (the lobby's log-out) and the menu registered as the
// lobby registers it.
class MenuTest : public LobbyPanelsFixture {
protected:
    void SetUp() override {
        LobbyPanelsFixture::SetUp();
        Settings::setSetting("PNAME", "tandrimo");
        FontAssets::init();
        Settings::GAME_TOKENS = BuiltinGameData::gameTokens();
        Settings::GAME_DESCRIBES_FOR_LOCALIZATION = BuiltinGameData::describes();
        Locale::init();
        for (const char* name : {"Messages", "Popup"}) {
            auto lib = testsupport::registerDemoLibrary(name);
            // Failing here skips the test body, but TearDown still runs; its resets work on
            // pointers that were never filled.
            ASSERT_TRUE(lib->ok()) << name << ": " << lib->error();
            libraries.push_back(lib);
        }
        broker = std::make_unique<testserver::BrokerServer>(server, *api);
        broker->addBroker(1, "/broker1/");
        // The brokers are replaced in a deep copy, so the shared game data stays as it was for
        // others who read it. The copy must be in use before the broker's address is looked up
        // below.
        rt::Value data = gamedatafx::serverGameData().deepCopy();
        data.set("brokers", broker->brokersTable());
        gamedatafx::useGameData(data);
        SharedObjectManager::init("air.test.slots");
        CoreWiring::engines();
        GameFacade::initialize();
        // The number matches the broker added above; log-outs are later counted on this same
        // broker.
        Broker::updateGameServerUrl(1);
        LobbyWiring::scenes();
        LobbyWiring::chooser();
        SystemDialogsWiring::message();
        ProductVariants::install(Message::QUALIFIED_NAME);
        CoreWiring::social();
        SystemDialogsWiring::menuStatusBarDialog();
        Framework::applicationIsReady = true;
        Settings::MOBILE = true;
        Settings::setSetting("ALLOWED_LANGUAGES", "en");
        Settings::setSetting("COMMUNITY", "https://example.org/fans");
        Settings::setSetting("NETWORK", "gst");
        User& user = Framework::user();
        user.setLevel(2);
        // Puts the rating halfway between the level's limits, for example 150 for limits of 100
        // and 200, so that the experience bar starts at half. Without a row for the level the
        // rating is left alone.
        if (const LevelVO* row = LevelsModel::getInstance().row(2))
            user.setRating((row->ratingLowerLimit() + row->ratingUpperLimit()) / 2.0);
        // The screen size is set before the bar is made, and the bar is laid out before the menu,
        // because the menu takes its scale from the bar.
        stage(1138, 640);
        bar = StatusBarLobby::getInstance();
        ASSERT_TRUE(bar->MC) << bar->layoutError();
        onLobbyLayer(bar);
        bar->onResizeStatusBar();
        // Registered under the base class's name while getInstance() yields the touch variant; the
        // queue therefore lists "MenuStatusBarDialog" although the instance carries another name.
        PopupManager::addPopup(MenuStatusBarDialog::QUALIFIED_NAME,
                               [] { return UIContainer::Ptr(MenuStatusBarDialog::getInstance()); });
        menu = MenuStatusBarDialog::getInstance();
        // Records the address instead of starting a browser, and returns true to report success.
        rt::UrlOpener::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Both events go into one list, so a test can check their order and not just their
        // presence.
        for (auto name : {ApplicationEventType::LOBBY_REQUESTED, ApplicationEventType::MENU_HIDDEN})
            Framework::addEventListener(name, [this, name](const FwEvent&) { raised.push_back(std::string(name)); });
        SocialNetwork::addEventListener(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
                                        [this](const FwEvent&) { raised.push_back("upgrade"); });
    }
    // The fixture's own references to menu and bar are dropped before the base class takes down
    // what they stand on.
    void TearDown() override {
        menu.reset();
        bar.reset();
        LobbyPanelsFixture::TearDown();
    }

    void place(const char* state) { GameFacade::model()->setState(state); }
    // The 30 frames let the queue show the menu and its opening run. A failed ASSERT returns from
    // this helper, not from the calling test.
    void open() {
        // As the lobby bar's menu button asks for it.
        PopupManager::showPopup(StatusBarLobby::MENU_DIALOG);
        frames(30);
        ASSERT_TRUE(menu->isVisible());
        ASSERT_TRUE(menu->container);
    }
    // Hiding raises MENU_HIDDEN, so a test that compares the event list after a close() has to
    // clear it first.
    void close() {
        menu->hide();
        frames(30);
    }
    // Follows a slash-separated path of child names down from the menu's list. "profile/txtView"
    // first finds "profile", then "txtView" inside it; a missing name or a step through something
    // that is no container ends in null.
    rt::vector::DisplayObjectPtr at(const char* path) const {
        rt::vector::DisplayObjectPtr o = menu->MC.list;
        std::string rest = path;
        while (o && !rest.empty()) {
            auto slash = rest.find('/');
            auto* c = dynamic_cast<rt::vector::Container*>(o.get());
            o = c ? c->getChildByName(rest.substr(0, slash)) : nullptr;
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        return o;
    }
    // Accepts null, since a dynamic_cast of a null pointer is null again; lookups can be chained
    // without checks between them.
    static rt::vector::DisplayObjectPtr child(const rt::vector::DisplayObjectPtr& o, const char* name) {
        auto* c = dynamic_cast<rt::vector::Container*>(o.get());
        return c ? c->getChildByName(name) : nullptr;
    }
    static std::string textOf(const rt::vector::DisplayObjectPtr& o) {
        auto t = std::dynamic_pointer_cast<rt::vector::TextField>(o);
        return t ? t->text() : "<no text field>";
    }
    // Returns -1 for anything that is not a movie clip, a value no expected frame uses.
    static int frameOf(const rt::vector::DisplayObjectPtr& o) {
        auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get());
        return clip ? clip->currentFrame() : -1;
    }
    // A person's tap on the vector stage: a press, a frame, a release.
    void tapStage(double x, double y) {
        engine->input().mouseMove(x, y);
        engine->input().mouseDown(x, y);
        // The frame between press and release lets the engine handle them as two separate steps.
        frames(1);
        engine->input().mouseUp(x, y);
        frames(1);
    }
    // A tap at a point of the rows' container.
    void tapRows(double x, double y) {
        ASSERT_TRUE(menu->container);
        // Converting from the container's own space keeps row coordinates valid wherever the menu
        // is placed and however it is scaled. Points outside the rows, such as y = -10, are
        // converted just the same.
        const rt::Point p = menu->container->localToGlobal(rt::Point(x, y));
        tapStage(p.x, p.y);
    }
    void tapOnObject(const rt::vector::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        // Taps the middle of the object's bounds. They are measured in the fixture's list and used
        // as stage coordinates, so that list has to share the stage's space.
        const rt::Rect b = o->getBounds(list.get());
        tapStage(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The middle height of row i of the rows' container.
    double rowY(int i) const { return (i + 0.5) * menu->rowHeight; }
    // Counts requests that reached the broker; right after a tap the number may still be the old
    // one, hence the pumping in tests that expect a log-out.
    size_t logOuts() const { return broker->requests(1, "logOut").size(); }
    // Searches the whole collected log, not just what was written since the last tap.
    bool logged(const std::string& line) const { return Debug::getAllLog().find(line) != std::string::npos; }

    std::vector<rt::library::ArtworkLibraryPtr> libraries;
    std::unique_ptr<testserver::BrokerServer> broker;
    std::shared_ptr<StatusBarLobby> bar;
    std::shared_ptr<MenuStatusBarDialog> menu;
    std::vector<std::string> opened, raised;
};

TEST_F(MenuTest, EitherClassGivesTheOneTouchMenuAndTheQueueKnowsItByTheMenusName) {
    // Both accessors must yield the same object, or the bar and the queue would each work on a
    // menu of their own.
    EXPECT_EQ(menu, MenuStatusBarDialogTouch169::getInstance());
    EXPECT_EQ(menu->INSTANCE_NAME, "MenuStatusBarDialogTouch169");
    open();
    EXPECT_EQ(queueShort(), (std::vector<std::string>{"MenuStatusBarDialog"}));
    EXPECT_EQ(menu->lookClassName(), MenuStatusBarDialogTouch169::SYMBOL);
    tapOnObject(at("btnResume"));
    frames(10);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(queue().empty()) << "the hide let the queue go on";
    EXPECT_EQ(raised, (std::vector<std::string>{"ApplicationEventType::MENU_HIDDEN"}));
    // The rows' container exists only while the menu is open, so tests fetch rows and buttons
    // again after reopening.
    EXPECT_FALSE(menu->container) << "torn down with its look";
}

TEST_F(MenuTest, TheRowsFollowTheLanguagesAndTheBuild) {
    struct Case {
        bool mobile;
        const char* languages;
        std::vector<std::string> rows;
    };
    // A second language inserts the language row before the connect row on a phone, or before the
    // full-screen row elsewhere. This moves the indices below it: connect is row 3 with "en" alone
    // and row 4 with "en,fr".
    const Case cases[] = {
        {true, "en", {"btnSoundsSettings", "btnSupport", "btnFunPage", "btnFacebookConnect"}},
        {true, "en,fr", {"btnSoundsSettings", "btnSupport", "btnFunPage", "btnLanguage", "btnFacebookConnect"}},
        {false, "en", {"btnSoundsSettings", "btnSupport", "btnFunPage", "btnFullscreen", "btnMobile"}},
        {false,
         "en,fr",
         {"btnSoundsSettings", "btnSupport", "btnFunPage", "btnLanguage", "btnFullscreen", "btnMobile"}},
    };
    Settings::setSetting("COMMUNITY", "");  // the fan page is listed all the same
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.languages) + (c.mobile ? " phone" : " web"));
        Settings::MOBILE = c.mobile;
        Settings::setSetting("ALLOWED_LANGUAGES", c.languages);
        open();
        EXPECT_EQ(menu->array, c.rows);
        std::vector<std::string> shown;
        // Walks the real children besides the array, so that the order and place of what is drawn
        // are checked too. The name is pushed first, which makes the index size() - 1: the third
        // row is expected at 85 * 2 = 170.
        for (const auto& row : menu->container->children()) {
            shown.push_back(row->name());
            EXPECT_DOUBLE_EQ(row->x(), 8);
            EXPECT_DOUBLE_EQ(row->y(), 85.0 * (shown.size() - 1)) << row->name();
        }
        EXPECT_EQ(shown, c.rows);
        close();
    }
}

// In every language the server allows, on a phone and elsewhere, each row's
// label and button word are written and fit their fields.
TEST_F(MenuTest, EveryRowsWordsFitTheirFieldsInEveryAllowedLanguage) {
    Settings::setSetting("ALLOWED_LANGUAGES", "en,fr,es,it,de,pt");
    for (const bool mobile : {true, false})
        for (const char* language : {"en", "fr", "es", "it", "de", "pt"}) {
            SCOPED_TRACE(std::string(language) + (mobile ? " phone" : " web"));
            Settings::MOBILE = mobile;
            // The language must be set before the opening, as the captions are written while the
            // rows are made.
            Settings::setSetting("LANGUAGE", language);
            open();
            for (const auto& row : menu->container->children())
                for (const char* name : {"txt", "btnTxt"}) {
                    auto t = std::dynamic_pointer_cast<rt::vector::TextField>(child(row, name));
                    // Not every row has both fields; one that is missing is skipped, while one
                    // that is present must hold text.
                    if (!t) continue;
                    EXPECT_FALSE(t->text().empty()) << row->name() << "/" << name;
                    // Compares the width of the written text with that of its field, which catches
                    // a translation too long for its button.
                    EXPECT_LE(t->textWidth(), t->width()) << row->name() << "/" << name << ": " << t->text();
                }
            close();
        }
}

TEST_F(MenuTest, TheLobbyAndPaytableRowsShowOnlyInAMachineWhereTheLobbyRowLeavesIt) {
    open();
    for (const char* name : {"btnLobby", "lobbyTxt", "paytableBtn", "paytableTxt"})
        EXPECT_FALSE(at(name)->visible()) << name;
    EXPECT_EQ(textOf(at("profile/txtView")), "PROFILE");
    EXPECT_EQ(textOf(at("profile/txtProfile")), "Ada");
    close();
    // The state is changed between two openings, because the visibility of these rows is decided
    // when the menu opens.
    place(GameState::GAME);
    open();
    for (const char* name : {"btnLobby", "lobbyTxt", "paytableBtn", "paytableTxt"})
        EXPECT_TRUE(at(name)->visible()) << name;
    EXPECT_EQ(textOf(at("lobbyTxt")), "LOBBY");
    EXPECT_EQ(textOf(at("paytableTxt")), "PAYTABLE");
    // The close() above has already raised MENU_HIDDEN; without clearing, the list below would
    // start with it.
    raised.clear();
    tapOnObject(at("btnLobby"));
    frames(10);
    // The request for the lobby comes before the hide, and this order is part of what is checked.
    EXPECT_EQ(raised,
              (std::vector<std::string>{"ApplicationEventType::LOBBY_REQUESTED", "ApplicationEventType::MENU_HIDDEN"}));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(logOuts(), 0u) << "leaving a machine is the chooser's, not a log-out";
}

TEST_F(MenuTest, InTheLobbyTheLobbyActionLogsOutToTheLobbyAndTheMenuStays) {
    open();
    // The action is called directly because the lobby button is invisible in this state and could
    // not be tapped.
    menu->clickLobby();
    // The log-out travels over loopback to the broker, so the test pumps until it has arrived
    // rather than counting frames.
    EXPECT_TRUE(pumpUntil(run, [&] { return logOuts() == 1; }));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(raised.empty());
}

TEST_F(MenuTest, TheListIsAsHighAsTheScreenLeavesUnlessTheTutorialRuns) {
    struct Case {
        bool tutorial;
        // The cases depend on their order: the menu sizes its list with the offset the preceding
        // opening left behind, then sets its own.
        int offsetY;  // as the opening before left it
    };
    // The first opening counts from an offset of 0, the later ones from the lobby's -19.
    for (const Case c : {Case{false, 0}, Case{false, -19}, Case{true, -19}}) {
        SCOPED_TRACE(std::string(c.tutorial ? "tutorial " : "play ") + std::to_string(c.offsetY));
        Framework::user().set("tutorialRunning", c.tutorial);
        open();
        auto area = at("mcContainer");
        const double full = area->height();
        // Guards the comparison: with artwork that had collapsed to a small height, the minimum
        // below would pick it and show little.
        ASSERT_GT(full, 300);
        // The space below the list's top plus offset and 5, but not more than the list itself. For
        // a top at y = 100 the first opening has 640 - 100 + 0 + 5 = 545 and the second 640 - 100
        // - 19 + 5 = 526. In the tutorial the full height stands.
        const double expected = c.tutorial ? full : std::min(640 - area->y() + c.offsetY + 5, full);
        EXPECT_DOUBLE_EQ(menu->listWithScrolling->mainMask->scrollRect()->height, expected);
        EXPECT_DOUBLE_EQ(menu->listWithScrolling->mainMask->scrollRect()->width, area->width() - 5);
        close();
    }
}

TEST_F(MenuTest, ThePlaceFollowsTheStateTheBuildAndTheScreensWidth) {
    struct Case {
        const char* state;
        bool mobile;
        int width;  // stage pixels at a height of 640 (scale factor 1)
        double offsetX, offsetY;
    };
    // The phone build sits one unit further left than the other in both states, and a machine
    // moves the menu further left and up than the lobby. Widths cover the design size, a wider and
    // a narrower screen.
    const Case cases[] = {
        {GameState::LOBBY, true, 1138, -5, -19}, {GameState::LOBBY, false, 1138, -4, -19},
        {GameState::GAME, true, 1138, -10, -23}, {GameState::GAME, false, 1138, -9, -23},
        {GameState::LOBBY, true, 1400, -5, -19}, {GameState::GAME, false, 1400, -9, -23},
        {GameState::LOBBY, true, 960, -5, -19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.width) + (c.mobile ? " phone" : " web"));
        Settings::MOBILE = c.mobile;
        place(c.state);
        stage(c.width, 640);
        onLobbyLayer(bar);
        // The bar is laid out again for the new size before the menu opens; otherwise the menu
        // would be measured against the scale of the previous case.
        bar->onResizeStatusBar();
        open();
        const double s = bar->MC->scaleX();  // the bar's layout root, in a machine too
        ASSERT_GT(s, 0);
        // Past the design width the menu moves by half the excess and by the scale factor (1 here).
        const double wider = c.width > 1138 ? (c.width - 1138) / 2.0 + 1 : 0;
        // The state's offset is scaled with the bar, the shift for width is not. At 1400 the shift
        // is (1400 - 1138) / 2 + 1 = 132; at 1138 and at 960 it is 0.
        EXPECT_DOUBLE_EQ(menu->MC.list->x(), -Scene::offsetX() + c.offsetX * s + wider);
        EXPECT_DOUBLE_EQ(menu->MC.list->y(), c.offsetY * s);
        EXPECT_DOUBLE_EQ(menu->MC.list->scaleX(), s);
        EXPECT_DOUBLE_EQ(menu->MC.list->scaleY(), s);
        EXPECT_EQ(menu->OFFSET_X, c.offsetX);
        close();
    }
}

TEST_F(MenuTest, TheRowRouterActsOnlyBetweenTheButtonEdgesOfAListedRow) {
    // Online behaviour is needed here, as the offline one answers the support row with a message
    // instead of the dialog.
    Settings::OFFLINE_BEHAVIOR = false;
    artwork("Dialogs_dialog_SupportDialog");
    PopupManager::addPopup<SupportStandIn>();
    auto support = UIContainer::getInstance<SupportStandIn>();
    struct Case {
        const char* what;
        double x, y;
        bool supportOpens;
    };
    // The edges themselves do not count: 212 and 368 do nothing, 213 and 367 act. Four rows are
    // listed, indices 0 to 3, so rowY(4) lies past the end. These heights are computed before the
    // first opening, so rowHeight must already be set.
    const Case cases[] = {
        {"the left edge", 212, rowY(1), false},
        {"the right edge", 368, rowY(1), false},
        {"left of the button", 100, rowY(1), false},
        {"above the first row", 300, -10, false},
        {"past the last row", 300, rowY(4), false},
        {"just inside the left edge", 213, rowY(1), true},
        {"just inside the right edge", 367, rowY(1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sound->loaded(SoundManager::COLLECTION_SOUNDS, {"click"});
        open();
        // Emptied after the opening, so that the count below holds nothing but the sound of the
        // tap.
        sound->played.clear();
        // Scrolled to the top, so that row 1 lies under the point the test computes for it.
        menu->listWithScrolling->setContainerPosition(0);
        tapRows(c.x, c.y);
        frames(30);
        EXPECT_EQ(support->isVisible(), c.supportOpens);
        EXPECT_EQ(std::count(sound->played.begin(), sound->played.end(), "sounds_sound:click"), c.supportOpens ? 1 : 0);
        if (c.supportOpens) {
            // The support dialog goes to the front of the queue and the menu stays behind it,
            // which is why hiding the dialog brings the menu back.
            EXPECT_EQ(queueShort(), (std::vector<std::string>{"SupportDialog", "MenuStatusBarDialog"}));
            support->hide();
            frames(30);
            EXPECT_TRUE(menu->isVisible()) << "the menu waited behind the support dialog";
        }
        close();
    }
}

TEST_F(MenuTest, EachHalfOfTheSoundRowTogglesItsLevelSavesAndTheBarFollows) {
    sound->loaded(SoundManager::COLLECTION_SOUNDS, {"click"});
    open();
    // The sound row is one row with two switches, told apart by x: 20 falls in the left half, for
    // effects, and half + 20 in the right, for music.
    const double half = at("mcContainer")->width() / 2;
    struct Step {
        double x;
        const char* field;
        int level, frame;
        bool barSoundOn;
    };
    // The voice stays on: the menu has no switch for it, and the bar's button
    // follows the two switches it has.
    Framework::user().set("voiceLevel", 100);
    // Frame 1 is the look of a switch that is on, frame 3 of one that is off. The bar's button
    // stays on while either switch is on: music off leaves it, effects off as well turns it off,
    // effects back on restores it with music still at 0.
    const Step steps[] = {
        {half + 20, "musicLevel", 0, 3, true}, {20, "soundLevel", 0, 3, false}, {20, "soundLevel", 100, 1, true}};
    auto settingsCalls = [this] { return api->calls("game", "changeSoundLevel").size(); };
    // Counted from here, so that saves made while the fixture was set up do not matter.
    size_t saves = settingsCalls();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.field + std::string(" ") + std::to_string(s.level));
        tapRows(s.x, rowY(0));
        EXPECT_EQ(Framework::user().get(s.field).toNumber(), s.level);
        auto button = std::string(s.field) == "soundLevel" ? menu->btnSound : menu->btnMusic;
        EXPECT_EQ(frameOf(button), s.frame);
        EXPECT_EQ(textOf(child(button, "txt")), std::string(s.field) == "soundLevel" ? "SOUND FX" : "MUSIC")
            << "the caption written again after the frame change";
        EXPECT_EQ(bar->getDialogElement("soundBtn")->visible(), s.barSoundOn);
        ++saves;
        // Waits for exactly one more save before the next tap; a tap that saved twice would pass
        // the expected number.
        ASSERT_TRUE(answered([&] { return settingsCalls() == saves; }));
    }
    const auto calls = api->calls("game", "changeSoundLevel");
    ASSERT_FALSE(calls.empty());
    // The last save carries the three levels together, as strings, including the voice that no
    // switch changed.
    EXPECT_EQ(calls.back().params.find("level")->second, R"({"sounds":"100","music":"0","voice":"100"})");
}

TEST_F(MenuTest, TheDownloadRowActsOnlyWhileItsButtonTakesInput) {
    // The download row is listed in the non-phone build, so this has to precede the opening.
    Settings::MOBILE = false;
    open();
    ASSERT_EQ(menu->array.back(), "btnMobile");
    // Takes the index from the list, since the download row is the last one: of five rows it is
    // number 4.
    const double y = rowY(static_cast<int>(menu->array.size()) - 1);
    EXPECT_EQ(textOf(child(menu->btnMobile, "btnTxt")), "DOWNLOAD");
    auto change = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(child(menu->btnMobile, "btnChange"));
    ASSERT_TRUE(change);
    // The tap goes through the row router rather than to the button, so this checks that the
    // router respects the button's disabled state.
    menu->disableButton(change);
    EXPECT_FALSE(change->filters().empty()) << "greyed";
    tapRows(300, y);
    EXPECT_TRUE(promos.empty());
    menu->enableButton(change);
    EXPECT_TRUE(change->filters().empty());
    tapRows(300, y);
    EXPECT_EQ(promos, (std::vector<std::string>{"popup play_mobile"}));
}

TEST_F(MenuTest, OfflineSupportAndConnectShowTheMessageOnly) {
    Settings::OFFLINE_BEHAVIOR = true;
    // Resets the checker before the loop, so that its state from earlier use does not enter into
    // the offline answer.
    HttpChecker::reset();
    // Rows 1 and 3 are support and connect in the phone build with one language.
    for (int row : {1, 3}) {
        SCOPED_TRACE(row);
        open();
        tapRows(300, rowY(row));
        frames(30);
        EXPECT_TRUE(Message::getInstance()->isVisible());
        EXPECT_EQ(logOuts(), 0u);
        // Together with the log-out count this shows that the connect row stops at the message and
        // does not begin to change the network.
        EXPECT_FALSE(logged("SocialNetwork::changeNetwork"));
        Message::getInstance()->hide();
        frames(30);
        EXPECT_TRUE(menu->isVisible());
        close();
    }
}

// Covers the connect in two stages: the tap that logs out and closes the menu, and the later event
// that tells the outcome to whichever menu is open by then.
TEST_F(MenuTest, AGuestsConnectLogsOutChangesTheNetworkAndCloses) {
    Settings::OFFLINE_BEHAVIOR = false;
    open();
    EXPECT_EQ(textOf(child(menu->btnConnectFacebook, "btnTxt")), "LOG IN");
    tapRows(300, rowY(3));
    frames(10);
    EXPECT_TRUE(logged("SocialNetwork::changeNetwork - network = fb"));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(pumpUntil(run, [&] { return logOuts() == 1; }));
    // The change completes: the caption of the menu made is refreshed once.
    open();
    Framework::user().set("isSocialNetworkConnected", true);
    // The listener was added by the tap above but writes to the menu opened since. It serves one
    // event: the second dispatch, with the user set back to unconnected, leaves the caption as it
    // was.
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED);
    EXPECT_EQ(textOf(child(menu->btnConnectFacebook, "btnTxt")), "DISCONNECT");
    Framework::user().set("isSocialNetworkConnected", false);
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED);
    EXPECT_EQ(textOf(child(menu->btnConnectFacebook, "btnTxt")), "DISCONNECT") << "listened once";
    // The connect invitation's own change refreshes it through its hook.
    BeSocial::onSocialNetworkChanged();
    EXPECT_EQ(textOf(child(menu->btnConnectFacebook, "btnTxt")), "CONNECT");
}

TEST_F(MenuTest, AConnectedPlayersDisconnectAsksForTheInvitationOnTheLogOut) {
    Settings::OFFLINE_BEHAVIOR = false;
    // Network and connection are set before the opening, because the caption and the action of the
    // row depend on them.
    Settings::setSetting("NETWORK", "fb");
    Framework::user().set("isSocialNetworkConnected", true);
    open();
    EXPECT_EQ(textOf(child(menu->btnConnectFacebook, "btnTxt")), "LOG OUT");
    tapRows(300, rowY(3));
    frames(10);
    EXPECT_TRUE(logged("SocialNetwork::disconnect, isGuest = false"));
    EXPECT_FALSE(menu->isVisible());
    // Nothing may be raised at the tap; the invitation waits for the log-out to be reported.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "upgrade"), 0);
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::LOGGED_OUT);
    // Sent twice to show that the listener removes itself: the count stays at 1.
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::LOGGED_OUT);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "upgrade"), 1);
}

TEST_F(MenuTest, TheProfileDisplacesTheMenuWhichReturnsWhenItCloses) {
    artwork("Dialogs_dialog_Profile");
    artwork("Popup_dialog_Profile");
    PopupManager::addPopup<ProfileStandIn>();
    auto profile = UIContainer::getInstance<ProfileStandIn>();
    open();
    tapOnObject(at("profile/btnProfile"));
    // The profile may take longer than a fixed number of frames to appear, so the test pumps until
    // it is visible.
    ASSERT_TRUE(pumpUntil(run, [&] { return profile->isVisible(); }));
    EXPECT_FALSE(menu->isVisible());
    // The menu is hidden but keeps its place in the queue behind the profile; this is what lets it
    // return without being asked for again.
    EXPECT_EQ(queueShort(), (std::vector<std::string>{"Profile", "MenuStatusBarDialog"}));
    profile->hide();
    frames(30);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MenuTest, TheFanPageOpensOnlyAnHttpAddressAndTheMenuStays) {
    struct Case {
        const char* community;
        std::vector<std::string> opened;
    };
    const Case cases[] = {{"https://example.org/fans", {"https://example.org/fans"}},
                          {"file:///etc/passwd", {}},
                          {"javascript:alert(1)", {}},
                          {"", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.community);
        // The list grows over the whole test, so it is emptied for each address to compare that
        // case alone.
        opened.clear();
        Settings::setSetting("COMMUNITY", c.community);
        open();
        // Row 2 is the fan page whatever the address is, so the tap always reaches the row and the
        // address decides whether anything opens.
        tapRows(300, rowY(2));
        EXPECT_EQ(opened, c.opened);
        EXPECT_TRUE(menu->isVisible());
        close();
    }
}

TEST_F(MenuTest, TheMailCounterShowsUnreadMessagesOnly) {
    // The message centre is ready before the menu opens, so the counter can start from an empty
    // mailbox and stay hidden.
    MessageCenter::init();
    open();
    auto counter = child(menu->btnSupport, "mcContainerCounter");
    ASSERT_TRUE(counter);
    EXPECT_FALSE(counter->visible());
    auto record = [](int id, const char* type) {
        return rt::Value::object({{"id", std::to_string(id)},
                                  {"code", type},
                                  {"type", type},
                                  {"from", "11|fb"},
                                  {"actions", rt::Value::object({})},
                                  {"readed", "0"},
                                  {"added", "1798700000"}});
    };
    rt::Value mail = rt::Value::array();
    // Three messages get ids 0 to 2 and five gifts ids 3 to 7, all unread. The counter must show
    // 3, not 8.
    for (int i = 0; i < 3; ++i) mail.push(record(i, "message"));
    for (int i = 3; i < 8; ++i) mail.push(record(i, "gift"));
    // Merged while the menu is open, so the counter has to follow the change without a new
    // opening.
    MessageCenter::merge(mail);
    EXPECT_TRUE(counter->visible());
    EXPECT_EQ(textOf(child(counter, "txtCounter")), "3");
}

TEST_F(MenuTest, TheExperienceBarIsNotClampedAndTheBackdropCloses) {
    const LevelVO* row = LevelsModel::getInstance().row(2);
    ASSERT_TRUE(row);
    // Half a level above the upper limit: with limits of 100 and 200 the rating is 250, and (250 -
    // 100) / 100 gives the scale of 1.5 expected below. The level shown stays 2.
    Framework::user().setRating(row->ratingUpperLimit() + (row->ratingUpperLimit() - row->ratingLowerLimit()) / 2);
    open();
    EXPECT_DOUBLE_EQ(at("profile/progressBar/progressXP")->scaleX(), 1.5);
    EXPECT_EQ(textOf(at("profile/progressBar/level")), "2");
    tapStage(1000, 500);  // the artwork's backdrop to the right of the menu
    frames(10);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MenuTest, TheMenuOnScreen) {
    // Music is switched off before the opening, so that the picture holds one switch in each look.
    Framework::user().set("musicLevel", 0);
    open();
    // Further frames on top of those in open(), so that the picture shows the menu at rest.
    frames(60);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "status_menu_lobby"));
    close();
    place(GameState::GAME);
    // The second picture differs in state and in length: it has the lobby and paytable buttons and
    // the additional language row.
    Settings::setSetting("ALLOWED_LANGUAGES", "en,fr");
    open();
    frames(60);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "status_menu_machine"));
}

}  // namespace
