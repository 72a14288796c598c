// The notices and cross-promotions on the demo content's windows against the
// test server: Play and the store buttons with and without their addresses,
// the store window's close inert for its first second, the album episode walk
// and its mark, the spotters condition and the profile in front, the e-mail
// condition by its dates and the address field, the push condition by the
// close count, and the reminder's countdown until the daily bonus is ready.

#include <gtest/gtest.h>

#include <ctime>

#include "Framework.h"
#include "ProductVariants.h"
#include "engine/classes/Tokens.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/MobilePushExtended.h"
#include "engine/user/FwUser.h"
#include "engine/user/FwUserItems.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/TimeBonusController.h"
#include "model/common/TimeBonusDaily.h"
#include "model/game/slots/Game.h"
#include "rt/platform/DesktopPush.h"
#include "rt/platform/NativeServices.h"
#include "rt/platform/UrlOpener.h"
#include "support/ContentServerSettings.h"
#include "support/DemoLibrary.h"
#include "support/OfferFixture.h"
#include "support/ReferenceImage.h"
#include "testserver/ContentServer.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/common/profile/ProfileCollectionPuzzle.h"
#include "view/popups/promos/CrossPromos.h"
#include "view/popups/promos/NoticePromos.h"
#include "view/popups/system/Message.h"

namespace {

using rt::Value;

// Puts eight notices on the server's list and records the addresses they would open. Windows are
// driven by taps on named parts, and their effects are read from the test server's calls, the push
// device and the list of opened addresses.
class NoticePromosTest : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        Settings::STANDALONE = false;  // the device's push service, not the desktop build's
        // The windows draw from these libraries. They are kept in a member so that they live as
        // long as the test does.
        for (const char* name : {"Messages", "Profile"}) {
            auto lib = testsupport::registerDemoLibrary(name);
            ASSERT_TRUE(lib->ok()) << name << ": " << lib->error();
            libraries.push_back(lib);
        }
        // After the promotions' fixture, whose stand-ins take some of these names.
        for (const auto& [name, make] :
             {std::pair<const char*, PromoClasses::Maker>{"RemindPromo", &promoInstanceOf<RemindPromo>},
              {"GetEmailPromo", &promoInstanceOf<GetEmailPromo>},
              {"SpottersPromo", &promoInstanceOf<SpottersPromo>}})
            PromoClasses::join(name, make);
        // Addresses are collected instead of being opened, and true reports each one as handled.
        rt::UrlOpener::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The push prompts refuse to show once push is on, so it starts off and a test turns it on
        // where needed.
        rt::NativeServices::desktopPush()->setEnabled(false);
        // Listed at a place no test asks, so the start shows none of them.
        const auto at = [](const char* code, std::initializer_list<rt::Member> extra = {}) {
            Value r = record(code, {{"place_to_show", "level_up,"}});
            // Extra fields go on after the place, so a record may add settings or override what
            // was set before.
            for (const auto& m : extra) r.set(m.first, m.second);
            return r;
        };
        // Some gaps are deliberate: cross_velmaran has no "url" and play_mobile no App Store
        // address. The two push prompts carry close_count once as a number and once as a string,
        // and both forms must give the same limit.
        start(list(
            {at("cross_pdr", {{"custom_settings", Value::object({{"url", "https://example.com/pdr"}})}}),
             at("cross_velmaran"),
             at("play_mobile", {{"custom_settings", Value::object({{"googleplay", "https://example.com/gp"},
                                                                   {"amazon", "https://example.com/amz"}})}}),
             at("unlock_episode"), at("spotters"),
             at("get_email", {{"custom_settings",
                               Value::object({{"expireMonths", 6}, {"bonus", Value::object({{"credits", 5000}})}})}}),
             at("push_notification_permission", {{"custom_settings", Value::object({{"close_count", 2}})}}),
             at("remind", {{"custom_settings", Value::object({{"close_count", "2"}})}})}));
    }

    // The callers pass one object twice. The show belongs to IPromoPopup and the visibility to
    // UIContainer, and the helper needs both sides. It settles completely, so it is of no use to a
    // test that has to act within the first second.
    void open(IPromoPopup& promo, UIContainer& window) {
        promo.showPromoPopup();
        settle();
        ASSERT_TRUE(window.isVisible());
    }
    static rt::vector::DisplayObjectPtr in(const UIContainer& w, const std::string& name) {
        return OfferPromo::find(w.MC.list, name);
    }
    // Null when the code has no instance. The tests change the returned data directly to try other
    // settings without a new list.
    static std::shared_ptr<PromoData> dataOf(const std::string& code) {
        auto promo = PromoManager::getPromoInstanceByCode(code);
        return promo ? promo->promoData() : nullptr;
    }
    // A wall-clock moment `days` ago as the server writes dates, in the device's zone (UTC+2 here).
    static std::string localDate(double days, char separator = '-') {
        // The offset has the sign of minutes behind UTC, so it is -120 here. Subtracting -120 *
        // 60000 moves the moment two hours forward, and formatting it as UTC then prints the
        // device's local time.
        const double ms = rt::Runtime::wallClockMs() - days * 86400000.0 - Time::deviceTimezoneOffsetMinutes() * 60000;
        const std::time_t t = static_cast<std::time_t>(ms / 1000);
        std::tm tm{};
        // gmtime_r adds no zone of its own, so the result does not depend on the machine that runs
        // the test.
        gmtime_r(&t, &tm);
        char buf[40];
        const std::string f = std::string("%Y") + separator + "%m" + separator + "%d %H:%M:%S";
        // The text has 19 characters, well within the buffer of 40.
        std::strftime(buf, sizeof buf, f.c_str(), &tm);
        return buf;
    }
    // The frames give a message that is still on its way time to appear; without them it could
    // open after the check and cover the next case.
    void closeMessage() {
        frames(10);
        if (Message::getInstance()->isVisible()) Message::getInstance()->hide();
        settle();
    }

    std::vector<rt::library::ArtworkLibraryPtr> libraries;
    std::vector<std::string> opened;
};

