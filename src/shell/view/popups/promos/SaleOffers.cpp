/*
 * Runs two sale promotions: one sells a randomly drawn pack from a chosen box, the other builds
 * its window from pictures named in the deposit settings. For the boxes, a press draws a place,
 * reloads the player and only then requests the purchase. The sale window loads its pictures one
 * after another, turns them into sprites and shows itself when the last has arrived;
 * startInitialize_ and pending_ tell which answers still belong to the current build. Both listen
 * for a finished purchase and complete only when its product matches.
 */
#include "view/popups/promos/SaleOffers.h"

#include <cmath>

#include "ApplicationLinks.h"
#include "controller/kassa/EconomyLinks.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/BillingProcessor.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerDispatcher.h"
#include "engine/mobile/Statistic.h"
#include "engine/promo/PromoManager.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/HallData.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/gui/lobby/Lobby.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinSurprizeSalePromo{"SurprizeSalePromo", &promoInstanceOf<SurprizeSalePromo>};
const PromoClasses::Join joinSalePromo{"SalePromo", &promoInstanceOf<SalePromo>};
}  // namespace

namespace {

// Index 0 is blank so that box numbers 1 to 3 index both tables directly.
const char* const BOX_PREFIXES[] = {"", "surprize_pack_small_", "surprize_pack_medium_", "surprize_pack_big_"};
const char* const BOX_INFOS[] = {"", "surprize_pack_small", "surprize_pack_medium", "surprize_pack_big"};

// Keeps what follows the last "::", so "view.popups.promos::SalePromo" gives
// "Promos_dialog_SalePromo".
std::string symbolOf(const std::string& qualifiedName) {
    return "Promos_dialog_" + qualifiedName.substr(qualifiedName.rfind("::") + 2);
}

rt::vector::MovieClip* clipOf(const rt::vector::DisplayObjectPtr& o) {
    return dynamic_cast<rt::vector::MovieClip*>(o.get());
}

// A field of the sale's description: a number, or a number written as text.
double number(const rt::Value& v, double fallback = 0) {
    // Other kinds, such as null or a missing field, give the fallback, and so does text that
    // yields no finite number. Coordinates built from the result are therefore finite.
    if (!v.isNumber() && !v.isString()) return fallback;
    const double n = v.toNumber();
    return std::isfinite(n) ? n : fallback;
}
}  // namespace

// ---- the surprise sale ----

SurprizeSalePromo::SurprizeSalePromo(bool flag) : DialogOf(flag, QUALIFIED_NAME, {symbolOf(QUALIFIED_NAME)}) {}

bool SurprizeSalePromo::isConditionsFulfilled(const std::string&) {
    // The count must match exactly: a partly delivered group, or one with extra packs, keeps the
    // sale from being offered.
    return DepositsList::getListByGroupAndType(GROUP, Product::TYPE_CREDITS).size() == PRODUCTS;
}

// Sorts the group's packs into one box's places by the digit after the prefix:
// "surprize_pack_medium_3" lands in box 2 at index 2. A place without a pack stays null, so
// callers must test each entry.
std::array<ProductPtr, SurprizeSalePromo::PLACES> SurprizeSalePromo::boxPlaces(int box) {
    std::array<ProductPtr, PLACES> places{};
    if (box < 1 || box > BOXES) return places;
    const std::string prefix = BOX_PREFIXES[box];
    for (const auto& p : DepositsList::getListByGroupAndType(GROUP, Product::TYPE_CREDITS)) {
        const std::string& c = p->code();
        // A code no longer than the prefix is skipped, which also keeps the digit read below
        // within the string.
        if (c.size() <= prefix.size() || c.compare(0, prefix.size(), prefix) != 0) continue;
        const char digit = c[prefix.size()];
        if (digit < '1' || digit > '5') continue;
        auto& at = places[static_cast<size_t>(digit - '1')];
        // When two packs claim the same place, the first in the list keeps it.
        if (!at) at = p;
    }
    return places;
}

