/*
 * Runs the cashier popup: a home page that leads to pages of credits, coins, boosters and free
 * credits. A page opens in two halves: prepare switches its elements on at once, and build fills
 * in the product tiles once the deposits list is loaded. _selectedTab holds the page asked for and
 * _currentTab the one built, and update builds when they differ. Tiles are kept by product code
 * and carry that code as their name, which a click reads back to buy or convert. Delayed reveals
 * and running count-ups outlive the calls that start them, so hide stops both.
 */
#include "view/popups/common/kassa/Kassa.h"

#include <cmath>
#include <cstdlib>

#include "Framework.h"
#include "SocialNetwork.h"
#include "controller/kassa/EconomyLinks.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/billing/ProductFactory.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/NextFrameEvent.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/SocialNetworkEvents.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/FwUser.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/User.h"
#include "engine/utils/MathUtils.h"
#include "engine/utils/StringUtils.h"
#include "model/common/CommonVariables.h"
#include "model/common/Project.h"
#include "model/common/Settings.h"
#include "rt/core/Numeric.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/popups/system/MobilePaymentsDialog.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{Kassa::QUALIFIED_NAME, [] { return Kassa::getInstance(); }};

namespace {
using rt::vector::DisplayObjectPtr;
using Tweens = rt::tween::Tweens;

// "a.b.c": each name a child of the one before.

// The object takes the pointer as a whole.
void wholePointer(const DisplayObjectPtr& o, bool handCursor = true) {
    // With its children deaf to the mouse, the object itself becomes the target of the pointer, so
    // rolling from one child to another does not count as leaving it.
    if (auto* i = dynamic_cast<rt::vector::InteractiveObject*>(o.get())) i->setMouseEnabled(true);
    if (auto* c = dynamic_cast<rt::vector::Container*>(o.get())) c->setMouseChildren(false);
    if (handCursor)
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(o.get())) s->setButtonMode(true), s->setUseHandCursor(true);
}

void handCursor(const DisplayObjectPtr& o) {
    if (auto* s = dynamic_cast<rt::vector::Sprite*>(o.get())) s->setButtonMode(true), s->setUseHandCursor(true);
}

void cache(const DisplayObjectPtr& o) {
    if (o) o->setCacheAsBitmap(true);
}

void scaleTo(const DisplayObjectPtr& o, double scale) {
    // A short linear tween of 0.1 seconds; a null object is ignored, which lets listeners pass the
    // result of a weak lock directly.
    if (o) Tweens::to(o, 0.1, rt::tween::TweenVars().scale(scale).withEase(&rt::Easing::linear));
}

// A decimal of the catalogue's settings: a number, or a text that is one whole; else 0.
double decimalOf(const rt::Value& v) {
    // The text "1.5" gives 1.5, while "1.5x" stops strtod before the end and gives 0, as does an
    // empty text. strtod also accepts words such as "inf" and "nan", which is why the result is
    // tested for being finite at the end.
    double d = 0;
    if (v.isNumber()) {
        d = v.toNumber();
    } else if (v.isString()) {
        const std::string text = v.toString();
        char* end = nullptr;
        d = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size()) d = 0;
    }
    return std::isfinite(d) ? d : 0;
}

bool saleOn() { return EconomyLinks::get().promoActive("sale"); }
std::string saleCurrency() { return DepositsList::getSetting("CURRENCY").toString(); }
}  // namespace

// Players in group "b" of the test get the alternative cashier, provided its class is registered,
// can be created and turns out to be a Kassa. If one of these conditions fails, the default
// instance is returned.
std::shared_ptr<Kassa> Kassa::getInstance() {
    const std::optional<std::string> group = FwUser::own().getABGroup(AB_TEST);
    if (group && *group == "b") {
        // The alternative cashier is looked up by name; without it the default serves.
        if (LibraryClassPtr cls = Framework::libraryClasses().getClassByName(NEW_CASHIER); cls && cls->create) {
            auto made = UIContainer::getInstance(
                NEW_CASHIER, [cls] { return std::static_pointer_cast<UIContainer>(cls->create()); });
            if (auto other = std::dynamic_pointer_cast<Kassa>(made)) return other;
        }
    }
    return UIContainer::getInstance<Kassa>();
}

Kassa::Kassa(bool flag, std::string qualifiedName) : PopupDisplayList(flag, std::move(qualifiedName)) {
    // One value object serves the whole booster count-up: updateBoostersCounters reuses it for one
    // booster after another, so two boosters must not be counted at the same time.
    boosterValue_ = std::make_shared<rt::TweenableValue>();
}

// Delayed reveals and counter tweens are held by the tween engine as well as by these lists, so
// dropping the lists alone would not stop them.
Kassa::~Kassa() {
    for (auto& t : reveals_)
        if (t) t->kill();
    for (auto& t : countUps_)
        if (t) t->kill();
}

void Kassa::afterConstruction() {
    PopupDisplayList::afterConstruction();
    // The movie brings the cashier's four symbols (and the gift cashier's dialog).
    sourceClasses = {DIALOG_SYMBOL, PAY_BY_MOBILE_SYMBOL, ASK_BOOSTER_SYMBOL, TILE_SYMBOL, "Kassa_dialog_KassaGift"};
    movieName = LIBRARY;
}

// Gives listeners a way back to the dialog without owning it. They are stored on art that the
// dialog holds, so a strong pointer would keep both alive in a circle. The returned function gives
// null once the dialog is gone, and callers must test for that. It needs a shared owner to exist
// already, so it is of no use inside the constructor.
std::function<std::shared_ptr<Kassa>()> Kassa::weakSelf() {
    std::weak_ptr<UIContainer> weak = weak_from_this();
    return [weak] { return std::static_pointer_cast<Kassa>(weak.lock()); };
}

