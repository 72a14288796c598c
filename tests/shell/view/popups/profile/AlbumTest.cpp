// The sticker album on a registry of test halls: the page's row, the
// purchase and the exchange against the test server, the album popup's
// turning, swipes, zooms and completion, the notices and the pictures.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProductVariants.h"
#include "engine/classes/Tokens.h"
#include "engine/effects/ListWithScrollingHorisontal.h"
#include "engine/events/FwEventType.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/JsonUtil.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/HallData.h"
#include "rt/core/Random.h"
#include "rt/platform/Capabilities.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MovieClip.h"
#include "support/ContentServerSettings.h"
#include "support/ReferenceImage.h"
#include "support/TempDir.h"
#include "testserver/AlbumServer.h"
#include "testserver/ContentServer.h"
#include "view/gui/common/AnimationsPopups.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/lobby/LobbyDialogs.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/common/EpisodeCompleteDialog.h"
#include "view/popups/common/GotCollectionDialog.h"
#include "view/popups/common/profile/Collection.h"
#include "view/popups/common/profile/EpisodeLockedDialog.h"
#include "view/popups/common/profile/EpisodeSoonDialog.h"
#include "view/popups/common/profile/ProfileCollectionPuzzle.h"
#include "view/popups/common/profile/ProfilePageCollection.h"
#include "view/popups/common/profile/ProfilePageCollectionTandrimo.h"
#include "view/popups/common/profile/ProfilePuzzleInfo.h"
#include "view/popups/profile/ProfileFixture.h"
#include "view/popups/system/Message.h"
#include "wiring/SystemDialogsWiring.h"

using rt::Value;

namespace {

// Halls: "rio" (level 1, three episodes: the second from level 3, the third
// coming soon), "sky" (open from level 3, its episodes from level 9), "moon"
// (level 20) and the disabled "dust" (level 2).
const char* kHalls = R"({
    "a": {"id": "2", "code": "rio", "type": "default", "enabled": "1", "allowed_level": "1"},
    "b": {"id": "3", "code": "sky", "type": "default", "enabled": "1", "allowed_level": "3"},
    "c": {"id": "4", "code": "moon", "type": "default", "enabled": "1", "allowed_level": "20"},
    "d": {"id": "5", "code": "dust", "type": "default", "enabled": "0", "allowed_level": "2"}})";

// Builds the price list of an episode under the keys item1 to itemN. Prices are sent as text, so
// the code that reads them has to convert them.
Value records(int n, int price) {
    Value out = Value::object();
    for (int i = 1; i <= n; ++i)
        out.set("item" + std::to_string(i), Value::object({{"idInCollection", i}, {"price", std::to_string(price)}}));
    return out;
}

// Both ends are included: held(1, 10) gives ten stickers, and held(3, 3, 2) gives two copies of
// item3 alone.
Value held(int from, int to, int count = 1) {
    Value out = Value::object();
    for (int i = from; i <= to; ++i)
        out.set("item" + std::to_string(i), Value::object({{"count", count}, {"idInCollection", i}}));
    return out;
}

// An episode opens at its hall's level plus the offset. The second of "rio" needs level 1 + 2 = 3,
// and the one of "sky" needs 3 + 6 = 9. Each has 24 stickers at a base price of 40.
Value episodeRecord(const std::string& code, int enabled, int offset, int award) {
    return Value::object({{"id", code},
                          {"code", code},
                          {"enabled", enabled},
                          {"openLevelOffset", offset},
                          {"award", award},
                          {"items", records(24, 40)}});
}

