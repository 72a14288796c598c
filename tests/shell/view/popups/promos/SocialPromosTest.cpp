// The social-network, community and gift-center promotions against the test
// server: the connect reward's window on the demo content (its words for each
// amount, the close armed after a second, the claim, the network change, the
// bonus answer's kinds), the connect invitation, the like prompt's condition
// and host call, the community page behind its banner, and the gift center's
// two pages with their completions.

#include <gtest/gtest.h>

#include "ApplicationLinks.h"
#include "Framework.h"
#include "SocialNetwork.h"
#include "controller/messages/MessageCenter.h"
#include "engine/managers/PopupManager.h"
#include "engine/social/SocialNetworkEvents.h"
#include "rt/platform/HostPage.h"
#include "rt/platform/UrlOpener.h"
#include "support/DemoLibrary.h"
#include "support/OfferFixture.h"
#include "support/ProgramWiring.h"
#include "support/ReferenceImage.h"
#include "testserver/MailServer.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/gui/lobby/eventcenter/EventBanner.h"
#include "view/gui/lobby/eventcenter/EventCenterManager.h"
#include "view/gui/lobby/eventcenter/FactoryEventBanner.h"
#include "view/popups/common/GiftCenterDialog.h"
#include "view/popups/promos/SocialPromos.h"
#include "view/popups/system/Message.h"
#include "wiring/PromotionsWiring.h"

