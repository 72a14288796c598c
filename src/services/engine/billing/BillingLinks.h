#pragma once
// What the catalogue and the products need of the billing processor (which
// itself reads the catalogue): the build's billing service made or refreshed
// after each parse, and the price labels written again when a product's
// currency changes; and what the processor needs of the screens: the busy
// indicator. Until they are installed, the service is "ready at once"
// ("FwEventType::DEPOSITS_LOADED" raised straight away), no label is drawn and
// no indicator shown.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/vector/DisplayObject.h"

class Product;

// The options a price display was registered with.
struct PriceLabelOptions {
    bool useOldPrice = false;
    bool needCorrectText = false;
};

class BillingLinks : public SeamInstance<BillingLinks> {
public:
    std::function<void()> updateBillingService;
    // Writes the product's price into a clip; no options: the writer's defaults.
    std::function<void(const rt::vector::DisplayObjectPtr& display, Product& product,
                       const std::optional<PriceLabelOptions>& options)>
        applyPrice;
    // The busy indicator of an action (nothing until the indicator is installed).
    std::function<void(const std::string&action)> showBusy, hideBusy;
    // The Yes/No message box (a system dialog) of the test payments; without
    // one the player cannot answer, so the purchase is dismissed.
    std::function<void(const std::string& text, const std::string& title, const std::string& yes, const std::string& no,
                       std::function<void()> onYes, std::function<void()> onNo)>
        askYesNo;

    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<BillingLinks>;
    BillingLinks();
};
