#pragma once
// What the catalogue and the products need of the billing processor above
// them: the build's billing service made or refreshed after each parse, and
// the price labels written again when a product's currency changes. Until
// the billing processor installs its own, the service is "ready at once"
// ("FwEventType::DEPOSITS_LOADED" raised straight away) and no label is drawn.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rt/vector/DisplayObject.h"

class Product;

// The options a price display was registered with.
struct PriceLabelOptions {
    bool useOldPrice = false;
    bool needCorrectText = false;
};

class BillingLinks {
public:
    std::function<void()> updateBillingService;
    // Writes the product's price into a clip; no options: the writer's defaults.
    std::function<void(const rt::vector::DisplayObjectPtr& display, Product& product,
                       const std::optional<PriceLabelOptions>& options)>
        applyPrice;

    static BillingLinks& get();
    static void reset();
    static std::vector<std::string> unfilled();

private:
    BillingLinks();
};