// --- the cross-promotions and the store links ---

TEST_F(NoticePromosTest, PlayOpensTheRecordsAddressCompletesAndCloses) {
    // An empty list of addresses is a real expectation here: the promotion must still complete and
    // close, opening nothing.
    struct Case {
        const char* code;
        std::vector<std::string> opens;  // none without "url"
        const char* reference;
    };
    for (const Case& c : {Case{"cross_pdr", {"https://example.com/pdr"}, "notice_cross_pdr"},
                          Case{"cross_velmaran", {}, "notice_cross_velmaran"}}) {
        SCOPED_TRACE(c.code);
        auto promo = PromoManager::getPromoInstanceByCode(c.code);
        ASSERT_TRUE(promo);
        // One class serves both codes, so the instance found by code is cast to it for the
        // window's side.
        auto* window = dynamic_cast<CrossPromo*>(promo.get());
        ASSERT_TRUE(window);
        EXPECT_TRUE(promo->isConditionsFulfilled("lobby"));
        open(*window, *window);
        EXPECT_TRUE(matchesReference(engine->drawToPixels(1), c.reference));
        const size_t done = completions();
        // Cleared just before the tap, so addresses opened by the previous case do not count.
        opened.clear();
        // The label over the button lets the tap through.
        tap(in(*window, "txtPlay"));
        ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
        // Both promotions use the same action, so the code sent with the last call tells which of
        // them completed.
        EXPECT_EQ(api->calls("game", "promoForUserCompleted").back().param("promoCode"), c.code);
        EXPECT_EQ(opened, c.opens);
        settle();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(NoticePromosTest, TheStoreLinksAreForTheWebBuildAndEachButtonOpensItsStore) {
    auto links = PlayMobilePromo::getInstance();
    // The links lead to the mobile stores, so the condition refuses in the mobile build and the
    // flag must be false for the rest of the test.
    Settings::MOBILE = true;
    EXPECT_FALSE(links->isConditionsFulfilled("lobby"));
    Settings::MOBILE = false;
    EXPECT_TRUE(links->isConditionsFulfilled("lobby"));
    struct Case {
        const char* button;
        std::vector<std::string> opens;
    };
    // The record has no App Store address: that button completes and closes, opening nothing.
    for (const Case& c : {Case{"googleplay", {"https://example.com/gp"}}, Case{"appstore", {}},
                          Case{"amazon", {"https://example.com/amz"}}}) {
        SCOPED_TRACE(c.button);
        // A tap on any of the three buttons closes the window, so it is opened again for each
        // case.
        open(*links, *links);
        const size_t done = completions();
        opened.clear();
        tap(in(*links, c.button));
        ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
        EXPECT_EQ(api->calls("game", "promoForUserCompleted").back().param("promoCode"), "play_mobile");
        EXPECT_EQ(opened, c.opens);
        settle();
        EXPECT_FALSE(links->isVisible());
    }
}

TEST_F(NoticePromosTest, TheStoreLinksCloseIsInertForASecondAfterTheWindowAppeared) {
    auto links = PlayMobilePromo::getInstance();
    // The second pass shows that the wait begins anew with every show.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        // Shown by hand, because open() would let the window settle and use up part of the second
        // being measured.
        links->showPromoPopup();
        frames(19);  // the show effect (0.3 s) has ended
        ASSERT_TRUE(links->isVisible());
        if (show == 0) {
            EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "notice_play_mobile"));
        }
        // At the tap about 1.17 s have passed since the call (19 frames and 850 ms), but about
        // 0.87 s since the 0.3 s effect ended. The tap must be ignored, so the second counts from
        // the end of the effect. Another 300 ms takes it past the limit.
        run.advance(850);
        tap(in(*links, "btnClosed"));
        EXPECT_TRUE(links->isVisible());
        run.advance(300);
        tap(in(*links, "btnClosed"));
        settle();
        EXPECT_FALSE(links->isVisible());
    }
    // Closing is not completing, so the promotion remains on offer.
    EXPECT_EQ(completions(), 0u);
}