// Rounds u to whole percent and picks a place by thresholds: 0.49 gives 49 and place 1, 0.5 gives
// 50 and place 2, 0.95 gives 95 and place 5. For u spread evenly over 0 to 1 the shares are about
// 50, 20, 15, 10 and 5 percent.
int SurprizeSalePromo::placeOf(double u) {
    const double r = std::floor(u * 100 + 0.5);
    if (r < 50) return 1;
    if (r < 70) return 2;
    if (r < 85) return 3;
    if (r < 95) return 4;
    return 5;
}

void SurprizeSalePromo::setUp() {
    passPresses({"price1", "price2", "price3"});
    std::weak_ptr<UIContainer> weak = weak_from_this();
    for (int k = 1; k <= BOXES; ++k) {
        // Records of an earlier set-up are dropped, so onBuy removes only the listeners added to
        // the present button.
        boxHandlers_[k].clear();
        fillBox(k);
        auto button = part("btnBuy" + std::to_string(k));
        if (!button) continue;
        const std::string boxName = "box" + std::to_string(k);
        const std::pair<const char*, const char*> states[] = {{rt::vector::MouseEvent::ROLL_OVER, "over"},
                                                              {rt::vector::MouseEvent::ROLL_OUT, "out"},
                                                              {rt::vector::MouseEvent::MOUSE_DOWN, "down"}};
        for (const auto& s : states) {
            const std::string state = s.second;
            // Each listener finds its box again by name when it fires and holds the window weakly,
            // so it keeps neither alive.
            boxHandlers_[k].push_back({s.first, button->addEventListener(s.first, [weak, boxName, state](rt::Event&) {
                                           auto self = std::static_pointer_cast<SurprizeSalePromo>(weak.lock());
                                           if (!self) return;
                                           if (auto* box = clipOf(self->part(boxName))) box->gotoAndStop(state);
                                       })});
        }
        onPress(
            "btnBuy" + std::to_string(k),
            [weak, k] {
                if (auto self = std::static_pointer_cast<SurprizeSalePromo>(weak.lock())) self->onBuy(k);
            },
            false);
    }
    const auto small = boxPlaces(1);
    if (small[0]) setLabel("txtAllAbove", Locale::T("ABOVE_VALUES") + small[0]->currency());
}

// Shows the box's range: the first place supplies the minimum price, the VIP points and the button
// price, the last place the maximum price.
void SurprizeSalePromo::fillBox(int box) {
    const auto places = boxPlaces(box);
    const ProductPtr& first = places[0];
    const ProductPtr& last = places[PLACES - 1];
    // A box without its first or fifth pack keeps the artwork's texts there.
    if (auto info = part(BOX_INFOS[box])) {
        if (first) BillingProcessor::applyPrice(find(info, "priceMin"), *first, true, true);
        if (last) BillingProcessor::applyPrice(find(info, "priceMax"), *last, true, true);
        if (first)
            if (auto vip = std::dynamic_pointer_cast<rt::vector::TextField>(find(info, "vip")))
                vip->setText("+" + std::to_string(first->vipPoints()) + " " + Locale::T("VIP"));
    }
    if (first) BillingProcessor::applyPrice(part("price" + std::to_string(box)), *first);
}