// Takes a dotted path from the root of the art, such as "homePage.btnCredits", and its callers are
// prepared for a null result.
DisplayObjectPtr Kassa::element(const std::string& name) const { return DialogArt::path(MC.list, name); }

// ---- tabs -------------------------------------------------------------------

void Kassa::updateKassa(const std::string& tab) {
    // An empty tab means the home page. The choice is stored before anything is shown, because
    // showCurrentState and update both read it.
    _selectedTab = tab.empty() ? TYPE_HOME : tab;
    if (_selectedTab == TYPE_CREDITS && showCreditsPromo()) return;
    // An open cashier switches page in place, preparing first and building second. A closed one
    // goes through PopupManager instead, and the same two steps then run from show and
    // onShowFunction.
    if (isVisible() && MC.list) {
        showCurrentState();
        update();
        return;
    }
    PopupManager::showPopup(*this);
}

// Returns true when the promotion for first-time buyers has taken the place of the credits page.
// The cashier is hidden by then, so a caller must not go on to build anything.
bool Kassa::showCreditsPromo() {
    EconomyLinks& links = EconomyLinks::get();
    if (!links.firstTimeBuyerApplies()) return false;
    links.showPromo(FIRST_TIME_BUYER);
    hide();
    return true;
}

void Kassa::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    if (!MC.list) return;
    showCurrentState();
    if (Settings::MOBILE) updateCounterStatusBar(false);
}

void Kassa::onShowFunction() {
    PopupDisplayList::onShowFunction();
    // Tiles are built here rather than in show, which merely prepares the page.
    if (MC.list) update();
}

// The art is emptied and delayed work stopped before the base class hides the popup.
void Kassa::hide(bool fromPopupManager) {
    hideAll();
    stopCountUps();
    cancelReveals();
    PopupDisplayList::hide(fromPopupManager);
    // Clearing the built page makes update see a difference at the next show and fill the page
    // again, which is needed because hideAll has emptied the container.
    _currentTab = "";
    // When PopupManager does the hiding, the chosen tab is kept, so the next show returns to the
    // same page. Otherwise the choice is forgotten, and pageOf answers the empty name with the
    // home page.
    if (!fromPopupManager) _selectedTab = "";
}

void Kassa::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    if (!MC.list) return;
    prepareDefaults();
    initListeners();
    // The art may come after show() returned (a cast taken first): the page is prepared on it here.
    showCurrentState();
    if (Settings::MOBILE) updateCounterStatusBar(false);
}

void Kassa::prepareDefaults() {
    for (const char* name :
         {"bgKassa", "homePage.btnCredits", "homePage.btnCoins", "homePage.btnBoosters", "homePage.btnFreeCredits"})
        cache(element(name));
    // The button carries two labels for the same place, and just the credits one is left visible.
    DialogArt::show(element("homePage.btnFreeCredits.localeTxtFreeCredits"), true);
    DialogArt::show(element("homePage.btnFreeCredits.localeTxtFreeKreds"), false);
    DialogArt::show(element("userBoosters.txtBoostersJP"), false);
    hideAll();
}

void Kassa::hideAll() {
    if (!MC.list) return;
    for (const char* name : {"saleCorner", "container", "btnHome", "homePage", "freePage", "userBoosters",
                             "redeemGiftCard", "payMobile", "HintPowerUp", "mcCounterStatusBar"})
        DialogArt::show(element(name), false);
    // Tiles leave the container but stay in createdElements, so building the page again puts the
    // same objects back.
    if (auto* c = dynamic_cast<rt::vector::Container*>(element("container").get())) c->removeChildren();
}

void Kassa::wireHome(bool withHandCursor) {
    auto self = weakSelf();
    if (auto home = element("btnHome")) {
        MouseManager::addDefaultMouseListenersForButton(home, {rt::vector::MouseEvent::CLICK});
        if (withHandCursor) handCursor(home);
        home->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto k = self()) k->goHome();
        });
    }
}

void Kassa::wireTabs() {
    auto self = weakSelf();
    struct Tab {
        const char* button;
        const char* tab;
        const char* code;
    };
    for (const Tab& t : {Tab{"homePage.btnCredits", TYPE_CREDITS, "kassa_credits"},
                         Tab{"homePage.btnCoins", TYPE_COINS, "kassa_coins"},
                         Tab{"homePage.btnBoosters", TYPE_BOOSTERS, "kassa_chips"}}) {
        // The names are copied into strings that the listener captures by value, since the loop's
        // Tab entries are gone by the time a button is pressed.
        const std::string tab = t.tab, code = t.code;
        addStateListeners(element(t.button), [self, tab, code] {
            auto k = self();
            // A press before the deposits list is loaded does nothing and is not counted in the
            // statistics either.
            if (!k || !DepositsList::loaded()) return;
            k->updateKassa(tab);
            Statistic::registerDepositRequestElementCode(code);
        });
    }
}

void Kassa::wirePayments() {
    auto self = weakSelf();
    if (auto pay = element("payMobile.btnPayMobile"))
        pay->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto k = self()) k->onPayMobileClicked();
        });
    if (auto card = element("redeemGiftCard.btnRedeemGiftCard"))
        card->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto k = self()) k->onRedeemGiftCardClicked();
        });
}