// --- the album episode notice ---

class UnlockEpisodeTest : public NoticePromosTest {
protected:
    // Adds what the album notice reads: a hall registry, the hall's token, a content server for
    // pictures, and the album popup that the notice's button opens.
    void SetUp() override {
        NoticePromosTest::SetUp();
        content = std::make_unique<testserver::ContentServer>(server, testsupport::contentDir());
        testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
        // "rio" from level 1, "sky" from level 3; the player is at level 10.
        CommonVariables::Halls = JsonUtil::parse(R"({
            "a": {"id": "2", "code": "rio", "type": "default", "enabled": "1", "allowed_level": "1"},
            "b": {"id": "3", "code": "sky", "type": "default", "enabled": "1", "allowed_level": "3"}})");
        // Builds the registry from the Halls value assigned above, so it has to come after it.
        Game::initHalls();
        Tokens::items = Value::object({{"rio", "hall_rio"}});
        PopupManager::addPopup<ProfileCollectionPuzzle>();
    }
    // An episode record with 24 stickers. An openLevelOffset of 0 adds nothing to the hall's
    // level, so the player at level 10 is past the level of both halls.
    static Value episode(const std::string& code, int id, int enabled = 1) {
        Value items = Value::object();
        for (int i = 1; i <= 24; ++i)
            items.set("item" + std::to_string(i), Value::object({{"idInCollection", i}, {"price", "40"}}));
        return Value::object(
            {{"id", id}, {"code", code}, {"enabled", enabled}, {"openLevelOffset", 0}, {"award", 1}, {"items", items}});
    }
    // The whole first episode of a hall and `more` stickers of its second.
    static void own(const std::string& hall, int more) {
        // Starts from an empty object and replaces the player's collections, so nothing from an
        // earlier case is left. With `more` at 0 the second episode exists but has no stickers.
        Value c = Value::object();
        Value first = Value::object(), second = Value::object();
        for (int i = 1; i <= 24; ++i)
            first.set("item" + std::to_string(i), Value::object({{"count", 1}, {"idInCollection", i}}));
        for (int i = 1; i <= more; ++i)
            second.set("item" + std::to_string(i), Value::object({{"count", 1}, {"idInCollection", i}}));
        c.set(hall + "_episode1", Value::object({{"enabled", true}, {"items", first}}));
        c.set(hall + "_episode2", Value::object({{"enabled", true}, {"items", second}}));
        Framework::user().setCollections(c);
    }
    // A member of the derived fixture is destroyed before those of its base, so the content server
    // goes before the test server it was built on.
    std::unique_ptr<testserver::ContentServer> content;
};

