#pragma once
// The device store's in-app billing as the program reaches it: set-up,
// the store's view of products, purchases, finishing and consuming them, and
// the restore of earlier purchases. Outcomes arrive later through the
// listener, never from inside the call that asked.

#include <functional>
#include <string>
#include <vector>

namespace rt {

class StoreBillingService {
public:
    struct Product {
        std::string id;
        double price = 0;
        std::string currency;
    };
    enum class State { Purchasing, Deferred, Purchased, Failed, Restored, Removed, Cancelled, NotAllowed };
    // A purchase record: what the billing endpoint verifies.
    struct Purchase {
        std::string productId;
        State state = State::Purchasing;
        std::string transactionId;
        int quantity = 1;
        std::string signature;  // over the other fields, by the store's key
        // The record as JSON text, as it travels to the billing endpoint.
        std::string json() const;
        // The text the signature covers.
        std::string signedText() const;
    };
    enum class Event {
        SetupSucceeded,
        SetupFailed,
        ProductsLoaded,
        ProductsFailed,
        ProductInvalid,
        PurchasesUpdated,
        PurchaseSucceeded,
        PurchaseInProgress,
        PurchaseRestored,
        PurchaseCancelled,
        PurchaseFailed,
        RestoreSucceeded,
        RestoreFailed,
        ConsumeSucceeded,
        ConsumeFailed,
    };
    struct Report {
        Event event;
        std::vector<Product> products;
        std::vector<Purchase> purchases;
        std::string errorCode, message;
    };
    using Listener = std::function<void(const Report&)>;

    virtual ~StoreBillingService() = default;
    virtual bool isSupported() = 0;
    virtual std::string version() = 0;
    virtual void setServiceType(const std::string& type) = 0;
    // With the store's key, or an empty one.
    virtual void setUp(const std::string& key) = 0;
    virtual bool canMakePayments() = 0;
    virtual void loadProducts(const std::vector<std::string>& ids) = 0;
    // False when the store refuses to start it.
    virtual bool makePurchase(const std::string& productId, int quantity) = 0;
    virtual void finishPurchase(const Purchase& purchase) = 0;
    virtual void consumePurchase(const std::string& productId) = 0;
    virtual void restorePurchases() = 0;
    virtual void setListener(Listener listener) = 0;

    static const char* stateName(State s);
};

}  // namespace rt