namespace {

using rt::Value;

// Tests promotions whose outcome lies outside their own window: a network change, a call to the
// host page, an opened address or a mail update. Those outside effects are caught by recorders, of
// which this page is one; it keeps the names of the functions called on it. SetUp starts the
// promotions with records that show nothing by themselves, and a test then shows one promotion and
// sends the event it waits for. Completions are counted as requests to the test server, so tests
// take the count beforehand and compare with one more.
class RecordingPage : public rt::HostPage {
public:
    // The arguments are dropped and the answer is an undefined value, so a test can check which
    // functions were called but not with what.
    Value call(const std::string& function, const std::vector<Value>&) override {
        calls.push_back(function);
        return Value();
    }
    void addCallback(const std::string&, Callback) override {}
    std::vector<std::string> calls;
};

// Shared setting for the tests: the demo libraries, a recorder for opened addresses and short ways
// to reach the windows' parts. The promotions and the message box are reached through getInstance,
// so what one step leaves in them is seen by the next step of the same test.
class SocialPromosTest : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        // The message box and the gift center of the demo content.
        for (const char* name : {"Messages", "Popup"}) {
            auto lib = testsupport::registerDemoLibrary(name);
            ASSERT_TRUE(lib->ok()) << name << ": " << lib->error();
            libraries.push_back(lib);
        }
        // The real classes in place of the promotions fixture's stand-ins of the same names.
        PromoClasses::join("CommunityPromo", &promoInstanceOf<CommunityPromo>);
        PopupManager::addPopup<GiftCenterDialog>();
        // Addresses are kept in opened instead of reaching a browser, and true reports each
        // opening as done.
        rt::UrlOpener::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Framework::userRegistered = true;
        // Names the two kinds that the received-gift test later posts; the list is set before the
        // message center is initialised.
        CommonVariables::Messages = Value::array({Value::object({{"code", "gift"}, {"type", "gift"}}),
                                                  Value::object({{"code", "help_request"}, {"type", "help_request"}})});
        MessageCenter::init();
        // Listed at a place no test asks, so the start shows none of them.
        const auto at = [](const char* code, std::initializer_list<rt::Member> extra = {}) {
            Value r = record(code, {{"place_to_show", "level_up,"}});
            // Extra members are set after the place, so a record could also replace its
            // place_to_show this way.
            for (const auto& m : extra) r.set(m.first, m.second);
            return r;
        };
        start(list({at("connect_to_facebook_reward",
                       {{"custom_settings", Value::object({{"credits", "21"}, {"boosters", "3"}})}}),
                    at("connect_to_facebook"), at("like"), at("community"), at("gift_center"), at("received_gift")}));
    }
    void TearDown() override {
        // A page installed by a test is held statically and would outlive it, so it is removed
        // here before the base fixture is torn down.
        rt::HostPage::reset();
        OfferFixture::TearDown();
    }

    static rt::vector::DisplayObjectPtr in(const UIContainer& w, const std::string& name) {
        return OfferPromo::find(w.MC.list, name);
    }
    // The reward's window with these custom settings (a null: none).
    std::shared_ptr<ConnectToFacebookRewardPromo> openReward(const Value& settings) {
        // Every call gives the same instance new promotion data before showing it. Amounts from an
        // earlier call can therefore still be there when the new record brings none.
        auto reward = ConnectToFacebookRewardPromo::getInstance();
        Value r = record(ConnectToFacebookRewardPromo::CODE);
        if (!settings.isNull()) r.set("custom_settings", settings);
        reward->setPromoData(std::make_shared<PromoData>(r));
        reward->showPromoPopup();
        frames(30);
        EXPECT_TRUE(reward->isVisible());
        return reward;
    }
    static size_t count(const std::string& line) {
        const std::string log = Debug::getAllLog();
        size_t n = 0;
        // Counts every occurrence in the whole log so far. The log is not cleared here, so a
        // caller compares with a count taken earlier or expects zero at first.
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }
    // A part of the message box's simple form.
    static rt::vector::DisplayObjectPtr box(const std::string& name) {
        // Searches inside the simple form's clip and not the whole box, so a part of the same name
        // in another form is not picked up.
        return OfferPromo::find(in(*Message::getInstance(), Message::SIMPLE), name);
    }
    // The player read again from the server (the application is not started here: its log line).
    static size_t reloads() { return count(ConnectToFacebookRewardPromo::RELOAD_LOG); }
    // Reads the latest completion request, so at least one must have been sent before this is
    // called.
    std::string completedCode() const { return api->calls("game", "promoForUserCompleted").back().param("promoCode"); }
    // Sends the event alone, without any real network, so the test decides when the change
    // arrives.
    static void networkChanged() { SocialNetwork::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_CHANGED); }
    static void mail(std::initializer_list<Value> records) {
        Value reply = Value::array();
        for (const auto& r : records) reply.push(r);
        // Merges the records straight into the message center without a mail request. The merge
        // must succeed, or the helper records a fatal failure and returns.
        ASSERT_TRUE(MessageCenter::merge(reply));
    }
    void clearMessage() {
        // Frames run before the check, so a box that is still opening is seen and closed, and
        // again afterwards to let it go.
        frames(30);
        if (Message::getInstance()->isVisible()) Message::getInstance()->hide();
        frames(30);
    }

    std::vector<rt::library::ArtworkLibraryPtr> libraries;
    std::vector<std::string> opened;
};

TEST_F(SocialPromosTest, TheRewardsWordsTakeThePluralFormOfEachAmount) {
    struct Case {
        const char* language;
        int amount;
        const char* credits;
        const char* boosters;
    };
    // Russian has three forms, so its four amounts cover them: 21 takes the singular, 3 the form
    // for a few, and 11 and 0 the form for many. The same amount is used for credits and boosters,
    // so one row checks both words.
    const Case cases[] = {
        {"ru", 21, "кредит", "бустер"},    {"ru", 3, "кредита", "бустера"},  {"ru", 11, "кредитов", "бустеров"},
        {"ru", 0, "кредитов", "бустеров"}, {"en", 21, "credit", "booster"},  {"en", 3, "credits", "boosters"},
        {"en", 11, "credits", "boosters"}, {"en", 0, "credits", "boosters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.amount));
        // The language has to be set before the window opens, because the words are read from the
        // window as it was opened.
        Settings::setSetting("LANGUAGE", c.language);
        const std::string n = std::to_string(c.amount);
        auto reward = openReward(Value::object({{"credits", n}, {"boosters", n}}));
        EXPECT_EQ(reward->totalCredits(), c.amount);
        EXPECT_EQ(reward->totalBoosters(), c.amount);
        // Every text stands in the window twice, under its plain name and with Color added, and
        // both copies must say the same.
        for (const char* suffix : {"", "Color"}) {
            EXPECT_EQ(textOf(in(*reward, std::string("countCredits") + suffix)), n);
            EXPECT_EQ(textOf(in(*reward, std::string("txtCredits") + suffix)), c.credits);
            EXPECT_EQ(textOf(in(*reward, std::string("countBoosters") + suffix)), n);
            EXPECT_EQ(textOf(in(*reward, std::string("txtBoosters") + suffix)), c.boosters);
            EXPECT_EQ(textOf(in(*reward, std::string("logo") + suffix)), Locale::T("loginFacebookAndGet"));
        }
        reward->hide();
        frames(30);
    }
    // Back to English, which the words and the picture checked below depend on.
    Settings::setSetting("LANGUAGE", "en");
    // Without the settings the amounts of the last show stay; a fresh instance shows 0 and 0.
    auto reward = openReward(Value::object({{"credits", "2500"}, {"boosters", "5"}}));
    frames(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "prompt_connect_to_facebook_reward"));
    reward->hide();
    frames(30);
    // The second opening keeps the 2500 and 5 of the one before, and the word still follows the
    // kept 5.
    reward = openReward(Value());
    EXPECT_EQ(textOf(in(*reward, "countCredits")), "2500");
    EXPECT_EQ(textOf(in(*reward, "txtBoosters")), "boosters");
}

