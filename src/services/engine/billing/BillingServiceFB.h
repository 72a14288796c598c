#pragma once
// The billing service of the web build on Facebook: every purchase is paid
// in the social network's pay dialog through the page's SDK (an item, an item
// at a mobile-operator price point, a gift-card redemption, the network's own
// promotion). A paid item is confirmed at the game's billing endpoint, the
// promotion by a deposit check. Pay dialog errors show their box by group and
// are reported once to the server; a code outside the groups is a dismissal.

#include <functional>
#include <string>
#include <vector>

#include "engine/billing/BillingService.h"

class BillingServiceFB : public BillingService {
public:
    static constexpr const char* FACEBOOK_ERROR = "Facebook error";
    static constexpr const char* APP_NO_RESPONSE =
        "AppNoResponse App is not responding; perhaps a server timeout issue.";
    static constexpr const char* SERVER_ERROR = "Server error";
    static constexpr const char* DAILY_LIMIT = "Daily purchase limit";

    // The message box (no title, "ok"); nothing until the system dialogs are installed.
    static inline std::function<void(const std::string& text)> showMessage;
    static void reset();

    // The message box of a pay dialog error code; "" for a code outside the groups.
    static std::string errorMessage(long long code);
    // The catalogue product's address for the pay dialog.
    static std::string getProductLink(const ProductPtr& product);

    void requestBuy(const ProductPtr& product, int quantity = 1) override;
    void requestBuyMobile(const std::string& pricepointId, const ProductPtr& product, int quantity = 1) override;
    void requestRedeemGiftCard(const ProductPtr& product, int quantity = 1) override;
    void requestPromo(const ProductPtr& product, int quantity = 1) override;
    // (the request's data, the pay dialog's response)
    void requestBuyHandler(const std::vector<rt::Value>& parts) override;
    void requestPromoHandler(const rt::Value& data, const rt::Value& response);

private:
    friend class BillingService;
    BillingServiceFB() = default;
    void pay(const rt::Value& data);
    // Runs on this service while the processor still holds it.
    std::function<void(const rt::Value&, const rt::Value&)> whileHeld(
        void (BillingServiceFB::*handler)(const rt::Value&, const rt::Value&));
    void buyAnswered(const rt::Value& data, const rt::Value& response) { requestBuyHandler({data, response}); }
    void confirm(const rt::Value& response);
    static void onConfirmation(const PayResultPtr& result, const rt::Value& reply);
};
