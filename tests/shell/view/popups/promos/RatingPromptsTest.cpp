// The rating, slot-fun and bonus-link prompts on the demo content's windows
// against the test server: stars lit by taps, the vote's two roads and the
// bonus answer's three kinds, the slot-fun frame, the bonus-link conditions,
// the rate button and the share prompt's text.

#include <gtest/gtest.h>

#include "Framework.h"
#include "GameFacade.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/managers/PopupManager.h"
#include "model/common/SettingsMobile.h"
#include "model/common/Versions.h"
#include "model/game/slots/GameModel.h"
#include "rt/platform/UrlOpener.h"
#include "rt/vector/MovieClip.h"
#include "support/DemoLibrary.h"
#include "support/OfferFixture.h"
#include "support/ReferenceImage.h"
#include "view/popups/promos/RatingPrompts.h"
#include "view/popups/system/Message.h"
#include "view/popups/system/ThankYouDialog.h"

namespace {

using rt::Value;

// Shared set-up for the prompt tests. The helpers read what a player would see from the window's
// display list, while the two fields keep the registered artwork and the addresses the store
// opener was given. The windows come from getInstance(), so a test that shows one several times
// meets the state left by the previous show and has to tidy up between rounds.
class RatingPromptsTest : public OfferFixture {
protected:
    // The base fixture goes first and start() last, so artwork, popup factory, opener and phone
    // flag are all in place when the promotions load. A library that fails to load ends the set-up
    // early, before start() runs.
    void SetUp() override {
        OfferFixture::SetUp();
        SharedObjectManager::init("air.test.slots");
        // The message box and the thank-you dialog of the demo content.
        for (const char* name : {"Messages", "Popup"}) {
            auto lib = testsupport::registerDemoLibrary(name);
            ASSERT_TRUE(lib->ok()) << name << ": " << lib->error();
            libraries.push_back(lib);
        }
        // The real rating prompt over the promotions fixture's stand-in of that name.
        PromoClasses::join("RateUsPromo", &promoInstanceOf<RateUsPromo>);
        // The factory hands out the shared instance, so the dialog the manager shows is the same
        // object that thankYouQueued() and the vote test inspect.
        PopupManager::addPopup(ThankYouDialog::QUALIFIED_NAME, [] { return ThankYouDialog::getInstance(); });
        // Records each address instead of launching anything, which lets a test compare the exact
        // list of opened addresses.
        rt::UrlOpener::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The flag is static and some tests below turn it off, so it is set again for each test.
        Settings::MOBILE = true;
        // Listed at a place no test asks, so the start shows none of them.
        const auto at = [](const char* code) { return record(code, {{"place_to_show", "level_up,"}}); };
        start(list({at("rate_us"), at("slot_fun"), at("bonus_link_rate_us"), at("bonus_link_share")}));
    }

    // Takes one object twice, as the promo to show and as the window to check, because
    // showPromoPopup() belongs to one interface and isVisible() to the other. It shows the window
    // directly, without asking isConditionsFulfilled(). The fatal check leaves only this helper;
    // the calling test carries on.
    void open(IPromoPopup& promo, UIContainer& window) {
        promo.showPromoPopup();
        frames(30);
        ASSERT_TRUE(window.isVisible());
    }
    static rt::vector::DisplayObjectPtr in(const UIContainer& w, const std::string& name) {
        return OfferPromo::find(w.MC.list, name);
    }
    // Draws the five stars as text, one character each from left to right, so a rating of 2 reads
    // "**...". A star that is missing, or lacks one of its two pictures, gives '-', and the loop
    // goes on so the other positions keep their place.
    static std::string stars(const UIContainer& w) {
        std::string out;
        for (int i = 1; i <= 5; ++i) {
            auto star = in(w, "star_" + std::to_string(i));
            if (!star || !OfferPromo::find(star, "light") || !OfferPromo::find(star, "grey")) {
                out += '-';
                continue;
            }
            const bool lit = OfferPromo::find(star, "light")->visible(),
                       grey = OfferPromo::find(star, "grey")->visible();
            // The two pictures must be opposites: light alone is '*', grey alone is '.'. Both
            // shown or both hidden gives '?', which matches no expected string and so fails the
            // comparison.
            out += lit && !grey ? '*' : !lit && grey ? '.' : '?';
        }
        return out;
    }
    // A button counts as greyed when it carries at least one filter, whichever it is. A null
    // object gives false.
    static bool greyed(const rt::vector::DisplayObjectPtr& o) { return o && !o->filters().empty(); }
    // The dialog may still wait in the queue or may already be on screen, depending on how far the
    // popup manager has got, so both places are checked.
    bool thankYouQueued() const {
        for (const auto& q : PopupManager::queue())
            if (q == ThankYouDialog::QUALIFIED_NAME) return true;
        return ThankYouDialog::getInstance()->isVisible();
    }
    // Brings the shared windows back to rest between rounds of a loop. The first frames let a
    // pending dialog appear so that it can be closed; the last ones let the closing finish.
    // Emptying the list of addresses lets the next round expect exactly one entry, or none.
    void clearAfterVote() {
        frames(30);
        if (ThankYouDialog::getInstance()->isVisible())
            tap(OfferPromo::find(ThankYouDialog::getInstance()->MC.list, "closeBtn"));
        if (Message::getInstance()->isVisible()) Message::getInstance()->hide();
        frames(30);
        opened.clear();
    }

