#pragma once
// The billing service of the phones: purchases go through the device store
// (rt::StoreBillingService), each paid record is validated by the billing
// endpoint one at a time, consumed at the store once credited, and reported.
// At the store's first products load it restores earlier purchases and
// validates them the same way, so a purchase paid but never consumed is
// credited on a later start.
//
// One result per record: a record restored from an earlier run gets a result
// of its own (without product until the server names one), so its reply
// never changes or reports the purchase in flight. A success reply that
// names another product than the record's (or none) is a failed validation:
// logged, reported, and the record stays unconsumed for a later restore.
// The store's cancel,
// failure or refused start reports the purchase asked for and leaves the
// validation queue alone. The queue's lock is let go by the reply, by the
// consume's end, and, with a log line and no report (the purchase stays
// unconsumed for a later restore), by a record whose product the catalogue
// lacks, a request that cannot go or fails, a reply that is no JSON, or no
// reply within VALIDATION_TIMEOUT_MS.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/billing/BillingService.h"
#include "engine/events/EventDispatcher.h"
#include "rt/platform/StoreBillingService.h"
#include "rt/platform/StoreSheet.h"

class BillingServiceNative : public BillingService {
public:
    static constexpr int RELOAD_DELAY_MS = 10000;
    static constexpr int RELOAD_DELAY_LIMIT_MS = 1000000;
    static constexpr int VALIDATION_TIMEOUT_MS = 60000;

    ~BillingServiceNative() override;

    void update() override;
    void requestBuy(const ProductPtr& product, int quantity = 1) override;
    void requestBuyHandler(const std::vector<rt::Value>& reply) override;

    void loadItemDetails();
    void reloadItemDetails();
    void validatePurchase();
    bool isSetup() const { return isSetup_; }
    bool validationInProgress() const { return validating_.has_value(); }
    size_t queued() const { return purchases_.size(); }
    int reloadDelay() const { return reloadDelay_; }
    // The store ids of the catalogue's products with a price (prefix + code).
    std::vector<std::string> productIds() const;

protected:
    explicit BillingServiceNative(std::string serviceType);
    void init() override;
    // What the desktop store stand-in's confirmation says of a store product:
    // the catalogue's title and price in the player's language, with the
    // words of its tokens.
    static rt::StoreSheet::Words sheetWords(const std::string& storeProductId, int quantity);

private:
    friend class BillingService;
    struct Validation {
        rt::StoreBillingService::Purchase record;
        PayResultPtr result;
        bool current = false;  // the purchase asked for in this run
        int serial = 0;
    };
    struct Queued {
        rt::StoreBillingService::Purchase record;
        bool fresh = false;
    };
    void onStore(const rt::StoreBillingService::Report& report);
    void onProductsLoaded(const rt::StoreBillingService::Report& report);
    // The store's own end of the purchase asked for (cancel, failure, refused start).
    void storeRefused(const std::string& code, const std::string& message);
    void handleReply(int serial, const rt::Value& reply);
    void purchaseSuccessful(Validation& v);
    void purchaseFailed(Validation& v, const rt::Value& reply);
    void replyForAnotherProduct(Validation& v, const std::string& named);
    // Lets the lock go and takes the next record.
    void release(const std::string& why = "");

    std::string serviceType_;
    int reloadDelay_ = RELOAD_DELAY_MS;
    bool isSetup_ = false;
    bool restored_ = false;
    std::deque<Queued> purchases_;
    std::optional<Validation> validating_;
    int serial_ = 0;
    int timeout_ = 0;
    EventToken productsFailed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