// An episode is announced if its hall is known, it is enabled, it is not the first, the one before
// it is complete, and its id is not among those already shown. The cases after the second break
// one of these at a time.
TEST_F(UnlockEpisodeTest, OnlyAnAllowedEpisodeAboveTheFirstNotShownYetIsAnnounced) {
    auto notice = UnlockEpisodePromo::getInstance();
    struct Case {
        const char* name;
        std::vector<Value> records;
        bool ownsFirst;
        Value shown;
        int expected;  // the announced record's id, 0 for none
    };
    const Case cases[] = {
        {"only first episodes", {episode("rio_episode1", 11), episode("sky_episode1", 21)}, true, Value::object(), 0},
        {"the second, its first complete",
         {episode("rio_episode1", 11), episode("rio_episode2", 12)},
         true,
         Value::object(),
         12},
        {"the second, its first not complete",
         {episode("rio_episode1", 11), episode("rio_episode2", 12)},
         false,
         Value::object(),
         0},
        {"the second already shown",
         {episode("rio_episode1", 11), episode("rio_episode2", 12)},
         true,
         Value::object({{"12", 1}}),
         0},
        {"the second disabled",
         {episode("rio_episode1", 11), episode("rio_episode2", 12, 0)},
         true,
         Value::object(),
         0},
        {"a hall not in the registry",
         {episode("moon_episode1", 31), episode("moon_episode2", 32)},
         true,
         Value::object(),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value records = Value::object();
        // The collections are keyed by episode code, while the shown marks are keyed by record id:
        // 12 stands for rio_episode2.
        for (const auto& r : c.records) records.set(r["code"].toString(), r);
        CommonVariables::Collections = records;
        // The first three letters of the code give the hall, so rio_episode1 yields "rio", and its
        // first episode is filled completely.
        own(c.records.front()["code"].toString().substr(0, 3), 0);
        if (!c.ownsFirst) Framework::user().setCollections(Value::object());
        Framework::user().set("episodesShowed", c.shown);
        EXPECT_EQ(notice->isConditionsFulfilled("lobby"), c.expected != 0);
        // Read after the condition, since it is the condition that picks the record. When nothing
        // qualifies the episode is not an object, and that counts as 0.
        EXPECT_EQ(notice->episode().isObject() ? notice->episode()["id"].toNumber() : 0, c.expected);
    }
}

TEST_F(UnlockEpisodeTest, TheShowMarksTheEpisodeTellsTheServerAndTheButtonOpensTheAlbum) {
    Value records = Value::object();
    for (const auto& r : {episode("rio_episode1", 11), episode("rio_episode2", 12)})
        records.set(r["code"].toString(), r);
    CommonVariables::Collections = records;
    // All 24 stickers of the first episode and 6 of the second, the state behind the progress of
    // 30 out of 48.
    own("rio", 6);
    auto notice = UnlockEpisodePromo::getInstance();
    // Asked before the show for a reason: this call selects the episode that the window then
    // presents.
    ASSERT_TRUE(notice->isConditionsFulfilled("lobby"));
    const size_t told = sent(UnlockEpisodePromo::ACTION);
    open(*notice, *notice);
    EXPECT_EQ(textOf(in(*notice, "caption")), Locale::TEx("episodeIsUnlocked", Locale::T("hall_rio"), 2));
    // 24 + 6 of the 48 stickers of the two episodes.
    EXPECT_EQ(textOf(in(*notice, "progressTxt")), "30 / 48");
    // The bar is scaled by the same fraction as the text, 30 / 48 = 0.625.
    EXPECT_DOUBLE_EQ(in(*notice, "progress")->scaleX(), 30.0 / 48);
    // The player's own data is marked by the show itself; the server's answer is awaited
    // afterwards.
    EXPECT_EQ(Framework::user().get("episodesShowed")["12"].toNumber(), 1);
    ASSERT_TRUE(answered(UnlockEpisodePromo::ACTION, told + 1));
    const auto call = api->calls("game", UnlockEpisodePromo::ACTION).back();
    EXPECT_EQ(call.param("eids"), Framework::user().externalIDClean());
    EXPECT_EQ(call.param("idEpisode"), "12");
    EXPECT_EQ(call.param("isSring"), "1");
    // The hall's picture is loaded from the content server. The test waits until it has been
    // requested and then pumps on with a condition that stays false, so it has time to arrive
    // before the picture is compared.
    ASSERT_TRUE(pumpUntil(run, [&] { return content->hits("sources/hallsrio.png") > 0; }));
    pumpUntil(
        run, [] { return false; }, 300);
    settle();
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "notice_unlock_episode"));
    // Announced once.
    EXPECT_FALSE(notice->isConditionsFulfilled("lobby"));

    tap(in(*notice, "btn"));
    settle();
    EXPECT_FALSE(notice->isVisible());
    auto album = ProfileCollectionPuzzle::getInstance();
    // The album may be open already or be the next in the queue; either proves that the button
    // asked for it.
    EXPECT_TRUE(album->isVisible() || (!queue().empty() && queue().front() == ProfileCollectionPuzzle::QUALIFIED_NAME));
    // The notice must have left the queue, or it would come up again after the album.
    for (const auto& q : queue()) EXPECT_NE(q, UnlockEpisodePromo::QUALIFIED_NAME);
    EXPECT_EQ(completions(), 0u);
}