    std::vector<rt::library::ArtworkLibraryPtr> libraries;
    std::vector<std::string> opened;
};

TEST_F(RatingPromptsTest, StarsLightUpToTheTappedOneAndTheVoteWaitsForAStar) {
    auto rate = RateUsPromo::getInstance();
    open(*rate, *rate);
    EXPECT_EQ(stars(*rate), ".....");
    EXPECT_TRUE(greyed(in(*rate, "btn")));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "prompt_rate_us"));
    // No star yet: the vote does nothing and the window stays.
    tap(in(*rate, "btn"));
    // Gives a window that wrongly reacted to the tap time to close before it is checked.
    frames(10);
    EXPECT_TRUE(rate->isVisible());
    EXPECT_EQ(sent(RateUsPromo::ACTION), 0u);
    EXPECT_FALSE(SharedObjectManager::hasData(RateUsPromo::RATED_VERSION));

    tap(in(*rate, "star_5"));
    EXPECT_EQ(stars(*rate), "*****");
    EXPECT_FALSE(greyed(in(*rate, "btn")));
    // Going down from five to two shows that a lower choice puts out the stars above it, not
    // merely that taps light more.
    tap(in(*rate, "star_2"));
    EXPECT_EQ(stars(*rate), "**...");
    EXPECT_EQ(rate->rating(), 2);
    tap(in(*rate, "star_4"));
    frames(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "prompt_rate_us_four_stars"));

    // A new show starts at 0 again.
    rate->hide();
    frames(30);
    open(*rate, *rate);
    EXPECT_EQ(stars(*rate), ".....");
    EXPECT_EQ(rate->rating(), 0);
}

