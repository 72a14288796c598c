#pragma once
// What the purchase controller drives of the screens: the busy indicator, the
// toasts, the message box and the lobby's status bar (the real ones by
// default, so a test can watch them), and the parts that are not built yet:
// the purchase-success dialog and the profile's spotter counters, which log
// until their screens install themselves. The cashier's and the purchase
// dialogs' work adds its members here. reset() restores the defaults.

#include <functional>
#include <string>
#include <vector>

#include "engine/billing/Product.h"
#include "framework/SeamInstance.h"
#include "rt/core/Value.h"

class EconomyLinks : public SeamInstance<EconomyLinks> {
public:
    std::function<void(const std::string&action)> showBusy, hideBusy;
    // A toast with a text already localized.
    std::function<void(const std::string& text)> toast;
    // The one-button message box; the text is a token.
    std::function<void(const std::string& token)> messageBox;
    // A statistics event sent at once, or queued for the pump.
    std::function<void(const std::string&method, const rt::Value&data)> sendStatistic, queueStatistic;
    // The lobby status bar's player texts.
    std::function<void()> updateStatusBar;
    // The purchase-success dialog of a coin purchase: the product, the
    // quantity and the server's reply (null where the route has none).
    std::function<void(const ProductPtr& product, int quantity, const rt::Value& reply)> showBuyDone;
    // The spotter counters of the profile.
    std::function<void()> updateSpotterCounters;
    // The cashier's promotions: whether the first-time buyer's offer applies
    // now, whether a promotion is active, and showing one by its code.
    std::function<bool()> firstTimeBuyerApplies;
    std::function<bool(const std::string& code)> promoActive;
    std::function<void(const std::string& code)> showPromo;

    // The members still holding their stand-in.
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<EconomyLinks>;
    EconomyLinks();
};