TEST_F(UnlockEpisodeTest, OfflineTheEpisodeIsMarkedLocallyAndNothingIsSent) {
    Value records = Value::object();
    for (const auto& r : {episode("rio_episode1", 11), episode("rio_episode2", 12)})
        records.set(r["code"].toString(), r);
    CommonVariables::Collections = records;
    own("rio", 0);
    Settings::OFFLINE_BEHAVIOR = true;
    HttpChecker::reset();
    auto notice = UnlockEpisodePromo::getInstance();
    ASSERT_TRUE(notice->isConditionsFulfilled("lobby"));
    open(*notice, *notice);
    // An absence cannot be awaited, so the loop runs its full length to give an unwanted request
    // the chance to go out.
    pumpUntil(
        run, [] { return false; }, 30);
    EXPECT_EQ(sent(UnlockEpisodePromo::ACTION), 0u);
    // The local mark alone keeps the notice from repeating, even though the server was not told.
    EXPECT_EQ(Framework::user().get("episodesShowed")["12"].toNumber(), 1);
    EXPECT_FALSE(notice->isConditionsFulfilled("lobby"));
}

// --- the spotters pointer ---

TEST_F(NoticePromosTest, SpottersShowOnlyToAPlayerWithoutEitherSpotter) {
    auto spotters = SpottersPromo::getInstance();
    struct Case {
        const char* name;
        std::vector<const char*> subcodes;  // of "spotter" items
        bool shown;
    };
    // Either of the two subcodes is enough to stop the notice; a spotter with another subcode does
    // not count.
    const Case cases[] = {{"none", {}, true},
                          {"another kind", {"gold"}, true},
                          {"daub", {"daub"}, false},
                          {"bingo only", {"bingo"}, false},
                          {"both", {"daub", "bingo"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Framework::user().items().list.clear();  // items are merged, never removed
        Value items = Value::array();
        int id = 1;
        for (const char* sub : c.subcodes)
            items.push(Value::object({{"id", id++}, {"code", "spotter"}, {"subcode", sub}, {"count", 1}}));
        // A daub item of a different code is present in every case, so a check by subcode alone
        // would wrongly refuse the first two.
        items.push(Value::object({{"id", 99}, {"code", "room"}, {"subcode", "daub"}, {"count", 1}}));
        Framework::user().set("items", items);
        EXPECT_EQ(spotters->isConditionsFulfilled("lobby"), c.shown);
    }
}

TEST_F(NoticePromosTest, GetSpottersOpensTheProfileInFrontAndTheWindowComesBackAfterIt) {
    ProductVariants::install(Profile::QUALIFIED_NAME);
    PopupManager::addPopup<Profile>();
    auto spotters = SpottersPromo::getInstance();
    open(*spotters, *spotters);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "notice_spotters"));
    // The label lies over the button and must let the tap through to it.
    tap(in(*spotters, "txtLocaleGetSpotters"));
    settle();
    auto profile = Profile::getInstance();
    EXPECT_TRUE(profile->isVisible());
    EXPECT_EQ(profile->currentPage, Profile::PAGE_SPOTTERS);
    // The pointer steps aside while the profile is in front. Closing the profile brings it back,
    // and none of this completes the promotion.
    EXPECT_FALSE(spotters->isVisible());
    profile->hideProfile();
    settle();
    EXPECT_TRUE(spotters->isVisible());
    EXPECT_EQ(completions(), 0u);
}

// --- the e-mail prompt ---