// Sets up the halls, the collections and the servers of the album, and offers helpers that read
// the page's cells, open the album popup and send taps and drags through the input router. Level
// and collections of the own player are set by each test before the page or popup is shown.
class AlbumTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        album = std::make_unique<testserver::AlbumServer>(*api);
        useContent();
        SystemDialogsWiring::message();
        ProductVariants::install(Message::QUALIFIED_NAME);
        // The halls and collections are put in place before `initHalls`, which builds the game's
        // halls from them.
        CommonVariables::Halls = JsonUtil::parse(kHalls);
        Value c = Value::object();
        c.set("rio_episode1", episodeRecord("rio_episode1", 1, 0, 3));
        c.set("rio_episode2", episodeRecord("rio_episode2", 1, 2, 5));
        // Disabled, so it counts as coming soon whatever the player's level is.
        c.set("rio_episode3", episodeRecord("rio_episode3", 0, 4, 7));
        c.set("sky_episode1", episodeRecord("sky_episode1", 1, 6, 1));
        c.set("moon_episode1", episodeRecord("moon_episode1", 1, 0, 1));
        CommonVariables::Collections = c;
        Tokens::items = Value::object({{"rio", "hall_rio"}});
        Game::initHalls();
        // From here on the page's `getInstance` yields the product's own page, which `page` relies
        // on.
        ProductVariants::install(ProfilePageCollection::QUALIFIED_NAME);
        PopupManager::addPopup<ProfileCollectionPuzzle>();
        PopupManager::addPopup<EpisodeCompleteDialog>();
        PopupManager::addPopup<GotCollectionDialog>();
        ProductVariants::install(BuyDoneDialog::QUALIFIED_NAME);
        AnimationsPopups::getInstance()->show();
    }
    void useContent() {
        storage.useAsStorageRoot();
        content = std::make_unique<testserver::ContentServer>(server, testsupport::contentDir());
        testsupport::useContentServer(server.port(), "/alt/", "tandrimo");
    }
    // Runs until the picture of the path has been served and has landed.
    void pictureServed(const std::string& path) {
        ASSERT_TRUE(pumpUntil(run, [&] { return content->hits("sources/" + path) > 0; }));
        pumpUntil(
            run, [] { return false; }, 300);
        settle();
    }
    // Takes seconds and passes on milliseconds, so tests can state times as the animations do.
    void seconds(double s) { run.advance(s * 1000); }
    // Replaces the whole collection of the own player; nothing held before is kept.
    static void own(Value collections) { Framework::user().setCollections(collections); }

    // Yields null if another page class is installed; the callers use the result unchecked.
    std::shared_ptr<ProfilePageCollectionTandrimo> page() {
        return std::dynamic_pointer_cast<ProfilePageCollectionTandrimo>(ProfilePageCollection::getInstance());
    }
    std::shared_ptr<ProfileCollectionPuzzle> puzzle() { return ProfileCollectionPuzzle::getInstance(); }
    // A named part of the page's look ("pageCollection/totalProgress").
    rt::vector::DisplayObjectPtr pagePart(const std::string& path) {
        rt::vector::DisplayObjectPtr at = page()->MC.list;
        size_t from = 0;
        while (at) {
            auto* c = dynamic_cast<rt::vector::Container*>(at.get());
            const size_t slash = path.find('/', from);
            // At the last name `slash` is npos, and substr then takes everything up to the end.
            at = c ? c->getChildByName(path.substr(from, slash == std::string::npos ? slash : slash - from)) : nullptr;
            if (slash == std::string::npos) return at;
            from = slash + 1;
        }
        return nullptr;
    }
    // The data are set before the show, because the popup picks its episode from them. With a
    // sticker given, that sticker is shown as newly arrived.
    void openPuzzle(const std::string& hall = "rio", const std::string& sticker = "") {
        puzzle()->setData(hall, sticker);
        PopupManager::showPopup(*puzzle());
        settle();
        ASSERT_TRUE(puzzle()->isVisible());
        // The busy indicator holds the screen until the picture has come.
        ASSERT_TRUE(pumpUntil(run, [] { return !GamePreloader::getInstance()->isVisible(); }));
        settle();
    }
    rt::vector::DisplayObjectPtr cell(const std::string& code) {
        // There are no cells until the page has built its row, so null is a normal result here.
        return page()->tabCollections() ? page()->tabCollections()->getChildByName(code) : nullptr;
    }
    std::string cellText(const std::string& code) {
        auto* c = dynamic_cast<rt::vector::Container*>(cell(code).get());
        auto* p = c ? dynamic_cast<rt::vector::Container*>(c->getChildByName("progressMC").get()) : nullptr;
        return p ? textOf(p->getChildByName("progressTxt")) : "<no cell>";
    }
    // A scale of -1 stands for an absent cell, since an empty bar already uses 0.
    double cellBar(const std::string& code) {
        auto* c = dynamic_cast<rt::vector::Container*>(cell(code).get());
        auto* p = c ? dynamic_cast<rt::vector::Container*>(c->getChildByName("progressMC").get()) : nullptr;
        return p ? p->getChildByName("progress")->scaleX() : -1;
    }
    std::string cellLook(const std::string& code) {
        auto* clip = dynamic_cast<rt::vector::MovieClip*>(cell(code).get());
        return clip ? clip->currentLabel() : "<no clip>";
    }
    // Presses, drags and releases through the input router, in stage pixels.
    void drag(double x0, double y0, double x1, double y1) {
        // A press and release at the same point makes this a tap; several tests use it that way.
        engine->input().mouseMove(x0, y0);
        engine->input().mouseDown(x0, y0);
        engine->input().mouseMove(x1, y1);
        engine->input().mouseUp(x1, y1);
        settle();
        // A turn loads the new episode's picture behind the busy indicator.
        ASSERT_TRUE(pumpUntil(run, [] { return !GamePreloader::getInstance()->isVisible(); }));
        settle();
    }
    static double zoomScale() {
        // The zoom depends on the kind of screen, so the expected scale is chosen by the same
        // question.
        return CapabilitiesFW::getScreenType() == CapabilitiesFW::SCREEN_TYPE_SMALL ? 1.27 : 1.65;
    }
    rt::Point centreOf(const rt::vector::DisplayObjectPtr& o) {
        // The bounds are measured in the coordinates of `list`, which the callers then use as
        // stage pixels.
        const rt::Rect b = o->getBounds(list.get());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind("DIALOG_SHOW_EVENT Message", 0) == 0) out.push_back(e);
        return out;
    }

    // Members are destroyed in reverse order, so the directory outlives the two servers declared
    // after it.
    TempDir storage;
    std::unique_ptr<testserver::AlbumServer> album;
    std::unique_ptr<testserver::ContentServer> content;
};

