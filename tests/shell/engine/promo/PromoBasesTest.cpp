/*
 * Drives promotions with a window and promotions without one through the popup queue, by way of
 * their own show methods, a banner click and the manager's calls by code. A window shown as a
 * promotion takes its turn in the queue, while one shown as a promo popup goes in front of
 * whatever is visible. The windowless kind needs no place in the queue and simply runs. Popup
 * changes are read after settle(), because showing and hiding take effect over time.
 */
#include <gtest/gtest.h>

#include "engine/managers/PopupManager.h"
#include "support/PromoFixture.h"

using rt::Value;
using namespace promofx;

namespace {

using Names = std::vector<std::string>;

class PromoBasesTest : public PromoFixture {
protected:
    // A popup that is not a promotion, used to occupy the screen so that the order in the queue
    // matters.
    std::shared_ptr<PopupA> other() { return registered<PopupA>(); }
};

TEST_F(PromoBasesTest, AQueuedPromotionWaitsBehindAShownPopupAndADirectOneComesFirst) {
    auto shown = other();
    shown->show();
    settle();
    auto rate = instance<WindowPromo<0>>();
    rate->showPromo();
    settle();
    EXPECT_FALSE(rate->isVisible());
    // The visible popup stays at the head of the queue, and the promotion stands second until that
    // popup hides.
    EXPECT_EQ(queueShort(), (Names{"CreditsForYou", "RateUsPromo"}));
    shown->hide();
    settle();
    EXPECT_TRUE(rate->isVisible());
    rate->hide();
    settle();

    shown->show();
    settle();
    auto sale = instance<WindowPromo<1>>();
    sale->showPromoPopup();
    settle();
    EXPECT_TRUE(sale->isVisible());
    EXPECT_FALSE(shown->isVisible());
    // The direct window is put at the head and the covered popup is kept behind it, which is why
    // it can return after the hide.
    EXPECT_EQ(queueShort(), (Names{"SalePromo", "CreditsForYou"}));
    sale->hide();
    settle();
    EXPECT_TRUE(shown->isVisible()) << "the other popup returns after it";
}

TEST_F(PromoBasesTest, ASkinnedWindowAsksForItsSkinnedSymbolAndFile) {
    artwork("Promos_dialog_SalePromo_gold");
    // The allowed skins in order are "default" and "gold". Rotation 1 picks the second, and a
    // change dated now keeps the rotation from moving on.
    setHistory(Value::object({{"sale", Value::object({{"skinsRotation", 1}, {"last_skin_changed_date", NOW}})}}));
    start(list({record("sale", {{"skins", R"({"default":1,"gold":1})"}})}));
    auto sale = instance<WindowPromo<1>>();
    EXPECT_EQ(sale->rootFolder, "promos");
    EXPECT_EQ(sale->MOVIE_LIB_NAME(), "Promos");
    sale->showPromoPopup();
    settle();
    EXPECT_EQ(sale->SKIN_MODIFIER(), "gold");
    EXPECT_EQ(sale->classReference, "Promos_dialog_SalePromo_gold");
    EXPECT_EQ(sale->movieName, "SalePromo_gold");
    EXPECT_TRUE(sale->isVisible());
    EXPECT_EQ(sale->lookClassName(), "Promos_dialog_SalePromo_gold");
    sale->hide();
    settle();
    // The default skin: the plain names.
    setHistory(Value::object());
    sale->showPromoPopup();
    settle();
    EXPECT_EQ(sale->classReference, "Promos_dialog_SalePromo");
    EXPECT_EQ(sale->movieName, "SalePromo");
}

TEST_F(PromoBasesTest, OnlyAPositiveActiveIntervalStartsTheTimerOnShow) {
    for (int interval : {-1, 0, 60}) {
        auto window = instance<WindowPromo<2>>();
        auto quiet = instance<QuietPromo<2>>();
        for (auto data : {window->promoData(), quiet->promoData()}) {
            // The instances are used again for each interval, so a timer left from the round
            // before must be stopped first. Otherwise it would pass for one started by this show.
            data->stopTimer();
            data->update(Value::object({{"active_interval", interval}}));
        }
        window->showPromoPopup();
        quiet->showPromo();
        EXPECT_EQ(window->promoData()->timerRunning(), interval > 0) << interval;
        EXPECT_EQ(quiet->promoData()->timerRunning(), interval > 0) << interval;
        window->hide();
        settle();
    }
}

TEST_F(PromoBasesTest, ABannerClickShowsTheWindowAtOnceOrRunsTheWindowlessPromotion) {
    auto shown = other();
    shown->show();
    settle();
    auto rate = instance<WindowPromo<0>>();
    // The click behaves like the direct show: the window appears although another popup is on
    // screen.
    rate->onBannerClicked();
    settle();
    EXPECT_TRUE(rate->isVisible());
    auto quiet = instance<QuietPromo<0>>();
    quiet->onBannerClicked();
    EXPECT_EQ(quiet->shows, 1);
    quiet->setPlaceFromPopupShowed("lobby");
    quiet->hide();
    // Hiding forgets the place, so it cannot be credited to a later show.
    EXPECT_EQ(quiet->placeFromPopupShowed(), "");
}

TEST_F(PromoBasesTest, TheSchedulersDirectWindowNeedsNoListAndNoCondition) {
    // An empty list and a false condition would both stop the ordinary way in. This call looks at
    // neither, and it also leaves out the skin, the timer, the server call and the statistics.
    start(Value::object());
    auto life = instance<WindowPromo<3>>();
    life->own = false;
    PromoManager::showPromoPopup("life_time");
    settle();
    EXPECT_TRUE(life->isVisible()) << "not in the list, its own condition false";
    EXPECT_EQ(life->SKIN_MODIFIER(), "");
    EXPECT_FALSE(life->promoData()->timerRunning());
    EXPECT_TRUE(api->calls("game").empty());
    EXPECT_TRUE(Statistic::queue().empty());
    PromoManager::showPromoPopup("remind");  // windowless: ignored
    EXPECT_EQ(instance<QuietPromo<0>>()->shows, 0);
    PromoManager::showPromoPopup("../no_such");
    // An unknown code leaves a line in the log and does nothing else that the caller would have to
    // handle.
    EXPECT_NE(Debug::getAllLog("\n").find("PromoManager.showPromoPopup [../no_such]"), std::string::npos);
}

TEST_F(PromoBasesTest, ANamedWindowIsRefusedWhileThePopupQueueIsStopped) {
    Settings::OFFLINE_BEHAVIOR = true;
    start(list({record("rate_us"), record("remind")}));
    PopupManager::stop();
    // A window needs the queue, so the call returns false while it is stopped. The same call
    // succeeds once the queue runs again, with no need to load the list anew.
    EXPECT_FALSE(PromoManager::showPromo("rate_us"));
    EXPECT_TRUE(PromoManager::showPromo("remind")) << "a windowless one still runs";
    PopupManager::start();
    EXPECT_TRUE(PromoManager::showPromo("rate_us"));
    EXPECT_EQ(instance<WindowPromo<0>>()->places, (Names{"", ""})) << "its own condition hears the place \"\"";
}

}  // namespace
