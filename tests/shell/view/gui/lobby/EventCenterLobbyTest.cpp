// The finished lobby with the event center's banner view in its layer, the
// demo content's timed banner counting down the window of a promotion that
// the scheduler found eligible at the lobby.

#include <gtest/gtest.h>

#include "engine/promo/PromoManager.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/GameModel.h"
#include "model/promos/PromoData.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/library/ClassRegistry.h"
#include "rt/scene/Image.h"
#include "rt/vector/TextField.h"
#include "support/ReferenceImage.h"
#include "view/gui/lobby/EventCenterContainer.h"
#include "view/gui/lobby/LobbyPanelsFixture.h"
#include "view/gui/lobby/eventcenter/EventBanner.h"
#include "view/gui/lobby/eventcenter/EventCenterBannersContainer.h"
#include "view/gui/lobby/eventcenter/EventCenterManager.h"
#include "wiring/PromotionsWiring.h"

namespace {

class EventCenterLobbyTest : public LobbyPanelsFixture {
protected:
    void SetUp() override {
        LobbyPanelsFixture::SetUp();
        auto lib = rt::library::ArtworkLibrary::loadFile(testsupport::contentDir() + "/artwork/Promos.art", "Promos");
        ASSERT_TRUE(lib->ok()) << lib->error();
        rt::library::ClassRegistry::registerLibrary(lib);
        promos = lib;
        Settings::OFFLINE_BEHAVIOR = true;
        // The wiring runs last, after the Promos library is registered and offline behaviour is
        // switched on.
        PromotionsWiring::promoManager();
        PromotionsWiring::eventCenter();
    }
    std::shared_ptr<rt::library::ArtworkLibrary> promos;
};

TEST_F(EventCenterLobbyTest, TheLobbyWithATimedBannerCountingDown) {
    stage(1280, 640);
    // Reads the file straight from the staged content, so the backdrop needs neither a request nor
    // a wait.
    auto picture = [](const std::string& file) {
        std::string bytes = fileOf(file);
        return rt::make<rt::Image>(
            rt::Texture::fromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), file));
    };
    auto back = rt::make<rt::Sprite>();
    auto left = picture("Background/leftBorder.jpg"), right = picture("Background/leftBorder.jpg");
    left->setX(-142 - 220);
    right->setScaleX(-1);
    // A scale of -1 mirrors the border about its own left edge, so it extends to the left of x:
    // placed at 1216 and 220 wide, it covers 996 to 1216, starting where the 1138 wide picture at
    // -142 ends.
    right->setX(-142 + 1138 + 220);
    auto day = picture("Background/LobbyDay.jpg");
    day->setX(-142);
    for (const auto& p : {left, right, day}) back->addChild(p);
    User& user = Framework::user();
    user.set("credits", 1234567);
    user.setLevel(7);
    GameFacade::model()->setState("Lobby");
    // Shown 1 h 13 min 20 s into a window of 3 h: 1 h 46 min 40 s to run.
    user.set("promosHistory",
             rt::Value::object({{"vip", rt::Value::object({{"last_showed_date", NOW - 4400}, {"dontShowAgain", 0}})}}));
    // The key vip ties this record to the history above, and place_to_show names the place later
    // passed to getNextPromoCode. Both tables are filled before initPromos runs.
    CommonVariables::Promo = rt::Value::object({{"vip", rt::Value::object({{"code", "vip"},
                                                                           {"priority", 1},
                                                                           {"place_to_show", "lobby"},
                                                                           {"event_banner", "banner_HappyHours"},
                                                                           {"active_interval", 10800},
                                                                           {"show_period", 48}})}});
    PromoManager::initPromos();

    auto lobby = Lobby::getInstance();
    // Index 0 puts the backdrop beneath whatever the layer already holds; on top it would cover
    // the lobby.
    LobbyContainer::getInstance()->dialogGpu->addChildAt(back, 0);
    // As the lobby does once its resources are prepared.
    auto& links = LobbyLinks::get();
    // The view is attached and registered before a promotion is asked for, since the banner has to
    // end up as its child.
    auto view = links.createEventCenterView();
    EventCenterContainer::getInstance()->dialogList->addChild(view);
    links.registerEventCenterView(view);
    lobby->show();
    StatusBarLobby::getInstance()->updateUserInfo();
    // The code returned is not needed: the call is made for its effect, the banner that
    // currentBanner then reports.
    PromoManager::getNextPromoCode("lobby");
    auto shown = EventCenterBannersContainer::getInstance().currentBanner();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->promoCode, "vip");
    EXPECT_EQ(shown->container()->parent(), view.get());
    // Moves the countdown from 6400 to 6397 seconds left, 1 h 46 min 37 s, which shows that the
    // banner ticks and does not just print its starting value.
    seconds(3);
    auto counters = std::dynamic_pointer_cast<rt::vector::Container>(
        std::dynamic_pointer_cast<rt::vector::Container>(shown->container())->getChildByName("counters"));
    ASSERT_TRUE(counters);
    EXPECT_TRUE(counters->visible());
    std::string time;
    // Joins the three fields in order with a dot after each, hence the trailing one in the
    // expected text.
    for (const char* part : {"h", "m", "s"})
        time += std::dynamic_pointer_cast<rt::vector::TextField>(counters->getChildByName(part))->text() + ".";
    EXPECT_EQ(time, "01.46.37.");
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "lobby_event_banner"));
}

}  // namespace