TEST_F(SocialPromosTest, AFreshRewardWithoutSettingsShowsNoughtsAndItsAwardNamesThem) {
    auto reward = openReward(Value());
    EXPECT_EQ(textOf(in(*reward, "countCredits")), "0");
    EXPECT_EQ(textOf(in(*reward, "txtCredits")), "credits");
    EXPECT_EQ(textOf(in(*reward, "countBoosters")), "0");
    tap(in(*reward, "btnClaim"));
    // Taken after the claim and before the change: the bonus is asked for when the network
    // changes, not when the button is pressed.
    const size_t asked = sent(ConnectToFacebookRewardPromo::ACTION);
    networkChanged();
    ASSERT_TRUE(answered(ConnectToFacebookRewardPromo::ACTION, asked + 1));
    frames(30);
    ASSERT_TRUE(Message::getInstance()->isVisible());
    // With no amounts ever given, the award text is filled with 0 and 0 and the box still appears.
    EXPECT_EQ(textOf(box("txtBasic")), Locale::TEx("awardedCreditBooster", 0, 0));
    // Its close refreshes the player as its OK does.
    EXPECT_EQ(reloads(), 0);
    // Closing through the cross must have the same effect as OK, so the reload count goes from 0
    // to 1.
    tap(box("btnClose"));
    frames(30);
    EXPECT_FALSE(Message::getInstance()->isVisible());
    EXPECT_EQ(reloads(), 1);
}

TEST_F(SocialPromosTest, TheCloseButtonIsInertForASecondAfterTheWindowAppeared) {
    auto reward = openReward(Value());
    // The window appeared within the frames of the opening; the arming counts from then.
    tap(in(*reward, "btnClosed"));
    frames(10);
    EXPECT_TRUE(reward->isVisible());
    // Moves the clock on by the full second, then lets two frames run so that the button is armed
    // before the next tap.
    run.advance(1000);
    frames(2);
    tap(in(*reward, "btnClosed"));
    frames(30);
    EXPECT_FALSE(reward->isVisible());
    // The window was closed without a claim, so nothing may be left listening for a network
    // change.
    EXPECT_FALSE(reward->isClaimListening());
}

