/*
 * Shows what the player's box holds, sells its contents through the cashier and, once paid, has
 * the server empty it into the credits. Opening the dialog fills the texts and subscribes to the
 * billing events. A click on the break button starts the purchase, and its result comes back over
 * the event bus, not as a return value. A completed one sends the unseal request, and the local
 * balances change only when that answer arrives. The subscriptions end with the hide, so purchase
 * results reach the dialog only between initialize and hide.
 */
#include "view/popups/common/MoneyBoxDialog.h"

#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "controller/kassa/KassaController.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/promo/PromoLinks.h"
#include "engine/sound/SoundManager.h"
#include "engine/user/User.h"
#include "rt/core/Json.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/kassa/ShopTexts.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{MoneyBoxDialog::QUALIFIED_NAME, &MoneyBoxDialog::instance};

// Asks the catalogue afresh on each call, so the dialog can open before there is a product and
// find one later. Callers must check for null.
ProductPtr MoneyBoxDialog::moneyBoxProduct() {
    ProductList list = DepositsList::getListByGroupAndType(Product::TYPE_GROUP_MONEYBOX, Product::TYPE_ITEM);
    return list.empty() ? nullptr : list.front();
}

MoneyBoxDialog::MoneyBoxDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

MoneyBoxDialog::~MoneyBoxDialog() { removeListeners(); }

// The base runs first because the look is then taken from MC.list. If that is no container,
// neither texts nor listeners are set up.
void MoneyBoxDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                const std::shared_ptr<rt::vector::Container>& custom) {
    PopupDisplayList::initialize(mc, custom);
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!look) return;
    const double box = Framework::user().moneyboxValue();
    // The box's worth at the cashier's rate, struck through above the price it
    // is sold for; a box not yet worth more than that price shows no struck price.
    const double worth = std::floor(box / 1000) - 0.01;
    // A box of 7,450 gives floor(7.45) - 0.01 = 6.99. Below 1,000 the result is -0.01, which the
    // visibility test further down keeps off the screen.
    DialogArt::applyText(look->getChildByName("oldPriceTf"), shoptexts::shortest(worth));
    DialogArt::applyText(look->getChildByName("coinsTf"), shoptexts::blanks(box));
    ProductPtr product = moneyBoxProduct();
    // With a product at 4.99, a box of 7,450 (worth 6.99) shows the struck price and one of 4,999
    // (worth 3.99) hides it. Without a product any positive worth is shown.
    if (auto old = look->getChildByName("oldPriceTf"))
        old->setVisible(worth > 0 && (!product || worth > product->price()));
    // Until the catalogue is loaded and has the product, the button text, the currency line and
    // the sale badge stay as the movie has them.
    if (DepositsList::loaded() && product) {
        DialogArt::applyText(
            look->getChildByName("btnTf"),
            Locale::TEx("moneybox_btn", std::vector<rt::Value>{rt::Value(shoptexts::shortest(product->price()))}));
        DialogArt::applyText(look->getChildByName("txtAllAbove"), Locale::T("ABOVE_VALUES") + product->currency());
        if (auto sale = look->getChildByName("sale")) sale->setVisible(product->currency() == "USD");
    }
    // The label must not take the mouse itself, or a press on the text would not count as one on
    // the button.
    if (auto* label = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName("btnTf").get()))
        label->setMouseEnabled(false);
    initListeners();
}

void MoneyBoxDialog::initListeners() {
    auto* look = dynamic_cast<rt::vector::Container*>(MC.list.get());
    if (!look) return;
    // The handlers hold only a weak pointer: a strong one would let the event bus and the buttons
    // keep the dialog alive. After its end the lock gives null and the call does nothing.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<MoneyBoxDialog>(weak.lock()); };
    if (auto close = look->getChildByName("closeBtn")) {
        // The base's handler closes; this one adds the sound.
        close->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto s = self()) s->hideDialog();
        });
    }
    if (auto brk = look->getChildByName("breakBtn")) {
        makeButton(brk, false);
        brk->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto s = self()) s->breakBox();
        });
    }
    // Drops the subscriptions of an earlier initialize before the tokens are overwritten. Without
    // this the old handlers could no longer be removed and one purchase would be handled twice.
    removeListeners();
    doneToken_ = EventDispatcherFW::addEventListener(FwEventType::BILLING_REQUEST_BUY_DONE, [self](const FwEvent& e) {
        if (auto s = self()) s->onBuyDone(e.data);
    });
    // A failed or dismissed purchase leaves the box as it is.
    failedToken_ = EventDispatcherFW::addEventListener(FwEventType::BILLING_REQUEST_BUY_FAILED, [](const FwEvent&) {});
    dismissedToken_ =
        EventDispatcherFW::addEventListener(FwEventType::BILLING_REQUEST_BUY_DISMISSED, [](const FwEvent&) {});
    listening_ = true;
}