TEST_F(NoticePromosTest, TheEmailPromptShowsWithoutAVerifiedAddressOrOnceItsVerificationExpired) {
    auto email = GetEmailPromo::getInstance();
    auto data = dataOf("get_email");
    ASSERT_TRUE(data);
    // Kept so that cases with an expiry can restore the setting after a case that removed it.
    const Value months = data->custom_settings;
    struct Case {
        const char* name;
        const char* verified;
        std::string date;
        bool expireMonths;
        bool shown;
    };
    // Six months count as 6 * 30 = 180 days and the limit is inclusive: 179 days do not show the
    // prompt, 180 do. A date that cannot be read, February 31 included, leaves the verification
    // standing. An empty date counts as no verification, with or without the expiry setting.
    const Case cases[] = {
        {"verified 179 days ago", "1", localDate(179), true, false},
        {"verified 181 days ago", "1", localDate(181), true, true},
        {"with slashes, 181 days ago", "1", localDate(181, '/'), true, true},
        {"exactly six months ago", "1", localDate(180), true, true},
        {"without expireMonths, long ago", "1", localDate(3000), false, false},
        {"an unreadable date", "1", "some day", true, false},
        {"a date with a bad day", "1", "2026-02-31 10:00:00", true, false},
        {"no date, verified", "1", "", true, true},
        {"no date, no expiry setting", "1", "", false, true},
        {"not verified, fresh date", "", localDate(1), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->custom_settings = c.expireMonths ? months : Value::object();
        Framework::user().set("emailVerified", c.verified);
        Framework::user().set("emailVerifyDate", c.date);
        EXPECT_EQ(email->isConditionsFulfilled("lobby"), c.shown);
    }
}

// Follows the address field through focus, leaving and typing, then checks how the title changes
// with the bonus setting.
TEST_F(NoticePromosTest, TheEmailPromptsTitleCarriesTheBonusAndItsFieldKeepsAPlaceholder) {
    auto email = GetEmailPromo::getInstance();
    open(*email, *email);
    EXPECT_EQ(textOf(in(*email, "title")), Locale::TEx("titleGetEmail", "5000"));
    // The title is drawn by two fields, and both must change together when the amount is filled
    // in.
    EXPECT_EQ(textOf(in(*email, "titleColor")), textOf(in(*email, "title")));
    EXPECT_EQ(textOf(in(*email, "txtGetEmailContent")), Locale::T("contentGetEmail"));
    EXPECT_EQ(textOf(in(*email, "txtToVerifyColor")), Locale::T("content2GetEmail"));
    EXPECT_EQ(textOf(in(*email, GetEmailPromo::FIELD)), Locale::T("enterEmail"));
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "notice_get_email"));

    // A tap on the field empties the placeholder and goes no further.
    tap(in(*email, GetEmailPromo::FIELD));
    EXPECT_EQ(textOf(in(*email, GetEmailPromo::FIELD)), "");
    EXPECT_TRUE(email->isVisible());
    // Leaving it empty brings the placeholder back; a typed address stays.
    tap(in(*email, "background"));
    EXPECT_EQ(textOf(in(*email, GetEmailPromo::FIELD)), Locale::T("enterEmail"));
    // The placeholder is a text in the same field, so typed() has to report it as nothing entered.
    EXPECT_EQ(email->typed(), "");
    tap(in(*email, GetEmailPromo::FIELD));
    std::dynamic_pointer_cast<rt::vector::TextField>(in(*email, GetEmailPromo::FIELD))->setText("robin@example.com");
    tap(in(*email, "background"));
    EXPECT_EQ(email->typed(), "robin@example.com");
    // A second tap selects the whole address.
    tap(in(*email, GetEmailPromo::FIELD));
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(in(*email, GetEmailPromo::FIELD));
    // A selection from 0 to the length lets the player replace the address by typing, while the
    // tap on a placeholder clears the field.
    EXPECT_EQ(field->selectionBeginIndex(), 0);
    EXPECT_EQ(field->selectionEndIndex(), field->length());

    // Without the setting the title is the token alone.
    email->hide();
    settle();
    // The setting is changed while the window is closed, because the title is put together when it
    // opens.
    dataOf("get_email")->custom_settings = Value::object();
    open(*email, *email);
    EXPECT_EQ(textOf(in(*email, "title")), Locale::T("titleGetEmail"));
}