void Kassa::initListeners() {
    wireHome(true);
    // These labels lie on top of their buttons. With the mouse switched off they let the pointer
    // reach the button beneath.
    for (const char* label :
         {"homePage.btnCredits.localeTxtCredits", "homePage.btnCoins.localeTxtCoins",
          "homePage.btnBoosters.localeTxtBoosters", "payMobile.txtPayMobile", "redeemGiftCard.txtRedeemGiftCard"})
        DialogArt::setMouse(element(label), false);
    wireTabs();
    auto self = weakSelf();
    addStateListeners(element("homePage.btnFreeCredits"), [self] {
        // A guest is asked to connect to a social network instead of seeing the free page. This
        // comes before the test of the deposits list, so it works even while the list is still
        // loading.
        if (SocialNetwork::isGuest()) {
            SocialNetwork::dispatchEventWith(
                std::string(SocialNetworkEvents::NEED_TO_SHOW_UPGRADE_CONNECT_TO_SOCIAL_NETWORK));
            return;
        }
        if (auto k = self(); k && DepositsList::loaded()) k->updateKassa(TYPE_FREE);
    });
    DialogArt::show(element("homePage.btnFreeCredits.UnavailableTXT"), false);
    DialogArt::show(element("homePage.btnFreeCredits.UnavailableMC"), false);
    wirePayments();
    initPageFreeCredits();
}

// Gives a button its feel: it grows to 1.02 under the pointer, shrinks to 0.99 while pressed and
// returns to 1 on release or roll-out. The action runs on MOUSE_UP and may be left empty, in which
// case the button still moves but does nothing. Calling this twice on one object would add the
// action twice.
void Kassa::addStateListeners(const DisplayObjectPtr& button, std::function<void()> action) {
    if (!button) return;
    // The listener is stored on the button itself, so it holds the button weakly; a strong pointer
    // would keep the button alive through its own listener.
    std::weak_ptr<rt::vector::DisplayObject> weak = button;
    if (action) button->addEventListener(rt::vector::MouseEvent::MOUSE_UP, [action](rt::Event&) { action(); });
    const std::pair<const char*, double> effects[] = {{rt::vector::MouseEvent::ROLL_OVER, 1.02},
                                                      {rt::vector::MouseEvent::ROLL_OUT, 1},
                                                      {rt::vector::MouseEvent::MOUSE_DOWN, 0.99},
                                                      {rt::vector::MouseEvent::MOUSE_UP, 1}};
    for (const auto& effect : effects) {
        const double scale = effect.second;
        button->addEventListener(effect.first, [weak, scale](rt::Event&) { scaleTo(weak.lock(), scale); });
    }
    MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
    handCursor(button);
}

void Kassa::addListener(const DisplayObjectPtr& object, const std::string& type,
                        std::function<void(rt::Event&)> listener) {
    // A second listener of the same type is not added. createUsersBoosters runs each time the
    // boosters page is prepared, and without this test the hover listeners would pile up on the
    // same clips.
    if (object && !object->hasEventListener(type)) object->addEventListener(type, std::move(listener));
}

void Kassa::removeListener(const DisplayObjectPtr& object, const std::string& type) {
    if (object && object->hasEventListener(type)) object->removeEventListeners(type);
}

void Kassa::goHome() {
    preBuildHomesPage();
    // With home marked as the built page, pressing the button of the tab just left makes the two
    // names differ again, so update builds its tiles anew.
    _currentTab = TYPE_HOME;
}

// Pairs the two halves of a page. A name it does not know, including the empty one left by hide,
// leads to the home page.
Kassa::Page Kassa::pageOf(const std::string& tab) {
    if (tab == TYPE_CREDITS) return {&Kassa::preBuildCreditsPage, &Kassa::buildCreditsPage};
    if (tab == TYPE_COINS) return {&Kassa::preBuildCoinsPage, &Kassa::buildCoinsPage};
    if (tab == TYPE_BOOSTERS) return {&Kassa::preBuildBoostersPage, &Kassa::buildBoostersPage};
    if (tab == TYPE_FREE) return {&Kassa::preBuildFreePage, &Kassa::buildFreePage};
    return {&Kassa::preBuildHomesPage, &Kassa::buildHomePage};
}

void Kassa::showCurrentState() {
    DialogArt::show(element("btnHome"), true);
    (this->*pageOf(_selectedTab).prepare)();
}

void Kassa::update() {
    if (!DepositsList::loaded()) {
        // Until the list is loaded the page counts as home, even if another one is selected. With
        // credits selected, a later update with the list loaded compares "home" with it, finds a
        // difference and builds the credits tiles.
        _currentTab = TYPE_HOME;
        return;
    }
    if (_currentTab == _selectedTab) return;
    // Set before the build, because building the credits page can hide the cashier, and hide
    // clears this field. Setting it afterwards would mark a closed page as built.
    _currentTab = _selectedTab;
    (this->*pageOf(_currentTab).build)();
}

void Kassa::buildHomePage() { _currentTab = TYPE_HOME; }
void Kassa::buildCreditsPage() {
    // The promotion is tested again here, since a popup shown with its tab already chosen reaches
    // this point through onShowFunction and not through updateKassa.
    if (!showCreditsPromo()) buildTab(TYPE_CREDITS);
}
void Kassa::buildCoinsPage() { buildTab(TYPE_COINS); }
void Kassa::buildBoostersPage() { buildTab(TYPE_BOOSTERS); }
void Kassa::buildFreePage() {}

// The art decides how a title is written: a movie clip has a frame for each title, while a text
// field takes the words, repeated in the colour layer that goes with it.
void Kassa::writeTitle(const std::string& text, const std::string& frame) {
    auto title = element("txtTitle");
    if (auto clip = std::dynamic_pointer_cast<rt::vector::MovieClip>(title)) {
        clip->gotoAndStop(frame);
    } else {
        DialogArt::applyText(title, rt::Value(text));
        DialogArt::applyText(element("txtTitleColor"), rt::Value(text));
    }
}

