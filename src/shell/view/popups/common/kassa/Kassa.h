#pragma once
// The cashier: a popup of the "Kassa" library with a home page (one button per
// kind of goods), the credits, coins and boosters pages (a grid of six tiles of
// the catalogue group "kassa", the coins page with three credit-to-coin
// converters, the boosters page with the player's booster counters) and the
// free page. Openers ask for a tab with updateKassa; the page is prepared at
// once and its tiles are built when the show effect ends. Tiles are made once
// per product code and run and outlive the art, which is built on every show
// and dropped on every hide.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/billing/Product.h"
#include "engine/display/PopupDisplayList.h"
#include "rt/time/TweenableValue.h"
#include "rt/tween/TweenEngine.h"

class Kassa : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.kassa::Kassa";
    // The alternative cashier of the A/B group "b"; not part of this product.
    static constexpr const char* NEW_CASHIER = "view.popups.common.kassa::KassaNew";
    static constexpr const char* AB_TEST = "kassa_ab";
    static constexpr const char* LIBRARY = "Kassa";
    static constexpr const char* DIALOG_SYMBOL = "Kassa_dialog_Kassa";
    static constexpr const char* TILE_SYMBOL = "Kassa_mcElemKassa";
    static constexpr const char* PAY_BY_MOBILE_SYMBOL = "Kassa_btnPayByMobile";
    static constexpr const char* ASK_BOOSTER_SYMBOL = "Kassa_mcElemKassaAskBooster";

    static constexpr const char* TYPE_HOME = "home";
    static constexpr const char* TYPE_CREDITS = "credits";
    static constexpr const char* TYPE_COINS = "coins";
    static constexpr const char* TYPE_BOOSTERS = "boosters";
    static constexpr const char* TYPE_FREE = "free";
    static constexpr const char* TYPE_FIRST_TIME_COINS = "first_time_coins";

    static constexpr const char* FIRST_TIME_BUYER = "first_time_buyer_special";
    static constexpr const char* CONVERT_GROUP = "convert";
    static constexpr int TILES = 6;
    static constexpr double REVEAL_STEP = 0.07, REVEAL_FADE = 0.1;
    static constexpr double COUNT_UP_SECONDS = 1.5;
    static constexpr double BOOSTER_STEP_SECONDS = 0.2, BOOSTER_SCALE = 2.4;
    static constexpr double HINT_OFFSET_Y = 350;

    // The cashier the A/B group names, else this class (or its registered product variant).
    static std::shared_ptr<Kassa> getInstance();

    explicit Kassa(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~Kassa() override;

    std::string MOVIE_LIB_NAME() const override { return LIBRARY; }

    // Shows the cashier on a tab; null or "" is the home page.
    void updateKassa(const std::string& tab = "");
    // The first-time buyer's diversion: true when its offer was shown (and the cashier hidden).
    bool showCreditsPromo();
    const std::string& currentTab() const { return _currentTab; }
    const std::string& selectedTab() const { return _selectedTab; }

    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    void onShowFunction() override;
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    // After a change of the player's goods.
    void updateCounters();
    void updateUsersBoosters(bool tween = false);
    virtual void showInfoPowerUp(const std::string& code, bool visible, double x = 0, double y = 0);
    // The home button: the home page, the last tab kept as asked.
    void goHome();
    void onPayMobileClicked();
    void onRedeemGiftCardClicked();

    // The tiles.
    void buildTab(const std::string& tab);
    // The product's tile, from the cache or new; priceKind is "real", "coins" or "credits".
    virtual rt::vector::DisplayObjectPtr createElem(const ProductPtr& product, const std::string& tab,
                                                    const std::string& priceKind = "real", int position = 0);
    // The converter of the index (0..2) at the current rate, else null.
    ProductPtr getConverterProduct(int index = 0);
    void showWithAnimation(const std::vector<rt::vector::DisplayObjectPtr>& tiles);
    // The tap on a tile: the tile's name is the product's code.
    void clickElemKassa(const rt::vector::DisplayObjectPtr& tile);

    double WIDTH_ELEM_KASSA = 215;
    double HEIGHT_ELEM_KASSA = 160;
    double REDEEM_GUFT_CARD_X = 324;
    double ELEMS_OFFSET = 5;

    int tweenValueCredits = 0, tweenValueCoins = 0, tweenValuePowerUps = 0;
    // Booster id -> the amount last written on the boosters page.
    std::map<int, int> updateBoosters;
    struct BoosterCount {
        std::weak_ptr<rt::vector::DisplayObject> mc;
        int from = 0, to = 0;
        double value = 0;
    };
    std::deque<BoosterCount> updateBoostersAnimation;
    bool updateBoostersAnimationStarted = false;
    // Product code -> tile, kept for the run.
    std::map<std::string, rt::vector::DisplayObjectPtr> createdElements;

    // The element of the art by instance name (null without art).
    rt::vector::DisplayObjectPtr element(const std::string& name) const;
    // A count-up of the counter bar or a booster still running.
    bool countingUp() const;

protected:
    void afterConstruction() override;
    virtual void prepareDefaults();
    virtual void initListeners();
    virtual void createUsersBoosters();
    void hideAll();
    // Press and hover effects, the default click handler and the hand cursor; the action on release.
    void addStateListeners(const rt::vector::DisplayObjectPtr& button, std::function<void()> action = nullptr);
    // Adds a listener only when the object has none of the type yet.
    void addListener(const rt::vector::DisplayObjectPtr& object, const std::string& type,
                     std::function<void(rt::Event&)> listener);
    void removeListener(const rt::vector::DisplayObjectPtr& object, const std::string& type);
    // A tab's page: what its button prepares and what the next update builds (home for any other tab).
    struct Page {
        void (Kassa::*prepare)();
        void (Kassa::*build)();
    };
    static Page pageOf(const std::string& tab);
    void showCurrentState();
    void update();
    void preBuildHomesPage();
    void preBuildCreditsPage();
    void preBuildCoinsPage();
    void preBuildBoostersPage();
    void preBuildFreePage();
    void buildHomePage();
    void buildCreditsPage();
    void buildCoinsPage();
    void buildBoostersPage();
    void buildFreePage();
    void updateCounterStatusBar(bool tween = true);
    void initPageFreeCredits();
    // The title of a page: the text into both layers, or the frame of a title clip.
    void writeTitle(const std::string& text, const std::string& frame);
    void placeGiftCard(double x);
    // A page's start: the others' elements hidden, its title, its body and the home button.
    void openPage(const std::string& title, const std::string& frame, const char* body, bool homeButton);
    // The mobile counter shows on the pages that have it, and only on mobile.
    void showCounterStatusBar(bool onPage);
    // A weak handle to this cashier for listeners.
    std::function<std::shared_ptr<Kassa>()> weakSelf();
    rt::vector::DisplayObjectPtr tileBase(const ProductPtr& product);
    // The price: money, coins or credits; a product with price 0 shows its coin price.
    static void writeTilePrice(const rt::vector::DisplayObjectPtr& tile, Product& product, const std::string& kind);
    void finishTile(const rt::vector::DisplayObjectPtr& tile, const ProductPtr& product, const std::string& tab,
                    int position);
    // What a variant adds to a fresh tile before its price is written.
    virtual void dressTile(const rt::vector::DisplayObjectPtr& tile) {}
    // The home button (with the hand cursor or without), the three product tabs, and the phone and gift-card
    // payments.
    void wireHome(bool handCursor);
    void wireTabs();
    void wirePayments();

    bool boosterChanceHidden = true;
    // The tiles' count and sale texts have a "Color" layer under them.
    bool colourLayers = true;
    std::string _selectedTab;
    std::string _currentTab;

private:
    void updateCounter(int Kassa::*field, const std::string& path, int value, bool tween);
    void updateBoostersCounters();
    void stopCountUps();
    void cancelReveals();

    std::vector<rt::tween::TweenPtr> reveals_;
    std::vector<rt::tween::TweenPtr> countUps_;
    std::shared_ptr<rt::TweenableValue> boosterValue_;
    std::vector<std::shared_ptr<rt::TweenableValue>> counters_;
    int revealBuild_ = 0;
};