void SurprizeSalePromo::onBuy(int box) {
    if (box < 1 || box > BOXES) return;
    // The box keeps its last state until the window is built again.
    if (auto button = part("btnBuy" + std::to_string(box)))
        for (const auto& h : boxHandlers_[box]) button->removeEventListener(h.second);
    boxHandlers_[box].clear();
    if (auto* clip = clipOf(part("box" + std::to_string(box)))) clip->gotoAndStop("click");
    const auto places = boxPlaces(box);
    // placeOf counts from 1 and the array from 0, hence the subtraction.
    specialProduct_ = places[static_cast<size_t>(placeOf(random_.uniform()) - 1)];
    if (!specialProduct_) return;
    EconomyLinks::get().showBusy(BUSY_ACTION);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The purchase waits for the reloaded player, with the busy sign up in between. The callback
    // is registered before reloadUser is called so that the update finds it.
    onceUserUpdated([weak] {
        auto self = std::static_pointer_cast<SurprizeSalePromo>(weak.lock());
        if (!self) return;
        EconomyLinks::get().hideBusy(BUSY_ACTION);
        // Listening starts before the purchase is requested, so its completion cannot come too
        // early to be heard.
        self->listenForCompletion();
        Statistic::setDepositRequestElementCode(ENTRY_POINT);
        BillingProcessor::requestBuy(self->specialProduct_, 1);
    });
    KassaController::reloadUser();
}

void SurprizeSalePromo::onPurchaseDone(const ProductPtr& bought) {
    // Purchases from other groups leave the window open and still listening.
    if (!bought || bought->group() != GROUP) return;
    hide();
    stopListeningForCompletion();
    PromoManager::setPromoAsCompleted(CODE, {}, bought->record());
}

// ---- the sale window ----

SalePromo::SalePromo(bool flag) : DialogOf(flag, QUALIFIED_NAME, {symbolOf(QUALIFIED_NAME)}) {
    // The listener captures a raw pointer, since no shared owner exists yet during construction.
    // The destructor has to remove it, or a later picture event would reach a destroyed object.
    sourceToken_ = EventDispatcherFW::addEventListener(
        FwEventType::SOURCE_LOADED, [this](const FwEvent& e) { onSourceLoaded(e.data); }, this);
}

SalePromo::~SalePromo() {
    cancelWait();
    EventDispatcherFW::stopListening(FwEventType::SOURCE_LOADED, sourceToken_);
}

// The sale counts as present when its action type is set, whatever the value; showPromo repeats
// the test because the settings may have changed since.
bool SalePromo::isConditionsFulfilled(const std::string&) {
    return !DepositsList::getSetting("ACTION_TYPE").isUndefined();
}

// A missing or empty currency setting falls back to credits.
std::string SalePromo::saleButtonCurrency() {
    const rt::Value v = DepositsList::getSetting("CURRENCY");
    return v.isNil() || v.toString().empty() ? Product::TYPE_CREDITS : v.toString();
}

// Reuses the built sprites while the deposit version is unchanged and otherwise starts a build.
// startInitialize_ admits one build at a time; it stays set after finish and is cleared by hide or
// fail.
void SalePromo::showPromo() {
    if (DepositsList::getSetting("ACTION_TYPE").isUndefined()) return;
    const std::string version = DepositsList::getSetting("VERSION_DEPOSIT").toString();
    if (built_ && initializedVersion_ == version) {
        OfferPromo::showPromo();
        return;
    }
    if (startInitialize_) return;
    startInitialize_ = true;
    build();
}

void SalePromo::build() {
    popupData_ = DepositsList::getSetting("POPUP_DATA");
    // An absent, non-object or empty description ends the build here, so loadNext can rely on
    // having members to walk.
    if (!popupData_.isObject() || !popupData_.members() || popupData_.members()->empty()) return fail("no POPUP_DATA");
    images_.clear();
    sprites_.clear();
    loadNext();
}