TEST_F(AlbumTest, TheLobbyMakesEachClassAndRegistersThePopups) {
    struct Case {
        const char* name;
        bool popup;
    };
    // The page is a tab of the profile and no popup by itself, so it must be among the dialogs but
    // not among the popup registrations.
    for (const Case& c : {Case{"view.popups.common.profile::ProfilePageCollection", false},
                          Case{"view.popups.common.profile::ProfileCollectionPuzzle", true},
                          Case{"view.popups.common::EpisodeCompleteDialog", true},
                          Case{"view.popups.common::GotCollectionDialog", true}}) {
        SCOPED_TRACE(c.name);
        // Both flags start as false, so a class that is not listed at all fails in the same way as
        // one listed but not built.
        bool inDialogs = false, inPopups = false;
        for (const auto& e : LobbyDialogs::dialogList())
            if (e.qualifiedName == c.name) inDialogs = e.built;
        for (const auto& e : LobbyDialogs::popupRegistrations())
            if (e.qualifiedName == c.name) inPopups = e.built;
        EXPECT_TRUE(inDialogs);
        EXPECT_EQ(inPopups, c.popup);
        const auto* entry = LobbyDialogs::find(c.name);
        ASSERT_TRUE(entry);
        auto made = entry->instance();
        ASSERT_TRUE(made);
        EXPECT_FALSE(made->isVisible());
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<ProfilePageCollectionTandrimo>(ProfilePageCollection::getInstance()))
        << "the product page takes the base's place";
    // Making the instances must not send anything to the server by itself.
    EXPECT_TRUE(album->purchases().empty());
    EXPECT_TRUE(album->exchanges().empty());
}

TEST_F(AlbumTest, ThePageRowOpenLockedAndSoonCellsAndTheTotals) {
    Framework::user().setLevel(3);
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"count", 0}, {"items", held(1, 10)}})}}));
    page()->show();
    settle();
    // Each hall of the registry gets a cell, the disabled one included.
    EXPECT_EQ(page()->hallsWork.size(), 4u);
    struct Case {
        const char* hall;
        int position;
        std::string text, look;
        double bar;
    };
    // The 48 for "rio" are its two episodes that are open at level 3, with 24 stickers each. The
    // third is disabled and does not count.
    const Case cases[] = {
        {"rio", 0, "10 / 48", "", 10.0 / 48},
        // Open for the player, but its one episode needs level 9: an empty bar, never a division by 0.
        {"sky", 1, "0 / 0", "", 0},
        {"moon", 2, "Level 20 needed", "disabled", 0},
        {"dust", 3, "Coming soon", "disabled", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hall);
        ASSERT_TRUE(cell(c.hall));
        EXPECT_EQ(page()->hallsWork[c.position]->code(), c.hall);
        EXPECT_EQ(cellText(c.hall), c.text);
        EXPECT_EQ(cellLook(c.hall), c.look);
        EXPECT_DOUBLE_EQ(cellBar(c.hall), c.bar);
        // The row begins with an indent of 101 and each cell takes 277, so the cell at position 2
        // stands at 655.
        EXPECT_DOUBLE_EQ(cell(c.hall)->x(), 101 + c.position * 277);
    }
    // Two episodes of "rio" and one each of "sky" and "moon" make 4 × 24 = 96, whether or not the
    // player's level opens them.
    EXPECT_EQ(textOf(pagePart("pageCollection/totalProgress/progressTxt")), "Stickers collected: 10 / 96")
        << "the total counts every enabled episode";
}

TEST_F(AlbumTest, AnEmptyRegistryGivesAnEmptyRowAndNoDivisionByZero) {
    CommonVariables::Halls = Value::object();
    // The set-up has already built the halls, so they are dropped before being built again from
    // the empty registry.
    Game::reset();
    Game::initHalls();
    page()->show();
    settle();
    EXPECT_TRUE(page()->hallsWork.empty());
    EXPECT_EQ(textOf(pagePart("pageCollection/totalProgress/progressTxt")), "Stickers collected: 0 / 0");
    auto* total = dynamic_cast<rt::vector::Container*>(pagePart("pageCollection/totalProgress/progress").get());
    ASSERT_TRUE(total);
    // With nothing to collect the share would be 0 / 0; the mask has to end at zero instead.
    EXPECT_DOUBLE_EQ(total->getChildByName("progressMask")->scaleX(), 0);
}

TEST_F(AlbumTest, AnotherPlayersPageShowsTheirOpenHallsAndCounts) {
    auto other = player("7|fb", 1);
    other->set("level", 25);
    other->setCollections(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 4)}})}}));
    // This choice decides whose page is shown; the own player stays the one in
    // `Framework::user()`.
    Profile::currentUser = other;
    page()->show();
    settle();
    EXPECT_EQ(cellLook("moon"), "") << "at that player's level 25";
    EXPECT_EQ(cellText("rio"), "4 / 48") << "the episodes the own player may open";
    // The hall is allowed from level 2, and on another player's page the level alone decides, so
    // "dust" shows no closed look.
    EXPECT_EQ(cellLook("dust"), "") << "a disabled hall within that player's level shows open";
}

