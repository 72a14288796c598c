#pragma once
// What the pack offers share on top of the promotion window: "btnClosed"
// armed a second after the window has appeared (so it cannot be closed
// before), the direct purchase (busy action, the player read again, entry
// point "promo", the store), one completion listener on
// "FwEventType::BILLING_REQUEST_BUY_DONE" that stays across hides until the
// offer stops it, and labels written with their "...Color" twin.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/billing/Product.h"
#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/vector/Container.h"
#include "view/popups/PopupTimer.h"
#include "view/popups/promos/PromoPopup.h"

class OfferPromo : public PromoPopup {
public:
    static constexpr double CLOSE_ARMING_MS = 1000;
    static constexpr const char* ENTRY_POINT = "promo";

    OfferPromo(bool flag, std::string qualifiedName, std::vector<std::string> symbols);
    ~OfferPromo() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onShowFunction() override;
    void hide(bool fromPopupManager = false) override;

    bool isCompleteListenerAdded() const { return static_cast<bool>(completeToken_); }

    // The bought product of a purchase result's record: the catalogue's, else one made from the record.
    static ProductPtr productOfResult(const rt::Value& record);
    // "$" and the price for USD, else the price alone (a plain number).
    static std::string priceText(const Product& product, bool old = false, bool dollarSign = true);
    static std::string plainNumber(double n);
    // A child found at any depth of a display object (null when missing).
    static rt::vector::DisplayObjectPtr find(const rt::vector::DisplayObjectPtr& in, const std::string& name);

protected:
    // The window's look is built (at every show): fill it.
    virtual void setUp() {}

    // Whether "btnClosed" is armed a second after the show.
    bool armsClosedButton = false;

    // A child of the window's look, found at any depth (null without a look).
    rt::vector::DisplayObjectPtr part(const std::string& name) const;
    // Writes the label and its "...Color" twin where present.
    void setLabel(const std::string& name, const std::string& text) const;
    void showPart(const std::string& name, bool visible) const;
    // A press on the child runs the handler; `standard` adds the default button behaviour.
    void onPress(const std::string& name, std::function<void()> handler, bool standard = true);
    // Presses on prefix + "1" .. prefix + count call `choose` with that number (no default button behaviour).
    template <class Self>
    void onPressNumbered(const std::string& prefix, int count, void (Self::*choose)(int)) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        for (int i = 1; i <= count; ++i)
            onPress(
                prefix + std::to_string(i),
                [weak, i, choose] {
                    if (auto self = std::static_pointer_cast<Self>(weak.lock())) (self.get()->*choose)(i);
                },
                false);
    }
    // Texts over buttons let presses through.
    void passPresses(std::initializer_list<const char*> names) const;

    // For each product a pack holds: the label prefix + its type with a capital first letter shows its total.
    void showContents(const ProductPtr& pack, const std::string& prefix) const;
    // The time left as hours (every hour of it, also past a day), minutes and seconds, two digits each.
    static std::vector<std::string> countdown(double secondsLeft);

    // Busy action, the player read again, then the store (entry point "promo").
    void buyDirect(const ProductPtr& product, const std::string& busyAction);
    // The completion listener, registered once; completed() is asked for each result.
    void listenForCompletion();
    void stopListeningForCompletion();
    // Each completed purchase while listening (the product may be null).
    virtual void onPurchaseDone(const ProductPtr& bought) { (void)bought; }

    static bool online();
    // Runs once on the next "FwEventType::USER_DATA_UPDATED".
    void onceUserUpdated(std::function<void()> then);
    void stopWaitingForUser();

private:
    // A label named like another followed by "Color" takes its twin's text.
    void copyColorTwins(const rt::vector::DisplayObjectPtr& in) const;
    void armClosedButton();
    void cancelArming();

    PopupTimer armTimer_;
    EventToken completeToken_;
    EventToken userToken_;
};