// Requests the first picture not yet held and returns; onSourceLoaded stores it and calls back
// here. With three names and one already stored, the second is requested. When none is lacking,
// the loop falls through to finish.
void SalePromo::loadNext() {
    cancelWait();
    for (const auto& [name, entry] : *popupData_.members()) {
        if (images_.count(name)) continue;
        // Set before the request, so an answer arriving within the getImage call would still
        // match.
        pending_ = name;
        std::weak_ptr<UIContainer> weak = weak_from_this();
        // Every picture gets the full time limit anew, as the previous wait was cancelled on
        // entry.
        waitTimer_.once(IMAGE_TIMEOUT_MS, [weak] {
            if (auto self = std::static_pointer_cast<SalePromo>(weak.lock()))
                self->fail("the image \"" + self->pending_ + "\" did not come in time");
        });
        const std::string url = entry.isObject() ? entry["url"].toString() : std::string();
        // The code carries the picture's name behind a prefix, which is how onSourceLoaded
        // recognises its own pictures among all source events.
        const std::string code = CONTAINER_PREFIX + name;
        // No event tells a failed load of a picture announced by its code: the callback does.
        SourcesManager::getInstance().getImage(
            code, url.empty() ? std::string(FOLDER) + "/" + name : url, false, false, false,
            [weak, name = std::string(name)](const SourceHandlerPtr&, int status) {
                auto self = std::static_pointer_cast<SalePromo>(weak.lock());
                // Status 1 is left to the load event. A failure for a build that has ended, or for
                // a picture no longer awaited, is ignored.
                if (!self || status == 1 || !self->startInitialize_ || self->pending_ != name) return;
                self->fail("the image \"" + name + "\" did not load");
            });
        return;
    }
    finish();
}

// Hears every loaded source, so it first filters by the prefix and then takes the name after the
// next "::". Only the awaited picture of a running build is stored.
void SalePromo::onSourceLoaded(const rt::Value& payload) {
    const std::string code = payload["code"].toString();
    const size_t at = code.find(CONTAINER_PREFIX);
    if (at == std::string::npos) return;
    const std::string name = code.substr(code.find("::", at) + 2);
    if (!startInitialize_ || name != pending_) return;
    rt::vector::BitmapDataPtr bitmap = ImageSourceHandlerDispatcher::bitmapOf(payload["content"]);
    if (!bitmap) return fail("the image \"" + name + "\" is no bitmap");
    images_[name] = bitmap;
    pending_.clear();
    loadNext();
}

// Turns a stored picture into a positioned sprite; a name without a picture is skipped. Names
// containing "button" also get a mask, pointer states and a click action, while the others stay
// plain pictures.
void SalePromo::makeSprite(const std::string& name) {
    auto it = images_.find(name);
    if (it == images_.end()) return;
    const rt::Value entry = popupData_[name];
    const double x = number(entry["x"]), y = number(entry["y"]), scale = number(entry["scale"], 1);
    auto sprite = std::make_shared<rt::vector::Sprite>();
    sprite->setName(name);
    sprite->setX(x);
    sprite->setY(y);
    sprite->setScaleX(scale);
    sprite->setScaleY(scale);
    auto bitmap = std::make_shared<rt::vector::Bitmap>(it->second, true);
    bitmap->setName("bitmap");
    sprite->addChild(bitmap);
    if (name.find("button") == std::string::npos) {
        sprites_.push_back(sprite);
        return;
    }
    // The mask is a window of the entry's width and height over the button's picture. It is added
    // beside the sprite rather than inside it, so it is drawn at the same x and y.
    auto mask = std::make_shared<rt::vector::Sprite>();
    mask->setName(name + "Mask");
    mask->graphics().beginFill(0x000000, 1);
    mask->graphics().drawRect(x, y, number(entry["width"]), number(entry["height"]));
    mask->graphics().endFill();
    sprites_.push_back(mask);
    sprites_.push_back(sprite);
    sprite->setMask(mask);
    sprite->setButtonMode(true);
    sprite->setUseHandCursor(true);
    // With its children out of mouse handling, the sprite itself is the target of the pointer
    // events.
    sprite->setMouseChildren(false);
    const double over = number(entry["offsetXOver"]), down = number(entry["offsetXDown"]);
    std::weak_ptr<rt::vector::Bitmap> weakBitmap = bitmap;
    // Pointer states slide the picture left behind the fixed mask: an offsetXOver of 120 moves the
    // bitmap to x -120 on roll-over, and roll-out returns it to 0.
    const std::pair<const char*, double> shifts[] = {{rt::vector::MouseEvent::ROLL_OVER, -over},
                                                     {rt::vector::MouseEvent::MOUSE_DOWN, -down},
                                                     {rt::vector::MouseEvent::ROLL_OUT, 0}};
    for (const auto& s : shifts) {
        const double shift = s.second;
        sprite->addEventListener(s.first, [weakBitmap, shift](rt::Event&) {
            if (auto b = weakBitmap.lock()) b->setX(shift);
        });
    }
    std::weak_ptr<UIContainer> weak = weak_from_this();
    sprite->addEventListener(rt::vector::MouseEvent::CLICK, [weak, name](rt::Event&) {
        auto self = std::static_pointer_cast<SalePromo>(weak.lock());
        if (!self) return;
        if (name == "buttonClose") self->hide();
        if (name == "buttonBuy") self->onBuy();
        if (name == "buttonPlay") self->onPlay();
    });
}