TEST_F(SocialPromosTest, TheClaimConnectsAndTheChangeCompletesClosesAndAsksForTheBonus) {
    auto reward = openReward(Value::object({{"credits", "2500"}, {"boosters", "5"}}));
    const size_t done = completions(), asked = sent(ConnectToFacebookRewardPromo::ACTION);
    // The connection request is observed through its log line, so the earlier count is the
    // baseline for the two claims.
    const size_t connects = count("SocialNetwork::changeNetwork - network = fb");
    tap(in(*reward, "btnClaim"));
    EXPECT_EQ(count("SocialNetwork::changeNetwork - network = fb"), connects + 1);
    // Listening starts with the claim and lasts until the change arrives.
    EXPECT_TRUE(reward->isClaimListening());
    // The window waits for the change; a second claim asks again with one listener.
    frames(30);
    EXPECT_TRUE(reward->isVisible());
    tap(in(*reward, "btnClaim"));
    // Both presses ask for the connection, which makes two log lines. That the second added no
    // second listener shows further down, where one change causes a single bonus request.
    EXPECT_EQ(count("SocialNetwork::changeNetwork - network = fb"), connects + 2);

    networkChanged();
    // Closed before the server answers.
    EXPECT_FALSE(reward->isVisible());
    // No frame has run since the event, so the closing and the end of listening happen during its
    // dispatch. The award box can come only later, with the server's answer.
    EXPECT_FALSE(reward->isClaimListening());
    EXPECT_FALSE(Message::getInstance()->isVisible());
    // The change sends two requests, one for the bonus and one for the completion, and each is
    // waited for on its own.
    ASSERT_TRUE(answered(ConnectToFacebookRewardPromo::ACTION, asked + 1));
    ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
    EXPECT_EQ(completedCode(), ConnectToFacebookRewardPromo::CODE);
    frames(30);
    ASSERT_TRUE(Message::getInstance()->isVisible());
    EXPECT_EQ(textOf(box("txtBasic")), Locale::TEx("awardedCreditBooster", 2500, 5));
    // Looks for the number itself, since the comparison above would also pass if the amounts were
    // missing from both texts.
    EXPECT_NE(textOf(box("txtBasic")).find("2500"), std::string::npos);
    frames(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "prompt_connect_to_facebook_awarded"));
    EXPECT_EQ(reloads(), 0);
    tap(box("buttonOk"));
    frames(30);
    EXPECT_FALSE(Message::getInstance()->isVisible());
    // The player is read again after the box is confirmed, and not already when the award arrives.
    EXPECT_EQ(reloads(), 1);

    // Later changes ask nothing more.
    networkChanged();
    EXPECT_TRUE(answered(ConnectToFacebookRewardPromo::ACTION, asked + 1));
    // Exact counts are needed here: a listener left behind would make the bonus requests asked +
    // 2.
    EXPECT_EQ(sent(ConnectToFacebookRewardPromo::ACTION), asked + 1);
    EXPECT_EQ(completions(), done + 1);
}

TEST_F(SocialPromosTest, OnlyTrueGrantsTheBonusAndAFailedRequestIsNoRefusal) {
    struct Case {
        const char* name;
        const char* reply;  // null: the fixture's answer
        bool offline;
        bool award;
        bool sorry;
    };
    // The award needs the answer true. Other valid answers, even the number 1, count as a refusal
    // and show the sorry text, while an error answer or a request that cannot be sent shows no box
    // at all.
    const Case cases[] = {
        {"granted by the fixture", nullptr, false, true, false},
        {"refused: false", "false", false, false, true},
        {"refused: a number", "1", false, false, true},
        {"refused: a text", "\"no\"", false, false, true},
        {"refused: an object", R"({"result":"no"})", false, false, true},
        {"an error answer", R"({"error":{"code":"5"}})", false, false, false},
        {"offline", nullptr, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null reply keeps the answer already in place, which is the fixture's own in the first
        // case and the restored true in the last.
        if (c.reply) api->answer("game", ConnectToFacebookRewardPromo::ACTION, c.reply);
        auto reward = openReward(Value::object({{"credits", "100"}, {"boosters", "2"}}));
        const size_t asked = sent(ConnectToFacebookRewardPromo::ACTION);
        tap(in(*reward, "btnClaim"));
        // The connection is taken away between the claim and the change, so it is the bonus
        // request that fails and not the claim.
        if (c.offline) {
            Settings::OFFLINE_BEHAVIOR = true;
            HttpChecker::reset();
        }
        networkChanged();
        // The window closes in every case, whatever becomes of the request, because it does not
        // wait for the answer.
        EXPECT_FALSE(reward->isVisible());
        if (!c.offline) {
            ASSERT_TRUE(answered(ConnectToFacebookRewardPromo::ACTION, asked + 1));
        } else {
            // The condition is never true, so the wait runs its full length and gives an unwanted
            // request the chance to show up before the count is compared.
            pumpUntil(
                run, [] { return false; }, 50);
            EXPECT_EQ(sent(ConnectToFacebookRewardPromo::ACTION), asked);
        }
        frames(30);
        // With neither award nor apology expected, the box must stay away.
        EXPECT_EQ(Message::getInstance()->isVisible(), c.award || c.sorry);
        if (Message::getInstance()->isVisible()) {
            EXPECT_EQ(textOf(box("txtBasic")),
                      c.award ? Locale::TEx("awardedCreditBooster", 100, 2) : Locale::T("alreadyHaveBonus"));
        }
        if (c.sorry) {
            frames(2);
            // All refusals show the same text, so the picture is compared for one of them.
            if (std::string(c.name) == "refused: false") {
                EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "prompt_connect_to_facebook_refused"));
            }
        }
        // The next case must start with no box open, the connection back and the answer true, or
        // it would inherit this case's outcome.
        clearMessage();
        Settings::OFFLINE_BEHAVIOR = false;
        HttpChecker::reset();
        api->answer("game", ConnectToFacebookRewardPromo::ACTION, "true");
    }
}

