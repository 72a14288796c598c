#pragma once
// The application object of tests: the stage it is given (none unless told),
// the player's refreshes counted, and the purchase hooks handed to the test
// ("done", "failed" or "dismissed" with the result) when it listens.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "IFwApplication.h"
#include "engine/billing/PayResult.h"

namespace testsupport {

class TestApplication : public IFwApplication {
public:
    explicit TestApplication(std::shared_ptr<rt::RuntimeStage> stage = nullptr) : stage_(std::move(stage)) {}
    std::shared_ptr<rt::RuntimeStage> stage() const override { return stage_; }
    void updateUserData() override { ++refreshes; }
    void requestBuyDone(const PayResult& r) override { heard("done", r); }
    void requestBuyFailed(const PayResult& r) override { heard("failed", r); }
    void requestBuyDismissed(const PayResult& r) override { heard("dismissed", r); }

    int refreshes = 0;
    std::function<void(const std::string& result, const PayResult&)> onPurchase;

private:
    void heard(const char* result, const PayResult& r) {
        if (onPurchase) onPurchase(result, r);
    }
    std::shared_ptr<rt::RuntimeStage> stage_;
};

}  // namespace testsupport