// Marks the version as built and makes the sprites before showing, because setUp only adds what
// sprites_ holds. The order list decides the stacking: later names lie over earlier ones.
void SalePromo::finish() {
    cancelWait();
    initializedVersion_ = DepositsList::getSetting("VERSION_DEPOSIT").toString();
    built_ = true;
    for (const auto& name : imagesSpritesOrder) makeSprite(name);
    EconomyLinks::get().hideBusy(BUSY_ACTION);
    OfferPromo::showPromo();
}

// Ends a build from any stage: the timer stops, the awaited name is dropped so late answers no
// longer match, and the cleared flag lets the next showPromo try again.
void SalePromo::fail(const std::string& why) {
    cancelWait();
    Debug::warn("SalePromo: the sale window is not built: " + why);
    pending_.clear();
    startInitialize_ = false;
    EconomyLinks::get().hideBusy(BUSY_ACTION);
}

void SalePromo::cancelWait() { waitTimer_.stop(); }

void SalePromo::setUp() {
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!look) return;
    // The look's own children are removed first, so setting up again does not stack a second set
    // of sprites.
    look->removeChildren();
    for (const auto& s : sprites_) look->addChild(s);
}

void SalePromo::hide(bool fromPopupManager) {
    // True only while a picture is awaited; after finish the name is empty and just the flag needs
    // clearing.
    if (startInitialize_ && !pending_.empty()) {
        // A build under way ends with the window: a late image is not taken.
        cancelWait();
        pending_.clear();
    }
    startInitialize_ = false;
    OfferPromo::hide(fromPopupManager);
}

void SalePromo::onBuy() {
    // Listens before the cashier is updated, so a purchase made there is noticed.
    listenForCompletion();
    ApplicationLinks::get().cashier.updateKassa(saleButtonCurrency());
    Statistic::registerDepositRequestElementCode(ENTRY_POINT);
}

void SalePromo::onPlay() {
    const rt::Value entry = popupData_["buttonPlay"];
    // The room number may be a number or text: "12" gives 12 and 12.7 is cut to 12. Without a
    // usable entry it is 0.
    const int roomId = static_cast<int>(std::trunc(number(entry.isObject() ? entry["roomId"] : rt::Value())));
    Game::HallPtr hall = Game::getHallById(rt::Value(roomId));
    // With no such hall, or a disabled one, the window stays open.
    if (!hall || !hall->enabled()) return;
    if (auto lobby = Lobby::getInstance()) lobby->onButtonPlayClick(hall->code());
    hide();
}

// Any finished purchase closes the window, but only credits from the "kassa" group complete the
// promotion; after another product the listener stays in place.
void SalePromo::onPurchaseDone(const ProductPtr& bought) {
    hide();
    // One completion per Buy: the next Buy listens again.
    if (!bought || bought->type() != Product::TYPE_CREDITS || bought->group() != "kassa") return;
    stopListeningForCompletion();
    PromoManager::setPromoAsCompleted(CODE, {}, bought->record());
}