// Separates three stages: an address refused before sending, a request that the server turns down,
// and one that it accepts. The first two leave the window open with a message over it.
TEST_F(NoticePromosTest, SendGivesTheServerATypedAddressAndOnlyATakenOneClosesTheWindow) {
    auto email = GetEmailPromo::getInstance();
    struct Case {
        const char* name;
        const char* typed;
        const char* reply;  // null: the fixture's answer
        bool offline;
        bool sends, closes;
    };
    const Case cases[] = {
        {"the placeholder", nullptr, nullptr, false, false, false},
        {"no address", "robin", nullptr, false, false, false},
        {"two at signs", "a@b@example.com", nullptr, false, false, false},
        {"an error answer", "robin@example.com", R"({"error":{"code":"7"}})", false, true, false},
        {"refused", "robin@example.com", "false", false, true, false},
        {"offline", "robin@example.com", nullptr, true, false, false},
        {"taken", " robin@example.com ", R"({"result":"ok"})", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) api->answer("game", GetEmailPromo::ACTION, c.reply);
        // Set in every case, not just the offline one, so the case after it is online again.
        Settings::OFFLINE_BEHAVIOR = c.offline;
        HttpChecker::reset();
        open(*email, *email);
        if (c.typed)
            std::dynamic_pointer_cast<rt::vector::TextField>(in(*email, GetEmailPromo::FIELD))->setText(c.typed);
        const size_t asked = sent(GetEmailPromo::ACTION);
        tap(in(*email, "sendButtonText"));
        if (c.sends) {
            ASSERT_TRUE(answered(GetEmailPromo::ACTION, asked + 1));
            EXPECT_EQ(api->calls("game", GetEmailPromo::ACTION).back().param("email"), "robin@example.com");
        } else {
            // Nothing is expected to be sent, so a fixed wait stands in for the answer.
            pumpUntil(
                run, [] { return false; }, 30);
            EXPECT_EQ(sent(GetEmailPromo::ACTION), asked);
        }
        settle();
        EXPECT_EQ(email->isVisible(), !c.closes);
        if (!c.closes) {
            EXPECT_TRUE(Message::getInstance()->isVisible());
            if (c.typed) {
                // The text stays exactly as typed, so the player can correct it instead of
                // entering it again.
                EXPECT_EQ(email->typed(), std::string(c.typed));
            }
        }
        // The message lies over the prompt and has to go first; then the prompt is closed so that
        // the next case starts from a fresh show.
        closeMessage();
        if (email->isVisible()) email->hide();
        settle();
    }
    // Completion comes only from the server's notification.
    EXPECT_EQ(completions(), 0u);
}

// --- the push prompts ---

TEST_F(NoticePromosTest, ThePushPromptsShowUpToTheirCloseCountAndNeverOncePushIsOn) {
    struct Case {
        const char* name;
        bool closeCount;  // the record's "close_count" 2
        int showCount;    // -1: no history entry
        bool pushOn;
        bool shown;
    };
    // The limit is inclusive: with close_count 2, a showCount of 2 still shows the prompt and 3
    // does not. Without the setting any history entry stops it, even one with a count of 0. Push
    // being on overrules everything else.
    const Case cases[] = {
        {"no entry", true, -1, false, true},
        {"shown 0 times", true, 0, false, true},
        {"shown twice", true, 2, false, true},
        {"shown three times", true, 3, false, false},
        {"no setting, no entry", false, -1, false, true},
        {"no setting, an entry", false, 0, false, false},
        {"push on", true, -1, true, false},
    };
    // Both prompts follow one rule, so the same table is run against each.
    for (const char* code : {"push_notification_permission", "remind"}) {
        auto data = dataOf(code);
        ASSERT_TRUE(data);
        const Value settings = data->custom_settings;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(code) + ": " + c.name);
            data->custom_settings = c.closeCount ? settings : Value::object();
            // No entry and an entry with a count of 0 are different inputs, so -1 stands for the
            // empty history. An existing entry is dated three days back.
            setHistory(c.showCount < 0 ? Value::object()
                                       : Value::object({{code, entry(NOW - 86400 * 3, {{"showCount", c.showCount}})}}));
            rt::NativeServices::desktopPush()->setEnabled(c.pushOn);
            EXPECT_EQ(PromoManager::getPromoInstanceByCode(code)->isConditionsFulfilled("lobby"), c.shown);
        }
        // Put back after the last case, which may have left the data without settings.
        data->custom_settings = settings;
    }
}

// Goes through the three ways out of the prompt: later, turn on, and turn on where the device has
// no push service.
TEST_F(NoticePromosTest, TurnOnRegistersForPushCompletesAndClosesAndLaterOnlyCloses) {
    auto push = PushNotificationPermissionPromo::getInstance();
    auto* device = rt::NativeServices::desktopPush();
    MobilePushExtended::getInstance();
    open(*push, *push);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "notice_push_permission"));
    tap(in(*push, "txtLater"));
    settle();
    EXPECT_FALSE(push->isVisible());
    // Putting it off must not register the device.
    EXPECT_EQ(device->registrations(), 0);

    open(*push, *push);
    const size_t done = completions();
    tap(in(*push, "txtBtnTurnOn"));
    ASSERT_TRUE(answered("promoForUserCompleted", done + 1));
    EXPECT_EQ(api->calls("game", "promoForUserCompleted").back().param("promoCode"), "push_notification_permission");
    EXPECT_EQ(device->registrations(), 1);
    settle();
    EXPECT_FALSE(push->isVisible());

    // Without a push service nothing registers; the promotion still completes.
    device->setSupported(false);
    // Reset after the device lost its support, so the next tap does not go through an instance set
    // up while push was available.
    MobilePushExtended::reset();
    open(*push, *push);
    tap(in(*push, "btnTurnOn"));
    ASSERT_TRUE(answered("promoForUserCompleted", done + 2));
    // Still the one registration from before, although the completion count has gone up by two.
    EXPECT_EQ(device->registrations(), 1);
}