TEST_F(SocialPromosTest, AChangeThatNeverComesLeavesTheWindowOpenAndListening) {
    auto reward = openReward(Value());
    tap(in(*reward, "btnClaim"));
    // The change fails: no event.
    SocialNetwork::dispatchEventWith(SocialNetworkEvents::SOCIAL_NETWORK_NOT_CHANGED);
    frames(30);
    EXPECT_TRUE(reward->isVisible());
    // Still listening, so a change that arrives later can complete this claim without a second
    // press.
    EXPECT_TRUE(reward->isClaimListening());
    EXPECT_EQ(sent(ConnectToFacebookRewardPromo::ACTION), 0u);
}

TEST_F(SocialPromosTest, TheConnectPromotionsAreForGuestsAndTheInvitationCompletesOnTheChange) {
    // Both promotions share the rule: offered on the guest network gst, not offered once the
    // player is on fb.
    for (const char* network : {"gst", "fb"}) {
        SCOPED_TRACE(network);
        Settings::setSetting("NETWORK", network);
        const bool guest = std::string(network) == "gst";
        EXPECT_EQ(ConnectToFacebookRewardPromo::getInstance()->isConditionsFulfilled("lobby"), guest);
        EXPECT_EQ(ConnectToFacebookPromo::getInstance()->isConditionsFulfilled("lobby"), guest);
    }
    Settings::setSetting("NETWORK", "gst");
    // The recorder is set up before the promotion is shown, so it catches the invitation sent
    // during the call.
    auto invitations = recordBus(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
    auto connect = ConnectToFacebookPromo::getInstance();
    const size_t done = completions();
    // Shown twice on purpose. Each show sends its invitation, but the single completion after the
    // change proves that they share one listener.
    connect->showPromo();
    connect->showPromo();
    EXPECT_EQ(invitations->size(), 2u);
    EXPECT_TRUE(connect->isListening());
    // Lets time pass without a change; the invitation alone must not complete the promotion.
    pumpUntil(
        run, [] { return false; }, 30);
    EXPECT_EQ(completions(), done);
    networkChanged();
    EXPECT_FALSE(connect->isListening());
    ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
    EXPECT_EQ(completedCode(), ConnectToFacebookPromo::CODE);
    // The listener is gone after the first change, so this second one must leave the count at done
    // + 1.
    networkChanged();
    pumpUntil(
        run, [] { return false; }, 30);
    EXPECT_EQ(completions(), done + 1);
}

TEST_F(SocialPromosTest, TheLikeIsOfferedUntilLikedAndNeverUnderTheWheel) {
    auto like = LikePromo::getInstance();
    struct Case {
        const char* counters;
        bool wheel;
        bool offered;
    };
    // A missing counter and a counter of 0 both mean not yet liked, and 1 or more ends the offer.
    // Other counters, such as spins, do not matter. Under the wheel the prompt is held back even
    // though the player has not liked.
    const Case cases[] = {
        {"{}", false, true},
        {R"({"like": 0})", false, true},
        {R"({"like": 1})", false, false},
        {R"({"like": 3})", false, false},
        {"{}", true, false},
        {R"({"spins": 5})", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.counters) + (c.wheel ? " under the wheel" : ""));
        Framework::user().set("achievementsCounters", JsonUtil::decode(c.counters));
        // The wheel case is made by this static flag, which is put back after the loop so that it
        // does not reach later tests.
        PopupManager::pushAllPopups = c.wheel;
        EXPECT_EQ(like->isConditionsFulfilled("lobby"), c.offered);
    }
    PopupManager::pushAllPopups = false;
}

