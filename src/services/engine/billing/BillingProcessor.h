#pragma once
// The one entry of every real-money purchase and the one exit of every
// purchase result: it checks and records a request, hands it to the build's
// billing service, and fans each result out to the application object, the
// statistics and the bus ("FwEventType::BILLING_REQUEST_BUY_DONE", "..._FAILED",
// "..._DISMISSED", each with the result's record). All of it is static.

#include <functional>
#include <memory>
#include <string>

#include "engine/billing/BillingService.h"
#include "engine/billing/PayResult.h"
#include "engine/transport/HttpCallback.h"
#include "rt/vector/DisplayObject.h"

class BillingProcessor {
public:
    static constexpr const char* BUSY_ACTION = "BILLING";

    // Makes the build's service (once); the catalogue calls `updateBillingService` after each parse.
    static void initBillingService();
    static void updateBillingService();
    // The build's service, null before the first catalogue.
    static const std::shared_ptr<BillingService>& billingService();

    static void requestBuy(const ProductPtr& product, int quantity = 1);
    // The pay-by-mobile page's callback: a code the catalogue lacks does nothing.
    static void requestBuyMobile(const std::string& pricepointId, const std::string& productCode, int quantity = 1);
    static void requestPromo(const ProductPtr& product, int quantity = 1);
    static void requestRedeemGiftCard(const ProductPtr& product, int quantity = 1);

    static void requestBuyDone(const PayResultPtr& result);
    static void requestBuyFailed(const PayResultPtr& result);
    static void requestBuyDismissed(const PayResultPtr& result);

    // "checkDeposit" for the product; the reply goes to the callback unchanged.
    static void checkDeposit(const ProductPtr& product, std::function<void(const rt::Value&)> callback = {});

    // Price labels: a text field, or a clip with "price" (and "priceColor",
    // "iconCurrency", "stracher"). The label stops taking the pointer and is
    // registered with the product, so a change of its currency writes it again.
    static void applyPrice(const rt::vector::DisplayObjectPtr& label, Product& product, bool useOldPrice = false,
                           bool needCorrectText = true);
    // The same with "$" before a price in "USD"; the label is never re-centred.
    static void applyPriceUSD(const rt::vector::DisplayObjectPtr& label, Product& product, bool useOldPrice = false);
    // The icon's frame of the network, else "default" with the code written in.
    static void applyCurrency(const rt::vector::DisplayObjectPtr& icon, const std::string& currency);
    static std::string stringCurrencyUSD(const Product& product);
    // Centres the price and its icon in the width of "stracher".
    static void correctText(const rt::vector::DisplayObjectPtr& label);
    // The price texts back to the label's whole width.
    static void defoultStateText(const rt::vector::DisplayObjectPtr& label);
    // A price as the offers write it: "$" before it in "USD", nothing before it otherwise.
    static std::string stringCurrencyUSD(double price, const std::string& currency);

    static void reset();

private:
    // A request without product: reported failed, never passed on.
    static bool refuseWithoutProduct(const ProductPtr& product, int quantity, const char* operation);
};