// Adds the daily bonus timer to the notices, since the reminder's countdown and its closing both
// depend on it.
class RemindTest : public NoticePromosTest {
protected:
    void SetUp() override {
        NoticePromosTest::SetUp();
        // The daily bonus is the only timer registered, so nothing else can influence the
        // countdown.
        TimeBonusController::getInstance().setTimeBonuses({&TimeBonusDaily::getInstance()});
    }
    // The daily bonus is ready in `seconds`.
    static void readyIn(double seconds) {
        // The bonus is ready once INTERVAL has passed since the last one. Setting that time to now
        // - INTERVAL + seconds leaves exactly `seconds` to wait.
        Framework::user().set("lastDailyBonusTime", Time::serverUnixTime() - TimeBonusDaily::INTERVAL + seconds);
        // Recalculates at once, so an open window sees the new time without waiting for a regular
        // update.
        TimeBonusDaily::getInstance().update();
    }
    // Joins the three fields into one string such as 01:02:03, so a test compares a single moment
    // and not three separate reads.
    static std::string counters(const UIContainer& w) {
        auto c = in(w, "counters");
        return textOf(OfferPromo::find(c, "h")) + ":" + textOf(OfferPromo::find(c, "m")) + ":" +
               textOf(OfferPromo::find(c, "s"));
    }
};

TEST_F(RemindTest, TheCountdownRunsUntilTheDailyBonusIsReadyAndThenTheWindowGoes) {
    auto remind = RemindPromo::getInstance();
    // 3723.4 s is 1 h 2 min 3.4 s. The fraction leaves some room, but opening takes time too, so
    // the display may already have moved on to 01:02:02.
    readyIn(3723.4);
    open(*remind, *remind);
    const std::string first = counters(*remind);
    EXPECT_TRUE(first == "01:02:03" || first == "01:02:02") << first;
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "notice_remind"));
    seconds(3);
    const std::string later = counters(*remind);
    EXPECT_NE(later, first);
    // Three seconds later the minute may have turned, giving 01:02:00 or 01:01:59, so the
    // comparison stops before the last minute digit.
    EXPECT_EQ(later.substr(0, 4), "01:0");

    // Ready while open: gone within a second.
    readyIn(2.5);
    // One second in, about 1.5 s remain and the window must still be there. Three more pass the
    // moment the bonus is ready.
    seconds(1);
    EXPECT_TRUE(remind->isVisible());
    seconds(3);
    settle();
    EXPECT_FALSE(remind->isVisible());

    // Shown while ready: it goes at once.
    remind->showPromoPopup();
    settle();
    EXPECT_FALSE(remind->isVisible());
}

// Both answers close the window, but only Yes registers the device and completes the promotion.
TEST_F(RemindTest, YesRegistersAndCompletesNoOnlyCloses) {
    auto remind = RemindPromo::getInstance();
    MobilePushExtended::getInstance();
    readyIn(5000);
    open(*remind, *remind);
    tap(in(*remind, "txtBtnNo"));
    settle();
    EXPECT_FALSE(remind->isVisible());
    EXPECT_EQ(completions(), 0u);
    open(*remind, *remind);
    tap(in(*remind, "txtBtnYes"));
    ASSERT_TRUE(answered("promoForUserCompleted", 1));
    EXPECT_EQ(api->calls("game", "promoForUserCompleted").back().param("promoCode"), "remind");
    EXPECT_EQ(rt::NativeServices::desktopPush()->registrations(), 1);
    settle();
    EXPECT_FALSE(remind->isVisible());
}

// The daily bonus dialog asks for the reminder by code, wherever the record is listed.
TEST_F(RemindTest, TheDailyBonusDialogsRequestShowsItWithoutItsPlaceButNotOncePushIsOn) {
    // showPromo() by code passes over the place, for which the record names level_up, but not over
    // the reminder's own condition. The same request is therefore refused with push on and granted
    // with push off.
    auto remind = RemindPromo::getInstance();
    readyIn(5000);
    rt::NativeServices::desktopPush()->setEnabled(true);
    PromoManager::showPromo("remind");
    settle();
    EXPECT_FALSE(remind->isVisible());
    rt::NativeServices::desktopPush()->setEnabled(false);
    PromoManager::showPromo("remind");
    settle();
    EXPECT_TRUE(remind->isVisible());
}

}  // namespace