void Kassa::placeGiftCard(double x) {
    auto card = element("redeemGiftCard");
    if (!card) return;
    card->setX(x);
    card->setVisible(true);
}

namespace {
// Hides what every page names by its own row.
void hidePageElements(Kassa& k) {
    // The home button and the counter bar are left out because openPage and showCounterStatusBar
    // set them for the page being opened.
    for (const char* name :
         {"saleCorner", "container", "homePage", "freePage", "userBoosters", "redeemGiftCard", "payMobile"})
        DialogArt::show(k.element(name), false);
}
}  // namespace

void Kassa::openPage(const std::string& title, const std::string& frame, const char* body, bool homeButton) {
    // Everything is hidden first, so a page needs to switch on just its own parts and nothing of
    // the page before it remains. Extras such as the gift card must therefore be shown after this
    // call.
    hidePageElements(*this);
    writeTitle(title, frame);
    DialogArt::show(element(body), true);
    DialogArt::show(element("btnHome"), homeButton);
}

void Kassa::showCounterStatusBar(bool onPage) {
    const bool shown = onPage && Settings::MOBILE;
    DialogArt::show(element("mcCounterStatusBar"), shown);
    // The numbers are written straight away, without counting up, because the bar has just come
    // into view.
    if (shown) updateCounterStatusBar(false);
}

void Kassa::preBuildHomesPage() {
    openPage(Locale::T("SHOP"), "shop", "homePage", false);
    const bool sale = saleOn();
    const std::string currency = saleCurrency();
    // The tape needs both an active sale and a sale currency equal to the name of the button's
    // tab. A sale on credits thus marks the credits button and leaves the boosters button plain.
    DialogArt::show(element("homePage.btnCredits.saleTape"), sale && currency == TYPE_CREDITS);
    DialogArt::show(element("homePage.btnBoosters.saleTape"), sale && currency == TYPE_BOOSTERS);
    if (KassaController::isGiftCardAllowed()) placeGiftCard(REDEEM_GUFT_CARD_X);
    showCounterStatusBar(true);
}

void Kassa::preBuildCreditsPage() {
    openPage(Locale::T("CREDITS"), "credits", "container", true);
    DialogArt::show(element("saleCorner"), saleOn() && saleCurrency() == TYPE_CREDITS);
    const bool card = KassaController::isGiftCardAllowed();
    // The gift card's place depends on its neighbour: with mobile payments allowed it moves to 220
    // and the payment button stands at 418, while alone it takes 324.
    if (card && KassaController::isMobilePaymentsAllowed()) {
        placeGiftCard(220);
        if (auto pay = element("payMobile")) pay->setX(418), pay->setVisible(true);
    } else if (card) {
        placeGiftCard(324);
    }
    showCounterStatusBar(true);
}

void Kassa::preBuildCoinsPage() {
    openPage(Locale::T("COINS"), "coins", "container", true);
    DialogArt::show(element("saleCorner"), saleOn() && saleCurrency() == TYPE_COINS);
    if (KassaController::isGiftCardAllowed()) placeGiftCard(REDEEM_GUFT_CARD_X);
    showCounterStatusBar(true);
}

void Kassa::preBuildBoostersPage() {
    openPage(StringUtils::toUpperCase(Locale::T("boosters1")), "boosters", "container", true);
    DialogArt::show(element("userBoosters"), true);
    showCounterStatusBar(false);
    // The owned amounts are written anew at each opening, so the page starts from the current
    // numbers and later changes can be counted up from them.
    createUsersBoosters();
}

void Kassa::preBuildFreePage() {
    openPage(StringUtils::toUpperCase(Locale::T("free")), "free", "freePage", true);
    if (KassaController::isGiftCardAllowed()) placeGiftCard(REDEEM_GUFT_CARD_X);
    showCounterStatusBar(false);
}

// ---- buttons of the web build ------------------------------------------------

void Kassa::onPayMobileClicked() { PopupManager::showPopup(MobilePaymentsDialog::QUALIFIED_NAME); }

void Kassa::onRedeemGiftCardClicked() {
    // The gift card is redeemed against the catalogue's "custom_credits" product; if the catalogue
    // has no such entry, the click does nothing.
    if (ProductPtr card = DepositsList::getProductByCode("custom_credits"))
        BillingProcessor::requestRedeemGiftCard(card);
}

// ---- free page ---------------------------------------------------------------

void Kassa::initPageFreeCredits() {
    auto ask = element("freePage.askFriends");
    if (ask) {
        DialogArt::show(DialogArt::child(ask, "UnavailableTXT"), false);
        DialogArt::show(DialogArt::child(ask, "UnavailableMC"), false);
        wholePointer(ask);
        addStateListeners(ask, [] { EconomyLinks::get().showPromo("ask_for_credits"); });
    }
    if (auto offers = element("freePage.offers")) {
        wholePointer(offers);
        // In the listed projects the offers button keeps its "Unavailable" marks as the art has
        // them and reacts to the pointer without an action. Elsewhere the marks are hidden and a
        // press leads to earning credits.
        if (!Project::isA("miravoss", "tolvik", "tandrimo", "hesmark")) {
            DialogArt::show(DialogArt::child(offers, "UnavailableTXT"), false);
            DialogArt::show(DialogArt::child(offers, "UnavailableMC"), false);
            addStateListeners(offers, [] { KassaController::earnCredits(); });
        } else {
            addStateListeners(offers);
        }
    }
    if (auto share = element("freePage.shareOnFacebook")) {
        const bool facebook = SocialNetwork::isFacebook();
        DialogArt::show(DialogArt::child(share, "txtLocale"), facebook);
        DialogArt::show(DialogArt::child(share, "txtPost"), !facebook);
        share->setVisible(true);
        // The share button is shown as unavailable, and its listeners get no action, so a press
        // merely moves it.
        DialogArt::show(DialogArt::child(share, "UnavailableTXT"), true);
        DialogArt::show(DialogArt::child(share, "UnavailableMC"), true);
        DialogArt::applyText(DialogArt::child(share, "countCredits"), rt::Value("1"));
        addStateListeners(share);
    }
    DialogArt::show(element("freePage.btnLike"), false);
}