TEST_F(SocialPromosTest, TheLikePromptAsksTheHostPageAndHoldsTheMenuWhileUp) {
    auto page = std::make_shared<RecordingPage>();
    // The page must be in place before the promotion is shown, as the call goes to whatever page
    // is installed at that moment.
    rt::HostPage::install(page);
    Settings::MOBILE = false;
    auto like = LikePromo::getInstance();
    // The application's menu buttons read the promotion through the seam the composition root fills.
    testsupport::wireProgram();
    EXPECT_FALSE(ApplicationLinks::get().promotions.likePromoVisible());
    like->showPromo();
    // Comparing the whole list shows that exactly one call was made, besides checking its name.
    EXPECT_EQ(page->calls, std::vector<std::string>{LikePromo::HOST_CALL});
    EXPECT_TRUE(like->isVisible());
    EXPECT_TRUE(ApplicationLinks::get().promotions.likePromoVisible());
    like->hide();
    // Checked without running a frame, so the prompt has to count as hidden as soon as hide
    // returns.
    EXPECT_FALSE(like->isVisible());

    // The like itself: a counter present becomes 1, and the promotion completes.
    Framework::user().set("achievementsCounters", JsonUtil::decode(R"({"like": 0})"));
    const size_t done = completions();
    // Called directly, as the recording page reports no like of its own. The counter goes from 0
    // to 1 in the user's data, which is also what makes the condition below fail.
    like->completePromo();
    EXPECT_EQ(Framework::user().get("achievementsCounters").get("like").toNumber(), 1);
    ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
    EXPECT_EQ(completedCode(), LikePromo::CODE);
    EXPECT_FALSE(like->isConditionsFulfilled("lobby"));
}

TEST_F(SocialPromosTest, TheCommunityPageOpensFromTheBannerOnlyWhenItsAddressIsSet) {
    // Fetched through the manager by its code, so the cast also checks which class the registry
    // handed out.
    auto community = std::dynamic_pointer_cast<CommunityPromo>(PromoManager::getPromoInstanceByCode("community"));
    ASSERT_TRUE(community) << "the real class in the stand-in's place";
    EXPECT_TRUE(community->isConditionsFulfilled("lobby"));
    struct Case {
        const char* name;
        const char* address;  // null: missing
        bool opens;
    };
    // The missing address must come first: a setting made by one case stays for the following
    // ones, and nothing here removes it again.
    const Case cases[] = {
        {"missing", nullptr, false},
        {"empty", "", false},
        {"set", "https://community.example/slots", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.address) Settings::setSetting("COMMUNITY", c.address);
        opened.clear();
        const size_t done = completions();
        // The scheduler's pick opens nothing.
        community->showPromo();
        EXPECT_TRUE(opened.empty());
        // The address decides both effects: with one, the page opens and the promotion completes;
        // without one, neither happens.
        community->onBannerClicked();
        if (c.opens) {
            EXPECT_EQ(opened, std::vector<std::string>{c.address});
            ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
            EXPECT_EQ(completedCode(), CommunityPromo::CODE);
        } else {
            EXPECT_TRUE(opened.empty());
            pumpUntil(
                run, [] { return false; }, 30);
            // The code is read only if the check fails, which means when a completion was sent and
            // there is one to read.
            EXPECT_EQ(completions(), done) << completedCode();
        }
    }
}