TEST_F(AlbumTest, TapsOnTheRowRememberScrollAndShakeTheLock) {
    Framework::user().setLevel(3);
    page()->show();
    settle();
    // Takes a position within the row and converts it to the stage on each tap, so it follows the
    // row as it scrolls. Passing false leaves the animation running, to be looked at midway.
    auto tapRow = [&](double xInRow, bool settleAfter = true) {
        const rt::Point p = page()->tabCollections()->localToGlobal(rt::Point(xInRow, 120));
        engine->input().mouseMove(p.x, p.y);
        engine->input().mouseDown(p.x, p.y);
        // Leaves two frames between press and release, so that they do not fall into the same one.
        frames(2);
        engine->input().mouseUp(p.x, p.y);
        if (settleAfter) settle();
    };
    auto rowX = [&] { return page()->list()->itemsContainer->x(); };
    // The viewport is 472 wide: the centred cell and the start of the next one show.
    EXPECT_DOUBLE_EQ(rowX(), -277) << "the row starts at the last open hall";
    // Position 478 in the row lies 201 from the left edge of the viewport, well inside the centred
    // cell.
    tapRow(101 + 277 * 1 + 100);  // the centred open hall: remembered, nothing moves
    EXPECT_EQ(page()->showCollectionAfterOpen, 1);
    EXPECT_DOUBLE_EQ(rowX(), -277);
    // This is 695 in the row and so 418 in the viewport, on the strip of the next cell that is
    // still in view.
    tapRow(101 + 277 * 2 + 40);  // a closed hall that is not centred: scrolled to
    seconds(1);
    EXPECT_NEAR(rowX(), -2 * 277, 1);
    // Scrolling to a closed hall must not make it flash; the flash is kept for a tap on the
    // centred cell.
    EXPECT_DOUBLE_EQ(cell("moon")->brightness(), 1);
    tapRow(101 + 277 * 2 + 100, false);  // now centred: the cell flashes and the lock shakes
    // Looks at the cell a few frames in, while it is still brighter than normal.
    frames(3);
    EXPECT_GT(cell("moon")->brightness(), 1);
    seconds(2);
    EXPECT_DOUBLE_EQ(cell("moon")->brightness(), 1);
    EXPECT_NEAR(rowX(), -2 * 277, 1);
    // Position 628 is now 74 from the left edge: the end of "sky", which still shows beside
    // "moon".
    tapRow(101 + 277 * 1 + 250);  // an open hall that is not centred: remembered and scrolled to
    EXPECT_EQ(page()->showCollectionAfterOpen, 1);
    seconds(1);
    EXPECT_NEAR(rowX(), -277, 1);
    // Jumps without an animation, so the position can be read on the next line.
    page()->list()->moveTo(3, false);
    const double end = rowX();
    // The last cell ends at 1209 in the row, so 1229 lies in the empty space behind it.
    tapRow(101 + 277 * 4 + 20);  // behind the last cell
    page()->list()->moveTo(0, false);
    tapRow(50);  // the indent before the first cell
    // The value is still 1, so neither the tap behind the last cell nor the one on the indent was
    // taken for a hall.
    EXPECT_EQ(page()->showCollectionAfterOpen, 1);
    // The viewport has to reach beyond 1209, that is, scroll further than 737; otherwise the tap
    // behind the row would have missed the list and proved nothing.
    EXPECT_LT(end, -(101 + 277 * 4 - 472)) << "the end of the row was in view";
    tapRow(101 + 100);  // the first hall, centred now
    EXPECT_EQ(page()->showCollectionAfterOpen, 0);
    // Hiding and showing builds the row anew, which is when the remembered hall is used.
    page()->hide();
    page()->show();
    settle();
    EXPECT_NEAR(rowX(), 0, 1) << "the next build starts at the remembered hall, not the last open one";
    // The memory serves one build only and is then reset, so a later one would start at the last
    // open hall again.
    EXPECT_EQ(page()->showCollectionAfterOpen, -1);
}