// ---- counters -----------------------------------------------------------------

void Kassa::updateCounterStatusBar(bool tween) {
    // Credits and coins are rounded to whole numbers before they are compared with the text on the
    // bar.
    User& user = Framework::user();
    updateCounter(&Kassa::tweenValueCredits, "mcCounterStatusBar.credits.userCredits",
                  static_cast<int>(std::llround(user.credits())), tween);
    updateCounter(&Kassa::tweenValueCoins, "mcCounterStatusBar.coins.userMoney",
                  static_cast<int>(std::llround(user.coins())), tween);
    updateCounter(&Kassa::tweenValuePowerUps, "mcCounterStatusBar.powerUps.userPowerUps", user.powerUpsCount(), tween);
}

// Writes a counter and keeps the number shown in the given member. What the text field says at the
// moment is the starting point, and a text that is no number counts as 0.
void Kassa::updateCounter(int Kassa::*field, const std::string& where, int value, bool tween) {
    auto text = std::dynamic_pointer_cast<rt::vector::TextField>(element(where));
    if (!text) return;
    const double read = rt::Value(text->text()).toNumber();
    const int shown = std::isfinite(read) ? static_cast<int>(std::trunc(read)) : 0;
    // Counting up needs a rise from a number other than 0. A text of "120" with a new value of 150
    // runs from 120 to 150, while a fall from 150 to 120, or a first value over 0, is written at
    // once.
    if (shown < value && shown != 0 && tween) {
        auto counter = std::make_shared<rt::TweenableValue>();
        counter->value = shown;
        std::weak_ptr<rt::vector::TextField> weakText = text;
        auto self = weakSelf();
        counter->onChange = [weakText, self, field](double v) {
            auto k = self();
            if (!k) return;
            (*k).*field = static_cast<int>(std::llround(v));
            if (auto t = weakText.lock()) t->setText(std::to_string((*k).*field));
        };
        this->*field = shown;
        // The value object and its tween are both kept until stopCountUps, which needs the tween
        // in order to kill it.
        counters_.push_back(counter);
        countUps_.push_back(Tweens::to(counter, COUNT_UP_SECONDS,
                                       rt::tween::TweenVars().set("value", value).withEase(&rt::Easing::linear)));
        return;
    }
    this->*field = value;
    text->setText(std::to_string(value));
}

bool Kassa::countingUp() const {
    // The flag covers the whole queue of boosters, including those still waiting, whose tweens do
    // not exist yet.
    if (updateBoostersAnimationStarted) return true;
    for (const auto& t : countUps_)
        if (t && t->active()) return true;
    return false;
}

// Ends the count-ups of the bar and of the boosters where they stand, without writing the final
// numbers.
void Kassa::stopCountUps() {
    for (auto& t : countUps_)
        if (t) t->kill();
    countUps_.clear();
    counters_.clear();
    Tweens::killTweensOf(boosterValue_.get());
    boosterValue_->onChange = nullptr;
    for (const auto& entry : updateBoostersAnimation)
        if (auto mc = entry.mc.lock()) Tweens::killTweensOf(mc.get());
    updateBoostersAnimation.clear();
    // The flag is normally cleared when updateBoostersCounters finds its queue empty. A stopped
    // chain never gets there, and a flag left on would make updateUsersBoosters return at its
    // first test from then on.
    updateBoostersAnimationStarted = false;
}

void Kassa::createUsersBoosters() {
    auto holder = element("userBoosters");
    if (!holder) return;
    auto self = weakSelf();
    const std::vector<rt::Value>* rows = CommonVariables::PowerUps.items();
    if (!rows) return;
    for (const rt::Value& row : *rows) {
        if (!row.isObject()) continue;
        const int id = rt::integerOr(row.get("id"), 0, "Kassa - power-up id");
        const std::string code = row.get("code").toString();
        // A booster's id picks its clip, so id 3 is drawn in "mcPowerUp3". Boosters without a clip
        // in this art are passed over.
        auto clip = DialogArt::child(holder, "mcPowerUp" + std::to_string(id));
        if (!clip) continue;
        wholePointer(clip, false);
        std::weak_ptr<rt::vector::DisplayObject> weakClip = clip;
        addListener(clip, rt::vector::MouseEvent::MOUSE_OVER, [self, code, weakClip](rt::Event&) {
            auto k = self();
            auto c = weakClip.lock();
            // The hint is placed relative to where the clip stands at the time of the hover, not
            // where it stood when the listener was added.
            if (k && c) k->showInfoPowerUp(code, true, c->x(), c->y() + HINT_OFFSET_Y);
        });
        addListener(clip, rt::vector::MouseEvent::MOUSE_OUT, [self, code](rt::Event&) {
            if (auto k = self()) k->showInfoPowerUp(code, false);
        });
        const FwUserBingoBooster* owned = Framework::user().bingoBoosters().getBingoBoosterByCode(code);
        // A booster the player has never owned has no entry, which counts as an amount of 0.
        const int amount = owned ? owned->amount() : 0;
        if (auto count =
                std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::path(clip, "CountPowerUp.countMC.Count")))
            count->setText(std::to_string(amount));
        DialogArt::applyText(DialogArt::child(clip, "txt_name"),
                             rt::Value::array({rt::Value("t|powerup_" + code + "_title")}));
        // Remembers the amount just written. updateUsersBoosters compares against it, so without
        // this line the next update would count up from 0.
        updateBoosters[id] = amount;
        if (boosterChanceHidden) DialogArt::show(DialogArt::child(clip, "chance"), false);
    }
}