// In the lobby: the community record's banner, tapped where it stands in the event center.
TEST_F(SocialPromosTest, ATapOnTheCommunityBannerInTheEventCenterOpensThePage) {
    Settings::setSetting("COMMUNITY", "https://community.example/slots");
    PromotionsWiring::eventCenter();
    // Starts again with a record that names an event banner, which the one from SetUp lacks. Its
    // place is again one that the start does not ask for.
    start(list({record("community", {{"place_to_show", "level_up,"}, {"event_banner", "banner_FanPage"}})}));
    auto view = LobbyLinks::get().createEventCenterView();
    view->setY(70);
    SceneFixture::list->addChild(view);
    LobbyLinks::get().registerEventCenterView(view);
    auto promo = PromoManager::getPromoInstanceByCode("community");
    ASSERT_TRUE(std::dynamic_pointer_cast<CommunityPromo>(promo));
    auto data = promo->promoData();
    // Makes a banner only when the promotion's data has none yet, so a banner made during the
    // start is kept and tapped.
    if (!data->eventBanner) data->eventBanner = FactoryEventBanner::getEventBanner(promo);
    auto banner = data->eventBanner;
    ASSERT_TRUE(banner);
    EventCenterManager::addEvent(banner);
    // Time and two frames pass before the banner's place is measured, and the stage check below
    // confirms that it was really attached.
    run.advance(600);
    frames(2);
    ASSERT_TRUE(banner->container()->stage()) << "the banner stands in the event center";
    const size_t done = completions();
    const rt::Rect r = banner->container()->getBounds(SceneFixture::list.get());
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    // Goes through real pointer input instead of calling onBannerClicked, so the banner has to lie
    // under the middle of its own bounds and react to the press.
    engine->input().mouseMove(x, y);
    engine->input().mouseDown(x, y);
    engine->input().mouseUp(x, y);
    EXPECT_EQ(opened, std::vector<std::string>{"https://community.example/slots"});
    ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
    EXPECT_EQ(completedCode(), CommunityPromo::CODE);
}

// The promotions fixture's stand-in of the same class name stays a class of its own: each its own
// instance and scene element, and the scheduler makes whichever was joined last.
TEST_F(SocialPromosTest, TheFixturesStandInAndTheRealCommunityPromotionLiveSideBySide) {
    auto real = CommunityPromo::getInstance();
    auto standIn = promofx::instance<promofx::QuietPromo<2>>();
    // Both carry the same promotion code, yet their scene elements have different names, so
    // neither is found in the other's place.
    EXPECT_EQ(standIn->code(), real->code());
    EXPECT_NE(standIn->dialogList->name(), real->dialogList->name());
    // The registry is asked by class name and its maker is run. Raw pointers of the common
    // interface are compared, since the two sides have different types; SetUp joined the real
    // class last.
    EXPECT_EQ(PromoClasses::find("CommunityPromo")->operator()().get(), static_cast<IPromo*>(real.get()));
    Settings::setSetting("COMMUNITY", "https://community.example/slots");
    // A click on one must not reach the other: the first raises the fixture's show count and opens
    // nothing, the second opens the page and leaves that count at 1.
    standIn->onBannerClicked();
    EXPECT_EQ(standIn->shows, 1);
    EXPECT_TRUE(opened.empty());
    real->onBannerClicked();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(standIn->shows, 1);
    // Joining under the same name again replaces the entry, so the maker now returns the fixture's
    // instance.
    join<promofx::QuietPromo<2>>();
    EXPECT_EQ(PromoClasses::find("CommunityPromo")->operator()().get(), static_cast<IPromo*>(standIn.get()));
}