// Runs from initListeners, hide and the destructor, often more than once in a row. The flag makes
// every call after the first do nothing, so stale tokens are not handed back to the bus.
void MoneyBoxDialog::removeListeners() {
    if (!listening_) return;
    EventDispatcherFW::removeEventListener(FwEventType::BILLING_REQUEST_BUY_DONE, doneToken_);
    EventDispatcherFW::removeEventListener(FwEventType::BILLING_REQUEST_BUY_FAILED, failedToken_);
    EventDispatcherFW::removeEventListener(FwEventType::BILLING_REQUEST_BUY_DISMISSED, dismissedToken_);
    listening_ = false;
}

void MoneyBoxDialog::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    Statistic::registerDepositRequestElementCode("money_box");
}

void MoneyBoxDialog::hide(bool fromPopupManager) {
    removeListeners();
    PopupDisplayList::hide(fromPopupManager);
}

// The sound plays even when the dialog is already hidden, since the error message's handlers also
// come through here.
void MoneyBoxDialog::hideDialog() {
    if (isVisible()) hide();
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "click");
}

void MoneyBoxDialog::breakBox() {
    if (!Message::onlineOrSay()) return;
    if (ProductPtr product = moneyBoxProduct()) {
        // Fields already in the product's data are kept and only "credits" is replaced. The value
        // is read at the click, not at the opening, and must be in the product before the purchase
        // starts.
        rt::Value data = product->data().isObject() ? product->data() : rt::Value::object();
        data.set("credits", Framework::user().moneyboxValue());
        product->setData(data);
        KassaController::buyProduct(product);
    }
    SoundManager::play(SoundManager::COLLECTION_SOUNDS, "click");
}

// Runs for every finished purchase on the bus, whichever dialog started it, hence the filter by
// status and group.
void MoneyBoxDialog::onBuyDone(const rt::Value& payResult) {
    const rt::Value& product = payResult.get("product");
    // Only the box's own product, completed, opens it: another purchase meanwhile changes nothing here.
    if (payResult.get("status").toString() != "completed" ||
        product.get("group").toString() != Product::TYPE_GROUP_MONEYBOX)
        return;
    User& user = Framework::user();
    // The value is taken before the request, because the answer brings the box's new value. The
    // copy travels with the callback and is what gets added to the credits.
    const double box = user.moneyboxValue();
    Statistic::addEventToQueue(
        rt::Value::object({{"eid", user.externalID()}, {"cost", product.get("price")}, {"amount", box}}),
        Statistic::EVENT_TYPE_SEND, "deposit.moneyBox");
    std::weak_ptr<UIContainer> weak = weak_from_this();
    GameApi::callGame(UNSEAL_ACTION, {}, [weak, box](const rt::Value& answer) {
        if (auto s = std::static_pointer_cast<MoneyBoxDialog>(weak.lock())) s->onUnsealed(answer, box);
    });
    // The callback does not depend on the unseal's answer: it reports the payment, which is
    // already completed here.
    if (completeCb_) {
        // The bus carries the record: the result is made again around the catalogue's product.
        auto result = std::make_shared<PayResult>(DepositsList::getProductByCode(product.get("code").toString()),
                                                  payResult.get("quantity").toInt());
        result->status = PayResult::STATUS_COMPLETED;
        completeCb_(result);
    }
}

// Success is judged only by the presence of "moneyBoxValue"; without it credits and box stay
// untouched. With 2,000 credits, 7,450 in the box and an answer of 0, the credits become 9,450 and
// the box 0.
void MoneyBoxDialog::onUnsealed(const rt::Value& answer, double boxBefore) {
    if (!answer.has("moneyBoxValue")) {
        Debug::error("Unseal money box error " + rt::json::stringify(answer));
        std::weak_ptr<UIContainer> weak = weak_from_this();
        auto close = [weak] {
            if (auto s = std::static_pointer_cast<MoneyBoxDialog>(weak.lock())) s->hideDialog();
        };
        // The same handler is passed twice, so either way out of the message closes this dialog as
        // well.
        Message::showMessage(Locale::T("something_wrong_press_ok"), Locale::T("oops"), close, close, "ok");
        return;
    }
    User& user = Framework::user();
    user.setCredits(user.credits() + boxBefore);
    user.setMoneyboxValue(answer.get("moneyBoxValue").toNumber());
    hide();
    // The server's record has the last word on the balance.
    if (IFwApplication* app = Framework::application()) app->updateUserData();
}
