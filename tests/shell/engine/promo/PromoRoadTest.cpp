// The promotions on the game's roads: a spin without the credits for its
// stake, the way back from a machine to the lobby and the first login request.

#include <gtest/gtest.h>

#include "ApplicationLinks.h"
#include "GameFacade.h"
#include "model/game/slots/GameModel.h"
#include "support/PromoFixture.h"
#include "support/SpinFixture.h"
#include "view/gui/lobby/LobbyLinks.h"
#include "view/popups/common/WelcomeDialog.h"
#include "wiring/CoreWiring.h"
#include "wiring/PromotionsWiring.h"

using rt::Value;
using namespace promofx;
using namespace slotfx;

namespace {

// Runs a real spin attempt against the scheduler. SetUp() joins the test class for "remind"
// itself, and this has to happen before initPromos() turns the list into instances.
class PromoSpinRoad : public slotfx::SpinFixture {
protected:
    void SetUp() override {
        slotfx::SpinFixture::SetUp();
        Settings::OFFLINE_BEHAVIOR = true;  // the shows are only stamped
        PromotionsWiring::promoManager();   // the real scheduler behind the spin pipeline
        PromoClasses::join("RemindPromo", [] { return promoInstanceOf<QuietPromo<0>>(); });
    }
};

TEST_F(PromoSpinRoad, TooFewCreditsShowAPromotionInsteadOfTheNotEnoughCreditsDialog) {
    for (bool withPromotion : {true, false}) {
        // Both rounds use the same static scheduler, so reset() clears the first round's promotion
        // before the second round starts with an empty list.
        fresh();
        PromoManager::reset();
        CommonVariables::Promo =
            withPromotion ? PromoFixture::list({PromoFixture::record("remind", {{"place_to_show", "out_of_credits"}})})
                          : Value::object();
        PromoManager::initPromos();
        player(10, 6);
        open(lineMachine(4, 3, {{rowsOf(3, {5}), 10}}), 0);
        // The attempt finds too few credits and does not reach startSpin. The place
        // "out_of_credits" is asked for a promotion, and the dialog is the fallback when none is
        // shown there.
        game->tryStartSpin();
        EXPECT_TRUE(game->callsStarting("startSpin").empty());
        if (withPromotion) {
            EXPECT_TRUE(popups.empty());
            EXPECT_EQ(instance<QuietPromo<0>>()->shows, 1);
            EXPECT_EQ(instance<QuietPromo<0>>()->placeFromPopupShowed(), "out_of_credits");
        } else {
            EXPECT_EQ(popups, std::vector<std::string>{"view.popups.common::NotEnoughCreditsDialog"});
        }
    }
}

class PromoRoad : public PromoFixture {};

// Three requests reach the lobby within three frames and must end in a single show after its wait.
// The counts of the three test promotions are added up, because the draw may choose any of them.
TEST_F(PromoRoad, LeavingAMachineShowsOneLobbyPromotion) {
    Settings::OFFLINE_BEHAVIOR = true;
    start(list({record("remind"), record("get_email", {{"place_to_show", "lobby"}}), record("community")}));
    auto& lobby = LobbyLinks::get();
    // The lobby's show and the product lobby's change of scene, a frame apart.
    PromoManager::random().seed(3);
    for (int i = 0; i < 3; ++i) {
        lobby.showNextPromo("lobby");
        frames(1);
    }
    auto shows = [] {
        return instance<QuietPromo<0>>()->shows + instance<QuietPromo<1>>()->shows + instance<QuietPromo<2>>()->shows;
    };
    seconds(1);
    EXPECT_EQ(shows(), 0) << "the lobby waits 2 s";
    seconds(2);
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(statistics("promo.show").size(), 1u);
    // Ten more seconds give the repeated requests time to show something, had they stayed queued
    // behind the first.
    seconds(10);
    EXPECT_EQ(shows(), 1);
}

// The request comes before the scheduler has been started, so it is kept and served after
// initPromos(). The catalogue and the "Lobby" state are arranged beforehand, because the login
// show waits for both.
TEST_F(PromoRoad, ALoginRequestBeforeTheStartShowsOnceAfterIt) {
    Settings::OFFLINE_BEHAVIOR = true;
    CoreWiring::engines();
    GameFacade::initialize();
    GameFacade::model()->setState("Lobby");
    PromoLinks::get().depositsLoaded = [] { return true; };
    CommonVariables::Promo = list({record("remind"), record("get_email")});
    LobbyLinks::get().tryToShowPromosOnLogin();
    auto shows = [] { return instance<QuietPromo<0>>()->shows + instance<QuietPromo<1>>()->shows; };
    EXPECT_EQ(shows(), 0);
    ApplicationLinks::get().promotions.initPromos();
    frames(2);
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(PromoManager::place(), "login");
    // Further frames, so that a kept request served twice would show up in the sum.
    frames(60);
    EXPECT_EQ(shows(), 1);
}

// An explicit showNextPromo("login") uses up the kept request, so the catalogue event that follows
// must not show a second promotion. The sum covers both codes of the list, so a second show of
// either one would be seen.
TEST_F(PromoRoad, TheWelcomeDialogsOwnLoginRequestStandsForTheKeptOne) {
    Settings::OFFLINE_BEHAVIOR = true;
    CoreWiring::engines();
    GameFacade::initialize();
    GameFacade::model()->setState("Lobby");
    CommonVariables::Promo = list({record("remind"), record("get_email")});
    LobbyLinks::get().tryToShowPromosOnLogin();  // before the catalogue and the start
    auto& promotions = ApplicationLinks::get().promotions;
    promotions.initPromos();  // as the welcome dialog does when it hides
    promotions.showNextPromo("login");
    auto shows = [] { return instance<QuietPromo<0>>()->shows + instance<QuietPromo<1>>()->shows; };
    EXPECT_EQ(shows(), 1);
    // The catalogue's load does not bring the kept request back either.
    PromoLinks::get().depositsLoaded = [] { return true; };
    EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED_AND_UPDATED);
    frames(60);
    EXPECT_EQ(shows(), 1);
}

// The request hangs a one-time listener on the catalogue event. The first event uses it up even
// though the lobby state is missing, so setting the state and repeating the event does nothing
// until a new request is made.
TEST_F(PromoRoad, TheLoginRequestWaitsForTheCatalogueAndTheLobby) {
    Settings::OFFLINE_BEHAVIOR = true;
    CoreWiring::engines();
    GameFacade::initialize();
    start(list({record("remind")}));
    PromoManager::tryToShowPromosOnLogin();
    EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED_AND_UPDATED);
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 0) << "no lobby state yet";
    GameFacade::model()->setState("Lobby");
    EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED_AND_UPDATED);
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 0) << "the listener went with the first";
    PromoManager::tryToShowPromosOnLogin();
    EventDispatcherFW::dispatchEventWith(FwEventType::DEPOSITS_LOADED_AND_UPDATED);
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 1);
}

}  // namespace