void Kassa::showInfoPowerUp(const std::string& code, bool show, double x, double y) {
    auto hint = element("HintPowerUp");
    if (!hint) return;
    if (show) {
        DialogArt::applyText(DialogArt::child(hint, "NamePowerUp"), rt::Value(Locale::T("powerup_" + code + "_title")));
        DialogArt::applyText(DialogArt::child(hint, "DescriptionPowerUp"),
                             rt::Value(Locale::T("powerup_" + code + "_description")));
        hint->setPosition(x, y);
    }
    // The hint must not catch the mouse. If it opened under the pointer, the booster would get a
    // MOUSE_OUT, the hint would close, and the two would keep alternating.
    DialogArt::setMouse(hint, false);
    DialogArt::setMouse(DialogArt::child(hint, "NamePowerUp"), false);
    DialogArt::setMouse(DialogArt::child(hint, "DescriptionPowerUp"), false);
    hint->setVisible(show);
}

void Kassa::updateCounters() {
    if (isVisible() && _currentTab == TYPE_BOOSTERS) updateUsersBoosters();
    // Away from the boosters page, the remembered booster amounts are left alone; opening that
    // page writes them afresh.
    if (Settings::MOBILE) updateCounterStatusBar(true);
}

void Kassa::updateUsersBoosters(bool) {
    // A call during a running count-up changes nothing, not even the remembered amounts, so the
    // difference is still there for a later call to find.
    if (updateBoostersAnimationStarted) return;
    auto holder = element("userBoosters");
    if (!holder) return;
    const auto& owned = Framework::user().bingoBoosters().list;
    for (const auto& booster : owned) {
        if (!booster) continue;
        auto clip = DialogArt::child(holder, "mcPowerUp" + std::to_string(booster->id()));
        if (!clip) continue;
        const int before = updateBoosters.count(booster->id()) ? updateBoosters[booster->id()] : 0;
        // Only changed boosters are queued. If 3 were remembered and the player now has 5, the
        // entry runs from 3 to 5, and 5 is remembered at once, before the animation has shown it.
        if (before != booster->amount())
            updateBoostersAnimation.push_back(
                BoosterCount{clip, before, booster->amount(), static_cast<double>(before)});
        updateBoosters[booster->id()] = booster->amount();
    }
    // The flag goes up even when nothing was queued; updateBoostersCounters then finds an empty
    // queue and takes it down again in the same call.
    if (!owned.empty()) updateBoostersAnimationStarted = true;
    updateBoostersCounters();
}

// Plays the queue one booster at a time: it takes the front entry, animates it, and is called
// again when that tween completes. An empty queue ends the chain.
void Kassa::updateBoostersCounters() {
    if (updateBoostersAnimation.empty()) {
        updateBoostersAnimationStarted = false;
        return;
    }
    BoosterCount entry = updateBoostersAnimation.front();
    updateBoostersAnimation.pop_front();
    auto mc = entry.mc.lock();
    auto countMC = DialogArt::path(mc, "CountPowerUp.countMC");
    auto count = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(countMC, "Count"));
    // A clip that has gone is skipped by moving straight to the next entry; otherwise the chain
    // would stop with the flag still on.
    if (!mc || !countMC) {
        updateBoostersCounters();
        return;
    }
    countMC->setScale(1);
    Tweens::to(countMC, BOOSTER_STEP_SECONDS, rt::tween::TweenVars().scale(BOOSTER_SCALE));
    boosterValue_->value = entry.from;
    std::weak_ptr<rt::vector::TextField> weakCount = count;
    boosterValue_->onChange = [weakCount](double v) {
        // The fraction is cut off, so on the way from 3 to 5 the value 4.9 still reads 4, and 5
        // appears when it is reached.
        if (auto t = weakCount.lock()) t->setText(std::to_string(static_cast<int>(v)));
    };
    rt::tween::TweenVars vars;
    vars.set("value", entry.to);
    vars.overwrite = rt::tween::Overwrite::None;
    std::weak_ptr<rt::vector::DisplayObject> weakMC = countMC;
    auto self = weakSelf();
    // On completion the counter shrinks back to its normal size while the next booster starts. If
    // the dialog is gone by then, the chain simply ends.
    vars.onComplete = [self, weakMC] {
        if (auto m = weakMC.lock()) Tweens::to(m, BOOSTER_STEP_SECONDS, rt::tween::TweenVars().scale(1));
        if (auto k = self()) k->updateBoostersCounters();
    };
    auto tween = Tweens::to(boosterValue_, BOOSTER_STEP_SECONDS, vars);
    // Rendered at once: the first step is written now.
    if (count) count->setText(std::to_string(entry.from));
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "add_counter");
    (void)tween;
}

// ---- tiles --------------------------------------------------------------------