TEST_F(AlbumTest, BuyingAStickerPaysByTheCopiesThePayerHolds) {
    // One coin less than the price, to test the limit itself.
    Framework::user().setCoins(119);
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"count", 0}, {"items", held(3, 3, 2)}})}}));
    // Another player's profile is on screen: neither the price nor the statistics id are theirs.
    auto other = player("7|fb", 1);
    // Nine copies would lead to a far higher price, so a mix-up of the two players shows up at
    // once.
    other->setCollections(Value::object({{"rio_episode1", Value::object({{"items", held(3, 3, 9)}})}}));
    Profile::currentUser = other;
    // The base price is multiplied by the copies held plus one: two copies of item3 make 40 × 3 =
    // 120, and none of item4 makes 40.
    EXPECT_EQ(ProfilePageCollection::priceOf("rio_episode1", "item3"), 120);
    EXPECT_EQ(ProfilePageCollection::priceOf("rio_episode1", "item4"), 40);
    page()->buyCollectionItemByCoins("rio_episode1", "item3");
    settle();
    EXPECT_TRUE(album->purchases().empty()) << "too few coins: nothing is sent";
    EXPECT_TRUE(GamePreloader::actionList().empty());

    // Coins equal to the price are enough.
    Framework::user().setCoins(120);
    page()->buyCollectionItemByCoins("rio_episode1", "item3");
    // The busy action starts with the call, before any answer has come.
    EXPECT_EQ(GamePreloader::actionList(), std::vector<std::string>{ProfilePageCollection::BUY_COLLECTION_ITEM});
    answered(testserver::AlbumServer::BUY, 1);
    // Asserted, because the next line reads the first entry.
    ASSERT_EQ(album->purchases().size(), 1u);
    EXPECT_EQ(album->purchases()[0]["itemIdInCollection"].toString(), "item3");
    settle();
    EXPECT_TRUE(BuyDoneDialog::getInstance()->isVisible());
    EXPECT_FALSE(GamePreloader::actionList().empty()) << "until the player's data are refreshed";
    // Stands in for the refresh of the player's data, which ends the busy action; the answer to
    // the purchase alone does not.
    EventDispatcherFW::dispatchEventWith(FwEventType::USER_DATA_UPDATED);
    EXPECT_TRUE(GamePreloader::actionList().empty());
}

TEST_F(AlbumTest, AnEmptyAnswerIsNoPurchase) {
    Framework::user().setCoins(500);
    album->setBuyAnswer(false);
    page()->buyCollectionItemByCoins("rio_episode1", "item1");
    answered(testserver::AlbumServer::BUY, 1);
    // With nothing bought there is no refresh to wait for, so the busy action must end with the
    // answer.
    EXPECT_TRUE(GamePreloader::actionList().empty());
    EXPECT_FALSE(BuyDoneDialog::getInstance()->isVisible());
}

TEST_F(AlbumTest, ExchangingACollectionShowsTheAwardAndRefreshesOnOk) {
    page()->exchangeCollection("rio_episode1");
    EXPECT_EQ(GamePreloader::actionList(), std::vector<std::string>{ProfilePageCollection::EXCHANGE_COLLECTION});
    answered(testserver::AlbumServer::EXCHANGE, 1);
    // Unlike a purchase, an exchange ends its busy action as soon as the answer is in.
    EXPECT_TRUE(GamePreloader::actionList().empty());
    EXPECT_EQ(messages().size(), 1u);

    album->setExchangeAward(0);
    page()->exchangeCollection("rio_episode1");
    // The total of answers so far, so it waits for the second exchange and not the first.
    answered(testserver::AlbumServer::EXCHANGE, 2);
    EXPECT_EQ(messages().size(), 1u) << "no award, no box";
}

TEST_F(AlbumTest, TheCollectionPopupsActions) {
    auto got = GotCollectionDialog::getInstance();
    got->setData("rio_episode1");
    int connectAsked = 0;
    EventDispatcherFW::addEventListener(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK,
                                        [&](const FwEvent&) { ++connectAsked; });
    // Under this network, sharing asks the player to connect to a social network instead.
    Settings::setSetting("NETWORK", "gst");
    got->show();
    settle();
    got->onShareClick();
    settle();
    EXPECT_EQ(connectAsked, 1);
    EXPECT_FALSE(got->isVisible());
    // Sharing has hidden the popup, so it is shown again before the exchange is tried.
    got->show();
    settle();
    got->onExchangeClick();
    answered(testserver::AlbumServer::EXCHANGE, 1);
    ASSERT_EQ(album->exchanges().size(), 1u);
    EXPECT_EQ(album->exchanges()[0]["collectionCode"].toString(), "rio_episode1");
    EXPECT_FALSE(got->isVisible());
}