// Runs the whole vote for both outcomes: 4 and 5 stars lead to the store, 1 and 3 to the thank-you
// dialog. The cases alternate, so a leftover from one outcome would show up in the next round.
TEST_F(RatingPromptsTest, AVoteStoresTheVersionCompletesAndGoesToTheStoreOrTheThankYouDialog) {
    const std::string market = SettingsMobile::MARKET_URL();
    struct Case {
        int stars;
        bool store;
    };
    for (const Case c : {Case{3, false}, Case{4, true}, Case{1, false}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        auto rate = RateUsPromo::getInstance();
        open(*rate, *rate);
        // Calls pile up over the rounds, so each round notes the counts first and then expects
        // exactly one more of each.
        const size_t done = completions(), asked = sent(RateUsPromo::ACTION);
        tap(in(*rate, "star_" + std::to_string(c.stars)));
        tap(in(*rate, "btn"));
        // Read straight after the tap, before the frames below move the queue on.
        const bool thanked = thankYouQueued();
        // The window goes without waiting for the answer.
        frames(30);
        EXPECT_FALSE(rate->isVisible());
        EXPECT_EQ(SharedObjectManager::getData(RateUsPromo::RATED_VERSION).toString(), Versions::getVersion());
        ASSERT_TRUE(answered(RateUsPromo::ACTION, asked + 1));
        ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
        EXPECT_EQ(api->calls("game", "promoForUserCompleted").back().param("promoCode"), "rate_us");
        // A build without a market address has nothing to open, so even a high vote then expects
        // an empty list.
        if (c.store && !market.empty()) {
            EXPECT_EQ(opened, std::vector<std::string>{market});
        } else {
            EXPECT_TRUE(opened.empty());
        }
        EXPECT_EQ(thanked, !c.store);
        if (!c.store) {
            auto thanks = ThankYouDialog::getInstance();
            frames(30);
            if (thanks->isVisible()) {
                EXPECT_EQ(thanks->rate(), c.stars);
            }
        }
        clearAfterVote();
    }
}

// Only the literal true counts as a grant: the number 1, a text and an object all bring up the
// apology, just as false does. An error answer or no connection is not a refusal, so no message
// appears for them.
TEST_F(RatingPromptsTest, TheBonusIsGrantedOnlyByTrueAndAFailedRequestIsNoRefusal) {
    struct Case {
        const char* name;
        const char* reply;  // null: the fixture's answer
        bool offline;
        // Whether the message box is expected after the vote.
        bool sorry;
    };
    const Case cases[] = {
        {"granted by the fixture", nullptr, false, false},
        {"refused: false", "false", false, true},
        {"refused: a number", "1", false, true},
        {"refused: a text", "\"no\"", false, true},
        {"refused: an object", R"({"result":"no"})", false, true},
        {"an error answer", R"({"error":{"code":"5"}})", false, false},
        {"offline", nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) api->answer("game", RateUsPromo::ACTION, c.reply);
        if (c.offline) {
            Settings::OFFLINE_BEHAVIOR = true;
            HttpChecker::reset();
        }
        const size_t asked = sent(RateUsPromo::ACTION), done = completions();
        auto rate = RateUsPromo::getInstance();
        open(*rate, *rate);
        tap(in(*rate, "star_5"));
        tap(in(*rate, "btn"));
        // Offline no request leaves, so waiting for an answer would fail.
        if (!c.offline) {
            ASSERT_TRUE(answered(RateUsPromo::ACTION, asked + 1));
        }
        frames(30);
        EXPECT_EQ(Message::getInstance()->isVisible(), c.sorry);
        // Offline the vote still stores its version and opens the store; no completion goes.
        EXPECT_EQ(SharedObjectManager::getData(RateUsPromo::RATED_VERSION).toString(), Versions::getVersion());
        if (c.offline) {
            EXPECT_EQ(sent(RateUsPromo::ACTION), asked);
            EXPECT_EQ(completions(), done);
        }
        EXPECT_FALSE(rate->isVisible());
        clearAfterVote();
        Settings::OFFLINE_BEHAVIOR = false;
        // Undoes the override of this round; without it the later cases that set no reply would
        // still get the refusal.
        api->answer("game", RateUsPromo::ACTION, "true");
    }
}

TEST_F(RatingPromptsTest, TheRatingPromptIsForPhonesOnly) {
    EXPECT_TRUE(RateUsPromo::getInstance()->isConditionsFulfilled("login"));
    Settings::MOBILE = false;
    EXPECT_FALSE(RateUsPromo::getInstance()->isConditionsFulfilled("login"));
}

TEST_F(RatingPromptsTest, TheSlotFunPromptShowsTheOpenMachineAndClosesOnceAFaceIsChosen) {
    auto fun = SlotFunPromo::getInstance();
    GameModel* model = GameFacade::model();
    // With a model the machine number is set to 7 and the clip must stand on frame 7; without one,
    // frame 1 is expected.
    const int id = model ? 7 : 1;
    if (model) model->setCurrentGameId(id);
    open(*fun, *fun);
    auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(in(*fun, "slotContainer"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), id);
    EXPECT_EQ(textOf(in(*fun, "btnTf")), Locale::TEx("SlotFunPromo_btn", 500));
    // The comparison above would also hold if the text dropped its number, so the 500 is looked
    // for separately.
    EXPECT_NE(textOf(in(*fun, "btnTf")).find("500"), std::string::npos);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(in(*fun, "fun_" + std::to_string(i))->alpha(), 0.0) << i;
    EXPECT_TRUE(greyed(in(*fun, "btn")));
    tap(in(*fun, "btn"));
    frames(10);
    EXPECT_TRUE(fun->isVisible());
    // Transparent faces still take taps.
    tap(in(*fun, "fun_4"));
    // Exactly one face is opaque after the tap; the other four stay at alpha 0.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(in(*fun, "fun_" + std::to_string(i))->alpha(), i == 4 ? 1.0 : 0.0) << i;
    EXPECT_FALSE(greyed(in(*fun, "btn")));
    frames(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "prompt_slot_fun"));
    const size_t done = completions();
    tap(in(*fun, "btn"));
    frames(30);
    EXPECT_FALSE(fun->isVisible());
    // Closing this prompt through its button reports no completion, unlike the two rating prompts.
    EXPECT_EQ(sent("promoForUserCompleted"), done);
}