void Kassa::buildTab(const std::string& tabName) {
    auto container = std::dynamic_pointer_cast<rt::vector::Container>(element("container"));
    if (!MC.list || !container) return;
    container->removeChildren();
    const ProductList list = DepositsList::getListByGroupAndType("kassa", tabName);
    // With no products the page stays empty, converters included, and reveals left from an earlier
    // build are dropped.
    if (list.empty()) {
        cancelReveals();
        return;
    }
    // The list is asked for under the name given, but "coinsToCredits" is laid out and drawn as
    // the coins page.
    const std::string tab = tabName == "coinsToCredits" ? TYPE_COINS : tabName;
    std::vector<DisplayObjectPtr> built;
    for (int i = 0; i < TILES; ++i) {
        ProductPtr product;
        std::string kind = "real";
        // The coins page mixes two sources. Slots 0 to 2 take products 3 to 5 of the list, and the
        // slots from 3 on take converters 0 to 2, which are priced in credits. Other pages put
        // product i into slot i.
        if (tab == TYPE_COINS) {
            if (i < 3) {
                if (static_cast<size_t>(i + 3) < list.size()) product = list[static_cast<size_t>(i + 3)];
            } else {
                product = getConverterProduct(i - 3);
                kind = TYPE_CREDITS;
            }
        } else if (static_cast<size_t>(i) < list.size()) {
            product = list[static_cast<size_t>(i)];
        }
        // A slot without a product is left open; the later tiles keep their places, because the
        // position is worked out from i.
        if (!product) continue;
        auto tile = createElem(product, tab, kind, i);
        if (!tile) continue;
        // Tiles begin invisible, also those reused from an earlier build, and showWithAnimation
        // brings them in.
        tile->setAlpha(0);
        // Three tiles to a row, placed by their centres: slot 4 lands in column 1 of row 1, one
        // and a half tile widths plus 20 from the left.
        tile->setX((i % 3) * WIDTH_ELEM_KASSA + WIDTH_ELEM_KASSA / 2 + 20);
        tile->setY(std::floor(i / 3) * HEIGHT_ELEM_KASSA + HEIGHT_ELEM_KASSA / 2 + ELEMS_OFFSET);
        container->addChild(tile);
        built.push_back(tile);
    }
    cancelReveals();
    const int build = ++revealBuild_;
    auto self = weakSelf();
    NextFrameEvent([self, built, build] {
        auto k = self();
        if (k && k->revealBuild_ == build) k->showWithAnimation(built);
    });
}

void Kassa::cancelReveals() {
    for (auto& t : reveals_)
        if (t) t->kill();
    reveals_.clear();
    // A build still waiting for its next frame has no entry in reveals_ yet, so it is cancelled by
    // making its number out of date.
    ++revealBuild_;
}

void Kassa::showWithAnimation(const std::vector<DisplayObjectPtr>& tiles) {
    for (size_t k = 0; k < tiles.size(); ++k) {
        std::weak_ptr<rt::vector::DisplayObject> weak = tiles[k];
        // Tiles appear one after another: the first has no delay and the third waits two steps. On
        // mobile a tile turns visible at once instead of fading in.
        reveals_.push_back(Tweens::delayedCall(static_cast<double>(k) * REVEAL_STEP, [weak] {
            auto tile = weak.lock();
            if (!tile) return;
            if (Settings::MOBILE)
                tile->setAlpha(1);
            else
                Tweens::to(tile, REVEAL_FADE, rt::tween::TweenVars().alpha(1));
        }));
    }
}

// Makes one of three offers that turn credits into coins, for 110, 55 or 11 credits. At a rate of
// 3 they give 330, 165 and 33 coins. An unreadable rate counts as 0, and an index outside 0 to 2
// gives null.
ProductPtr Kassa::getConverterProduct(int index) {
    static const int credits[] = {110, 55, 11};
    if (index < 0 || index > 2) return nullptr;
    const double rate = decimalOf(DepositsList::getSetting("EXCHANGE_RATE"));
    const int coins = static_cast<int>(MathUtils::integerCeil(credits[index] * rate));
    // clickElemKassa recovers the index from the part after the underscore and recognises the
    // offer by its group, so the form of the code and CONVERT_GROUP must stay in step with it.
    const std::string code = "convert_" + std::to_string(index);
    ProductPtr p = ProductFactory::createProduct(rt::Value::object(
        {{"id", index},
         {"tag", ""},
         {"group", CONVERT_GROUP},
         {"priceCoins", 0},
         {"price", credits[index]},
         {"type", "coins"},
         {"data", rt::Value::object({{"coins", rt::Value::object({{"amount", coins}, {"percents", 0}})}})},
         {"code", code}}));
    return p;
}

DisplayObjectPtr Kassa::tileBase(const ProductPtr& p) {
    auto tile = ResourceManager::getInstance().getSourceByClass("mcElemKassa", LIBRARY);
    if (!tile) {
        Debug::error("Kassa - no tile symbol " + std::string(TILE_SYMBOL));
        return nullptr;
    }
    // The name is the link from a tile back to its product: clickElemKassa reads the code from
    // here.
    tile->setName(p->code());
    for (const char* name : {"mostPopular", "bestDeal", "freeCount", "doublePack"})
        DialogArt::show(DialogArt::child(tile, name), false);
    // The percents are a fraction, so 0.25 is written as "25%". The text is filled in for each new
    // tile, but createElem shows it just for those on sale.
    DialogArt::applyText(DialogArt::path(tile, "freeCount.txt"),
                         rt::Value(std::to_string(std::llround(p->percents() * 100)) + "%"));
    DialogArt::show(DialogArt::child(tile, "bestDeal"), p->tag() == "best_deal");
    DialogArt::show(DialogArt::child(tile, "mostPopular"), p->tag() == "most_popular");
    return tile;
}