TEST_F(SocialPromosTest, TheGiftCenterPromotionOpensTheSendPageAndCompletesAtTheNextMailUpdate) {
    // The send page is for a connected player; with the guest network the same show takes the
    // other path tested below.
    Settings::setSetting("NETWORK", "fb");
    auto promo = std::dynamic_pointer_cast<GiftCenterPromo>(PromoManager::getPromoInstanceByCode("gift_center"));
    ASSERT_TRUE(promo);
    EXPECT_TRUE(promo->isConditionsFulfilled("lobby"));
    auto center = GiftCenterDialog::getInstance();
    const size_t done = completions();
    promo->showPromo();
    frames(40);
    EXPECT_TRUE(center->isVisible());
    EXPECT_EQ(center->currentTab, GiftCenterDialog::SEND_GIFT);
    EXPECT_TRUE(promo->isListening());
    pumpUntil(
        run, [] { return false; }, 30);
    // Opening the page does not complete the promotion, however long it stays open; it waits for a
    // mail update.
    EXPECT_EQ(completions(), done);
    // The next mail update completes it, whatever the player did.
    mail({testserver::MailServer::record(1, "gift", "1001|fb", "credits", 100)});
    EXPECT_FALSE(promo->isListening());
    ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
    EXPECT_EQ(completedCode(), GiftCenterPromo::CODE);
    mail({testserver::MailServer::record(2, "gift", "1002|fb", "credits", 100)});
    pumpUntil(
        run, [] { return false; }, 30);
    EXPECT_EQ(completions(), done + 1);
    center->hide();
    frames(30);

    // A guest gets the connect invitation and the promotion still completes at the next update.
    Settings::setSetting("NETWORK", "gst");
    auto invitations = recordBus(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK);
    // The same instance is shown a second time, which makes it listen anew although it completed
    // before. The total therefore reaches done + 2 with the third mail.
    promo->showPromo();
    frames(30);
    EXPECT_FALSE(center->isVisible());
    EXPECT_EQ(invitations->size(), 1u);
    mail({testserver::MailServer::record(3, "gift", "1003|fb", "credits", 100)});
    ASSERT_TRUE(answered("promoForUserCompleted", done + 2));
}

TEST_F(SocialPromosTest, TheReceivedGiftPromotionOpensTheCollectPageOnlyWhileGiftsWait) {
    Settings::setSetting("NETWORK", "fb");
    auto promo = std::dynamic_pointer_cast<ReceivedGiftPromo>(PromoManager::getPromoInstanceByCode("received_gift"));
    ASSERT_TRUE(promo);
    auto center = GiftCenterDialog::getInstance();
    // Nothing waits; a plain message counts for nothing.
    EXPECT_FALSE(promo->isConditionsFulfilled("lobby"));
    // A record of type message fills the mailbox but is no gift, so the condition still fails and
    // showing the promotion opens nothing.
    mail({testserver::MailServer::record(1, "message", "game", "credits", 0)});
    EXPECT_FALSE(promo->isConditionsFulfilled("lobby"));
    promo->showPromo();
    frames(30);
    EXPECT_FALSE(center->isVisible());

    // Gifts and help requests both count as waiting. The two passes can use the same id 7 because
    // each removes its message at the end.
    for (const char* type : {"gift", "help_request"}) {
        SCOPED_TRACE(type);
        mail({testserver::MailServer::record(7, type, "1001|fb", "credits", 100)});
        EXPECT_TRUE(promo->isConditionsFulfilled("lobby"));
        const size_t done = completions();
        promo->showPromo();
        frames(40);
        EXPECT_TRUE(center->isVisible());
        // This promotion opens the dialog on the collect tab, while the gift center promotion
        // opens it on the send tab.
        EXPECT_EQ(center->currentTab, GiftCenterDialog::COLLECT_GIFT);
        center->hide();
        frames(30);
        pumpUntil(
            run, [] { return false; }, 30);
        EXPECT_EQ(completions(), done) << "it never completes itself";
        // Collected between the check and the show: nothing opens.
        EXPECT_TRUE(promo->isConditionsFulfilled("lobby"));
        // The condition held a moment ago, so showPromo must look at the mailbox again itself.
        // Removing the message also leaves the mailbox without gifts for the next pass.
        MessageCenter::removeMessage(7);
        promo->showPromo();
        frames(30);
        EXPECT_FALSE(center->isVisible());
    }
}

}  // namespace