// The table checks the conditions for two places, then the window is used for real to show that
// its rate button stores the version and so blocks the next offer.
TEST_F(RatingPromptsTest, TheBonusLinkRatingPromptWaitsForAVersionWithoutAVote) {
    auto link = BonusLinkRateUsPromo::getInstance();
    struct Case {
        const char* name;
        const char* rated;  // "current", "old" or none
        bool declined;
        bool mobile;
        // The expected answers for the two places. They differ only after a decline, which blocks
        // the lobby but still lets the prompt through at the end of a round.
        bool lobby, roundEnd;
    };
    const Case cases[] = {
        {"no vote yet", nullptr, false, true, true, true},
        {"voted on this version", "current", false, true, false, false},
        {"voted on an older version", "old", false, true, true, true},
        {"declined", "old", true, true, false, true},
        {"declined, no vote", nullptr, true, true, false, true},
        {"off phones", nullptr, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text stands for no vote. Any stored version other than the current one, such as
        // 0.9.1, counts as a vote that has lapsed.
        SharedObjectManager::setData(
            RateUsPromo::RATED_VERSION,
            c.rated ? Value(std::string(c.rated) == "current" ? Versions::getVersion() : std::string("0.9.1"))
                    : Value(""));
        SharedObjectManager::setData(BonusLinkRateUsPromo::DONT_SHOW_AGAIN, c.declined ? "true" : "false");
        Settings::MOBILE = c.mobile;
        EXPECT_EQ(link->isConditionsFulfilled("lobby"), c.lobby);
        EXPECT_EQ(link->isConditionsFulfilled("round_end"), c.roundEnd);
    }
    // The last row of the table left the phone flag off.
    Settings::MOBILE = true;
    SharedObjectManager::setData(RateUsPromo::RATED_VERSION, "");
    open(*link, *link);
    EXPECT_EQ(textOf(in(*link, "txtBasic")), "");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "prompt_bonus_link_rate_us"));
    const size_t done = completions();
    tap(in(*link, "btnRate"));
    frames(30);
    EXPECT_FALSE(link->isVisible());
    EXPECT_EQ(SharedObjectManager::getData(RateUsPromo::RATED_VERSION).toString(), Versions::getVersion());
    ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
    EXPECT_EQ(api->calls("game", "promoForUserCompleted").back().param("promoCode"), "bonus_link_rate_us");
    if (!SettingsMobile::MARKET_URL().empty()) {
        EXPECT_EQ(opened, std::vector<std::string>{SettingsMobile::MARKET_URL()});
    }
    EXPECT_FALSE(link->isConditionsFulfilled("lobby"));

    // The conditions now refuse the prompt, yet it opens, since a direct show does not consult
    // them. That allows the close button to be tried too.
    open(*link, *link);
    tap(in(*link, "btnClosed"));
    frames(30);
    EXPECT_FALSE(link->isVisible());
}

// The text is the prompt's own condition: without one neither the queue nor the scheduler shows
// it, and hiding the window takes the text away again.
TEST_F(RatingPromptsTest, TheSharePromptNeedsItsTextWhichItClearsOnHide) {
    auto share = BonusLinkSharePromo::getInstance();
    EXPECT_FALSE(share->isConditionsFulfilled("lobby"));
    // Queued without a text: nothing.
    share->showPromo();
    frames(30);
    EXPECT_FALSE(share->isVisible());
    // The scheduler does not pick it, so no empty show is reported.
    const size_t shows = sent("promoForUserShowed");
    PromoManager::showPromo(BonusLinkSharePromo::CODE);
    frames(30);
    EXPECT_FALSE(share->isVisible());
    EXPECT_EQ(sent("promoForUserShowed"), shows);

    // Sets the text and shows the prompt in one call; the condition that failed above now holds.
    share->showPromoBonusLinkShare("Tell your friends about the big win!");
    frames(30);
    ASSERT_TRUE(share->isVisible());
    EXPECT_TRUE(share->isConditionsFulfilled("lobby"));
    EXPECT_EQ(textOf(in(*share, "txtBasic")), "Tell your friends about the big win!");
    // The same text sits in two fields of the artwork, and both must be filled.
    EXPECT_EQ(textOf(in(*share, "txtBasicColor")), "Tell your friends about the big win!");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "prompt_bonus_link_share"));
    tap(in(*share, "btnShare"));
    frames(30);
    EXPECT_FALSE(share->isVisible());
    EXPECT_EQ(share->text(), "");
    // A banner's click is not guarded by the text.
    share->showPromoPopup();
    frames(30);
    EXPECT_TRUE(share->isVisible());
    tap(in(*share, "btnClosed"));
    frames(30);
    EXPECT_FALSE(share->isVisible());
}

}  // namespace