TEST_F(AlbumTest, BookmarksTurnToOpenedLockedAndSoonEpisodes) {
    Framework::user().setLevel(2);
    // With all 24 stickers held, episode 1 is complete, so the level is the only thing that keeps
    // episode 2 closed.
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 24)}})}}));
    openPuzzle();
    EXPECT_EQ(puzzle()->collection()->currentEpisodeIndex(), 1) << "episode 2 opens at level 3";
    struct Mark {
        const char* name;
        bool shown;
        double x, scale;
    };
    // The number names the episode and the side tells where its bookmark lies. With episode 1
    // current, its own mark has full size, each further one is a tenth smaller, and the left mark
    // stays hidden.
    for (const Mark& m : {Mark{"btnEpisodeRight1", true, 649, 1}, Mark{"btnEpisodeRight2", true, 657, 0.9},
                          Mark{"btnEpisodeRight3", true, 663, 0.8}, Mark{"btnEpisodeLeft1", false, 152, 1}}) {
        SCOPED_TRACE(m.name);
        auto mark = puzzle()->part(m.name);
        EXPECT_EQ(mark->visible(), m.shown);
        EXPECT_DOUBLE_EQ(mark->x(), m.x);
        EXPECT_DOUBLE_EQ(mark->scaleX(), m.scale);
    }
    EXPECT_TRUE(puzzle()->part("btnEpisodeRight2/lock")->visible());
    tap(puzzle()->part("btnEpisodeRight2"));
    EXPECT_TRUE(seen(puzzle()->part("lockedDialog")));
    EXPECT_EQ(textOf(puzzle()->part("lockedDialog/txt")), "Opens at level 3") << "a level lock names the level";
    tap(puzzle()->part("lockedDialog/btnOk"));
    EXPECT_FALSE(puzzle()->part("lockedDialog")->visible());
    tap(puzzle()->part("btnEpisodeRight3"));
    EXPECT_TRUE(seen(puzzle()->part("soonDialog")));
    tap(puzzle()->part("soonDialog/btnOk"));

    // At level 3 episode 2 opens; without its predecessor complete it would ask for episode 1.
    tap(puzzle()->part("btnClose"));
    // Now both conditions for episode 2 are met, and the popup opens at the last episode the
    // player can enter.
    Framework::user().setLevel(3);
    openPuzzle();
    EXPECT_EQ(puzzle()->collection()->currentEpisodeIndex(), 2);
    EXPECT_TRUE(puzzle()->part("btnEpisodeLeft1")->visible());
    // With episode 2 current the left mark of episode 1 appears and stands 8 further out than the
    // 152 it had while hidden.
    EXPECT_DOUBLE_EQ(puzzle()->part("btnEpisodeLeft1")->x(), 144);
    tap(puzzle()->part("btnEpisodeLeft1"));
    EXPECT_EQ(puzzle()->collection()->currentEpisodeIndex(), 1);
    // Waits beyond the half second of the move, so the mark is read at its final place.
    seconds(1);
    EXPECT_DOUBLE_EQ(puzzle()->part("btnEpisodeRight2")->x(), 657) << "bookmarks move in 0.5 s";
}

TEST_F(AlbumTest, ALockedEpisodeWithinReachAsksForThePreviousOne) {
    // Level 5 is above the 3 that episode 2 needs, so the 19 stickers lacking in episode 1 are
    // what locks it.
    Framework::user().setLevel(5);
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 5)}})}}));
    openPuzzle();
    tap(puzzle()->part("btnEpisodeRight2"));
    EXPECT_EQ(textOf(puzzle()->part("lockedDialog/txt")), "Complete episode 1 first");
}

TEST_F(AlbumTest, SwipesTurnBetweenTheEndsOnly) {
    Framework::user().setLevel(3);
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 24)}})}}));
    openPuzzle();
    ASSERT_EQ(puzzle()->collection()->currentEpisodeIndex(), 2);
    // Taken once and reused, as the picture keeps its place from one episode to the next.
    const rt::Point c = centreOf(puzzle()->part("container/puzzleContainer"));
    // A distance of 120 is far above the drag precision, so the gesture counts as a swipe and not
    // as a tap.
    drag(c.x, c.y, c.x + 120, c.y);  // to the right: the previous episode
    EXPECT_EQ(puzzle()->collection()->currentEpisodeIndex(), 1);
    drag(c.x, c.y, c.x + 120, c.y);  // nothing before episode 1
    EXPECT_EQ(puzzle()->collection()->currentEpisodeIndex(), 1);
    drag(c.x, c.y, c.x - 120, c.y);
    EXPECT_EQ(puzzle()->collection()->currentEpisodeIndex(), 2);
    drag(c.x, c.y, c.x - 120, c.y);  // episode 3 is coming soon
    EXPECT_EQ(puzzle()->collection()->currentEpisodeIndex(), 2);
    // A swipe towards a coming episode opens the same notice as a tap on its bookmark.
    EXPECT_TRUE(seen(puzzle()->part("soonDialog")));
}

// Runs without the fixture, as it needs no stage. The capabilities are shared by the whole
// process, so they are reset before and after.
TEST(AlbumDragPrecision, FromTheScreensDotsOnPhones) {
    rt::Capabilities::reset();
    rt::Capabilities::info().screenDPI = 400;
    // The expected value depends on the screen type that the current set-up reports: 2 on a small
    // screen, 10 on others.
    const bool phone = CapabilitiesFW::getScreenType() == CapabilitiesFW::SCREEN_TYPE_SMALL;
    EXPECT_DOUBLE_EQ(ProfileCollectionPuzzle::dragPrecision(), phone ? 2 : 10);
    rt::Capabilities::reset();
}