void Kassa::finishTile(const DisplayObjectPtr& tile, const ProductPtr& p, const std::string& tab, int position) {
    DialogArt::setMouse(DialogArt::child(tile, "count"), false);
    DialogArt::setMouse(DialogArt::child(tile, "countColor"), false);
    wholePointer(tile);
    tile->setCacheAsBitmap(true);
    auto self = weakSelf();
    std::weak_ptr<rt::vector::DisplayObject> weakTile = tile;
    // The listener belongs to the tile, so it holds the tile weakly and does nothing once either
    // the tile or the dialog is gone.
    addStateListeners(tile, [self, weakTile] {
        auto k = self();
        auto t = weakTile.lock();
        if (k && t) k->clickElemKassa(t);
    });
    if (auto image = std::dynamic_pointer_cast<rt::vector::MovieClip>(DialogArt::child(tile, "mcContainerImage")))
        image->gotoAndStop(tab + std::to_string(position));
    // From here on createElem returns this object for the same code.
    createdElements[p->code()] = tile;
}

void Kassa::writeTilePrice(const DisplayObjectPtr& tile, Product& p, const std::string& kind) {
    auto price = DialogArt::child(tile, "price");
    for (const char* name : {"priceReal", "priceCoins", "priceCredits"})
        DialogArt::show(DialogArt::child(price, name), false);
    // One of three price tags is shown. Converters show their price in credits, so the middle one
    // reads 55. A product without a price in money shows its price in coins, and the rest leave
    // the text to BillingProcessor.
    if (kind == Kassa::TYPE_CREDITS) {
        DialogArt::show(DialogArt::child(price, "priceCredits"), true);
        DialogArt::applyText(DialogArt::path(price, "priceCredits.price"),
                             rt::Value(std::to_string(std::llround(p.price()))));
    } else if (kind == Kassa::TYPE_COINS || p.price() == 0) {
        DialogArt::show(DialogArt::child(price, "priceCoins"), true);
        DialogArt::applyText(DialogArt::path(price, "priceCoins.price"), rt::Value(std::to_string(p.priceCoins())));
    } else {
        auto real = DialogArt::child(price, "priceReal");
        DialogArt::show(real, true);
        BillingProcessor::applyPrice(real, p, false, false);
    }
}

DisplayObjectPtr Kassa::createElem(const ProductPtr& p, const std::string& tab, const std::string& kind, int position) {
    if (!p) return nullptr;
    // A tile made earlier comes back as it is, which also keeps its listeners from being added a
    // second time.
    if (auto cached = createdElements.find(p->code()); cached != createdElements.end()) return cached->second;
    auto tile = tileBase(p);
    if (!tile) return nullptr;
    const std::string total = Locale::formatAmount(p->total());
    // A text and, where the art has one under it, its "Color" layer.
    auto layers = [this](const std::string& name) {
        return colourLayers ? std::vector<std::string>{name, name + "Color"} : std::vector<std::string>{name};
    };
    // Any percents other than 0 mean a sale: the plain count gives way to the old amount with a
    // red line through it and the new total beside it.
    const bool sale = p->percents() != 0;
    for (const char* name : {"redLine", "priceSale"}) DialogArt::show(DialogArt::child(tile, name), sale);
    for (const auto& name : layers("priceRealSale")) DialogArt::show(DialogArt::child(tile, name), sale);
    for (const auto& name : layers("count")) DialogArt::show(DialogArt::child(tile, name), !sale);
    if (!sale) {
        for (const auto& name : layers("count"))
            DialogArt::applyText(DialogArt::child(tile, name), rt::Value(total), false, true, true);
    } else {
        DialogArt::show(DialogArt::child(tile, "freeCount"), true);
        DialogArt::applyText(DialogArt::child(tile, "priceSale"), rt::Value(Locale::formatAmount(p->amount())));
        for (const auto& name : layers("priceRealSale"))
            DialogArt::applyText(DialogArt::child(tile, name), rt::Value(total));
        auto oldPrice = DialogArt::child<rt::vector::TextField>(tile, "priceSale");
        if (auto line = DialogArt::child(tile, "redLine"); line && oldPrice) {
            // The width is measured after the old amount has been written, so the line fits the
            // text. A text 100 wide gives a line of 100 that starts at 92 - 104 / 2 = 40.
            const double w = oldPrice->textWidth();
            line->setWidth(w);
            line->setX(92 - (w + 4) / 2);
        }
    }
    dressTile(tile);
    writeTilePrice(tile, *p, kind);
    finishTile(tile, p, tab, position);
    return tile;
}

void Kassa::clickElemKassa(const DisplayObjectPtr& tile) {
    if (!tile) return;
    const std::string code = tile->name();
    // Only the converters this cashier made convert; a catalogue code that
    // merely contains "convert" is bought like any other product.
    ProductPtr product = DepositsList::getProductByCode(code);
    const auto& registry = ProductFactory::list();
    const auto known = registry.find(code);
    const bool converter = code.find("convert") != std::string::npos && known != registry.end() && known->second &&
                           known->second->group() == CONVERT_GROUP;
    if (converter) {
        // The offer is made again from its index, using the exchange rate at the time of the
        // click. "convert_2" splits into "convert" and "2", which leads to the offer for 11
        // credits; a part that is no number counts as index 0.
        const std::vector<std::string> parts = StringUtils::split(code, '_');
        const double index = parts.size() > 1 ? rt::Value(parts[1]).toNumber() : 0;
        ProductPtr made = getConverterProduct(std::isfinite(index) ? static_cast<int>(index) : 0);
        if (!made) return;
        KassaController::convertCreditsToCoins(made->total(), static_cast<int>(std::llround(made->price())));
        return;
    }
    // The catalogue may no longer hold the code a tile was made with, so this click is logged and
    // buys nothing.
    if (!product) {
        Debug::log("Kassa - no product " + code + " in the catalogue");
        return;
    }
    KassaController::buyProduct(product, 1);
}
