#pragma once
// The base of the billing services: one current result that each request
// replaces, the error codes shared with the billing endpoint, and the check
// of a reply's form. A service built on it is ready at once and announces the
// catalogue's billing readiness ("FwEventType::DEPOSITS_LOADED") on its start
// and on every update.

#include <memory>
#include <string>
#include <vector>

#include "engine/billing/IBillingService.h"
#include "engine/billing/PayResult.h"

class BillingService : public IBillingService {
public:
    const std::string ERROR_PURCHASE_FAILED = "100";
    const std::string ERROR_PURCHASE_CANCELLED = "101";
    // The transaction was credited before: counts as success.
    const std::string ERROR_TRANSACTION_EXISTS = "106";

    ~BillingService() override = default;

    // Made through `create`, so that the start runs on the finished object.
    template <class Service, class... A>
    static std::shared_ptr<Service> create(A&&... args) {
        std::shared_ptr<Service> s(new Service(std::forward<A>(args)...));
        s->init();
        return s;
    }

    bool ready() const { return ready_; }
    const PayResultPtr& payResult() const { return payResult_; }

    void update() override;
    void requestBuy(const ProductPtr& product, int quantity = 1) override;
    virtual void requestPromo(const ProductPtr& product, int quantity = 1);
    virtual void requestBuyMobile(const std::string& pricepointId, const ProductPtr& product, int quantity = 1);
    virtual void requestRedeemGiftCard(const ProductPtr& product, int quantity = 1);
    virtual void requestOffers();
    void requestBuyHandler(const std::vector<rt::Value>&) override {}

    // Absent, empty, or text that does not begin with "{": the current result
    // fails with "Wrong response. " and the reply, and the answer is false.
    bool isServerResponseValid(const rt::Value& data);

protected:
    BillingService() = default;
    virtual void init();
    // A new current result for the request, and the browser's full screen left.
    void newRequest(const ProductPtr& product, int quantity);

    PayResultPtr payResult_;
    bool ready_ = false;
};