TEST_F(AlbumTest, TheZoomFlagOutlivesAHide) {
    Framework::user().setLevel(1);
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 24)}})}}));
    openPuzzle();
    const rt::Point c = centreOf(puzzle()->part("container/puzzleContainer"));
    drag(c.x, c.y, c.x, c.y);  // a tap on a complete episode
    EXPECT_TRUE(puzzle()->isZoomedIn);
    seconds(1);
    // The scale is the result of an animation, so a tiny rounding error is allowed.
    EXPECT_NEAR(puzzle()->part("container")->scaleX(), zoomScale(), 1e-9);
    EXPECT_FALSE(puzzle()->part("container/centerShadow")->visible());
    // Closes while zoomed in: the scale is put back, but the flag stays set.
    tap(puzzle()->part("btnClose"));
    openPuzzle();
    EXPECT_TRUE(puzzle()->isZoomedIn);
    EXPECT_DOUBLE_EQ(puzzle()->part("container")->scaleX(), 1) << "the picture is back at its size";
    // Episode 2 is locked at level 1, so a swipe that got through would open the locked notice.
    // Its absence shows that the swipe was ignored.
    drag(c.x, c.y, c.x - 120, c.y);
    EXPECT_FALSE(puzzle()->part("lockedDialog")->visible()) << "no swipe while the flag is set";
    // The flag is still set, so this tap counts as zooming out although the picture already has
    // its normal size.
    drag(c.x, c.y, c.x, c.y);  // clears the flag
    EXPECT_FALSE(puzzle()->isZoomedIn);
    seconds(1);
    EXPECT_DOUBLE_EQ(puzzle()->part("container")->scaleX(), 1);
    // The same swipe as before now opens the notice, which shows that it was the flag that had
    // held it back.
    drag(c.x, c.y, c.x - 120, c.y);
    EXPECT_TRUE(puzzle()->part("lockedDialog")->visible());
}

TEST_F(AlbumTest, ATapOnAStickerZoomsItAndAnIncompletePictureIgnoresTaps) {
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 3)}})}}));
    openPuzzle();
    // Lets the opening animations finish before the stickers are tapped.
    seconds(2);
    auto stickers = std::dynamic_pointer_cast<rt::vector::Container>(puzzle()->part("container/stickersContainer"));
    ASSERT_EQ(stickers->numChildren(), 3);
    const rt::Point c = centreOf(puzzle()->part("container/puzzleContainer"));
    // Aims 100 below the middle of the picture; with 3 of 24 stickers the tap must not zoom it.
    drag(c.x, c.y + 100, c.x, c.y + 100);
    EXPECT_FALSE(puzzle()->isZoomedIn);
    auto second = stickers->getChildByName("sticker1");
    tap(second);
    // The zoom of a sticker takes time, so the scale is read once it has come to rest.
    seconds(1.5);
    EXPECT_EQ(puzzle()->zoomedSticker(), second);
    EXPECT_DOUBLE_EQ(second->scaleX(), 2);
    tap(second);
    seconds(1.5);
    // The second tap puts the sticker back, and the popup no longer holds one.
    EXPECT_FALSE(puzzle()->zoomedSticker());
    EXPECT_DOUBLE_EQ(second->scaleX(), 1);
}

TEST_F(AlbumTest, ANewStickerCompletesTheEpisodeAndThePopupHidesItself) {
    Framework::user().setLevel(3);
    // The own player has episode 1 complete and level 3, so episode 2 is open. That is what lets
    // the popup hide itself at the end.
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 24)}})}}));
    // The viewed player holds 23 and gets the 24th: episode 2 is open for the own player.
    auto viewer = player("7|fb", 1);
    viewer->setCollections(Value::object({{"rio_episode1", Value::object({{"items", held(1, 24)}})}}));
    Profile::currentUser = viewer;
    // The popup is shown here without `openPuzzle`, which would let time pass before the steps
    // that are measured from the show.
    puzzle()->setData("rio", "24");
    PopupManager::showPopup(*puzzle());
    // The new sticker decides the episode; without it the popup would open at the last one the
    // player can enter.
    EXPECT_EQ(puzzle()->collection()->currentEpisodeIndex(), 1);
    EXPECT_TRUE(puzzle()->part("btnEpisodeRight2/lock")->visible()) << "the next episode stays marked";
    auto stickers = std::dynamic_pointer_cast<rt::vector::Container>(puzzle()->part("container/stickersContainer"));
    EXPECT_EQ(stickers->numChildren(), 24);
    seconds(5);
    EXPECT_FALSE(stickers->mouseChildren()) << "the arrival holds the clicks for 5.3 s";
    EXPECT_EQ(puzzle()->collectionItem(), "24");
    // Now at 5.5 s, past the 5.3 s of the arrival: clicks are free again and the sticker no longer
    // counts as new.
    seconds(0.5);
    EXPECT_TRUE(stickers->mouseChildren());
    EXPECT_TRUE(puzzle()->collectionItem().empty());
    // This makes 9 s in total. The popup is due to hide at 7.25 + 2 = 9.25 s, so it must still be
    // there.
    seconds(3.5);  // the completion ended at 7.25 s
    EXPECT_TRUE(puzzle()->isVisible());
    EXPECT_TRUE(puzzle()->part("container/imageBorder")->visible());
    // The complete picture has taken the place of the single stickers, which have faded out.
    EXPECT_DOUBLE_EQ(stickers->alpha(), 0);
    // At 9.5 s the hiding is due.
    seconds(0.5);
    EXPECT_FALSE(puzzle()->isVisible()) << "2 s after the completion";
}

TEST_F(AlbumTest, CompletingTheLastOpenedEpisodeKeepsThePopup) {
    Framework::user().setLevel(1);
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 23)}})}}));
    openPuzzle("rio", "24");
    // Far beyond the 9.25 s at which the popup hides itself when a next episode is open.
    seconds(20);
    EXPECT_TRUE(puzzle()->isVisible()) << "episode 2 is locked";
}

TEST_F(AlbumTest, TheInformationShowsTheAwardOrTheEpisodeCompletePopup) {
    Framework::user().setLevel(1);
    // Four of 24 stickers: as long as the episode is incomplete, the button opens the small notice
    // inside the album.
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 4)}})}}));
    openPuzzle();
    tap(puzzle()->part("btnInfo"));
    EXPECT_TRUE(seen(puzzle()->part("infoDialog")));
    EXPECT_EQ(textOf(puzzle()->part("infoDialog/countDailyBonus")), "+3 to your daily bonus");
    tap(puzzle()->part("infoDialog/btnClose"));
    EXPECT_FALSE(puzzle()->part("infoDialog")->visible());
    tap(puzzle()->part("btnClose"));
    // The same button leads to a popup of its own once the episode is complete. The album has to
    // be reopened to pick up the new collection.
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 24)}})}}));
    openPuzzle();
    tap(puzzle()->part("btnInfo"));
    EXPECT_TRUE(EpisodeCompleteDialog::getInstance()->isVisible());
    EXPECT_FALSE(puzzle()->isVisible()) << "the queue takes the album off the screen";
    auto look = std::dynamic_pointer_cast<rt::vector::Container>(EpisodeCompleteDialog::getInstance()->MC.list);
    ASSERT_TRUE(look);
    EXPECT_EQ(textOf(look->getChildByName("txtVale")), "+3") << "the award directly after the plus";
    EpisodeCompleteDialog::getInstance()->hide();
    settle();
    EXPECT_TRUE(puzzle()->isVisible()) << "and brings it back";
}

TEST_F(AlbumTest, OneArrivalServesTwoEpisodesAndAFailedPictureEndsTheWait) {
    // Two objects for the same episode, so a single arrival of the picture has to serve both.
    Episode a("rio", 1), b("rio", 1);
    auto ta = std::make_shared<rt::vector::Sprite>(), tb = std::make_shared<rt::vector::Sprite>();
    auto part = std::make_shared<rt::vector::Sprite>();
    a.addImageTo(ta);
    // Parts are asked for before the picture is there. They have to be remembered and added on its
    // arrival, two of them for the same episode.
    b.addImagePartTo(tb, 7);
    b.addImagePartTo(part, 23);
    EXPECT_TRUE(GamePreloader::getInstance()->isVisible());
    pictureServed("collection/rio/episode1.png");
    EXPECT_TRUE(a.pictureLoaded());
    EXPECT_TRUE(b.pictureLoaded());
    EXPECT_EQ(ta->numChildren(), 1);
    EXPECT_EQ(tb->numChildren(), 1);
    EXPECT_EQ(part->numChildren(), 1);
    // The picture is therefore 480 wide, which at six parts to a row gives 80 each.
    EXPECT_DOUBLE_EQ(tb->getChildAt(0)->width(), 80) << "a part is a sixth of the picture";
    EXPECT_FALSE(GamePreloader::getInstance()->isVisible());

    Episode missing("moon", 1);  // no such picture
    auto tm = std::make_shared<rt::vector::Sprite>();
    missing.addImageTo(tm);
    EXPECT_TRUE(GamePreloader::getInstance()->isVisible());
    // A picture that cannot be loaded has to release the busy indicator too, or the screen would
    // stay blocked.
    ASSERT_TRUE(pumpUntil(run, [&] { return !GamePreloader::getInstance()->isVisible(); }));
    // The failed load leaves the target empty and the episode marked as not loaded.
    EXPECT_EQ(tm->numChildren(), 0);
    EXPECT_FALSE(missing.pictureLoaded());
}

TEST_F(AlbumTest, TheAlbumPageOnScreen) {
    Framework::user().setLevel(3);
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"count", 0}, {"items", held(1, 10)}})}}));
    // Starts the row at the first hall; at level 3 it would otherwise start at "sky".
    page()->showCollectionAfterOpen = 0;
    page()->show();
    pictureServed("hallsrio.png");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "album_page"));
}

TEST_F(AlbumTest, TheAlbumPopupWithStickersOnScreen) {
    own(Value::object({{"rio_episode1", Value::object({{"enabled", true}, {"items", held(1, 9)}})}}));
    // The named random source is seeded before the popup opens, so that what is drawn from it is
    // the same on each run.
    rt::Random::named("MathUtils::rand").seed(7);
    openPuzzle();
    // Leaves the opening animations time to finish, so that the picture is taken at rest.
    seconds(2);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "album_popup"));
}

TEST_F(AlbumTest, TheEpisodeCompletePopupOnScreen) {
    auto dialog = EpisodeCompleteDialog::getInstance();
    // The episode is set before the show, which then asks for the picture awaited below.
    dialog->setData("rio_episode1");
    PopupManager::showPopup(*dialog);
    pictureServed("collection/rio/episode1.png");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "episode_complete"));
}

}  // namespace
