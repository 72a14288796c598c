#include "engine/billing/BillingProcessor.h"

#include "Framework.h"
#include "GameApi.h"
#include "IFwApplication.h"
#include "engine/billing/BillingLinks.h"
#include "engine/billing/BillingServiceDebug.h"
#include "engine/billing/BillingServiceFB.h"
#include "engine/billing/BillingServiceUnavailable.h"
#include "engine/billing/DepositsList.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/mobile/Statistic.h"
#include "engine/transport/HttpChecker.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"

namespace {
std::shared_ptr<BillingService>& service() {
    static std::shared_ptr<BillingService> s;
    return s;
}
const rt::StaticState::Join joinReset{"BillingProcessor", &BillingProcessor::reset};
}  // namespace

void BillingProcessor::initBillingService() {
    ExternalInterfaceManager::addCallback("requestBuy", [](const std::vector<rt::Value>& args) {
        requestBuy(DepositsList::getProductByCode(args.empty() ? "" : args[0].toString()),
                   args.size() > 1 ? args[1].toInt() : 1);
        return rt::Value();
    });
    ExternalInterfaceManager::addCallback("requestBuyMobile", [](const std::vector<rt::Value>& args) {
        requestBuyMobile(args.size() > 0 ? args[0].toString() : "", args.size() > 1 ? args[1].toString() : "",
                         args.size() > 2 ? args[2].toInt() : 1);
        return rt::Value();
    });
    if (Settings::STANDALONE || Settings::MODE() == "LOCAL") {
        service() = BillingService::create<BillingServiceDebug>();
        return;
    }
    // The store and the web services come with their own channels; until
    // then those builds' purchases fail with a log line.
    Debug::warn(std::string("BillingProcessor: no billing service for the ") + (Settings::MOBILE ? "store" : "web") +
                " yet; purchases fail");
    service() = Settings::MOBILE ? std::shared_ptr<BillingService>(BillingService::create<BillingServiceUnavailable>())
                                 : BillingService::create<BillingServiceFB>();
}

void BillingProcessor::updateBillingService() {
    if (!service()) {
        initBillingService();
        return;
    }
    if (service()->ready()) service()->update();
}

const std::shared_ptr<BillingService>& BillingProcessor::billingService() { return service(); }

bool BillingProcessor::refuseWithoutProduct(const ProductPtr& product, int quantity, const char* operation) {
    if (product) return false;
    Debug::warn(std::string("BillingProcessor.") + operation + ", product is null");
    auto result = std::make_shared<PayResult>(nullptr, quantity);
    result->status = PayResult::STATUS_FAILED;
    requestBuyFailed(result);
    return true;
}

void BillingProcessor::requestBuy(const ProductPtr& product, int quantity) {
    if (refuseWithoutProduct(product, quantity, "requestBuy")) return;
    if (!HttpChecker::connectionAvailable()) {
        auto result = std::make_shared<PayResult>(product, quantity);
        result->status = PayResult::STATUS_NO_INTERNET;
        requestBuyFailed(result);
        return;
    }
    Statistic::registerRequestBuy(product->record(), quantity);
    BillingLinks::get().showBusy(BUSY_ACTION);
    if (service()) {
        service()->requestBuy(product, quantity);
        return;
    }
    // Before the first catalogue there is no service to take it.
    Debug::warn("BillingProcessor.requestBuy, no billing service yet");
    auto result = std::make_shared<PayResult>(product, quantity);
    result->status = PayResult::STATUS_FAILED;
    requestBuyFailed(result);
}

void BillingProcessor::requestBuyMobile(const std::string& pricepointId, const std::string& productCode, int quantity) {
    ProductPtr product = DepositsList::getProductByCode(productCode);
    if (!product || !service()) return;
    Statistic::registerRequestBuy(product->record(), quantity);
    BillingLinks::get().showBusy(BUSY_ACTION);
    service()->requestBuyMobile(pricepointId, product, quantity);
}

void BillingProcessor::requestPromo(const ProductPtr& product, int quantity) {
    if (refuseWithoutProduct(product, quantity, "requestPromo") || !service()) return;
    Statistic::registerRequestBuy(product->record(), quantity);
    BillingLinks::get().showBusy(BUSY_ACTION);
    service()->requestPromo(product, quantity);
}

void BillingProcessor::requestRedeemGiftCard(const ProductPtr& product, int quantity) {
    if (refuseWithoutProduct(product, quantity, "requestRedeemGiftCard") || !service()) return;
    Statistic::registerRequestBuy(product->record(), quantity);
    BillingLinks::get().showBusy(BUSY_ACTION);
    service()->requestRedeemGiftCard(product, quantity);
}

void BillingProcessor::requestBuyDone(const PayResultPtr& result) {
    BillingLinks::get().hideBusy(BUSY_ACTION);
    if (IFwApplication* app = Framework::application()) app->requestBuyDone(*result);
    Statistic::registerRequestBuyDone(result->record());
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_DONE, result->record());
}

void BillingProcessor::requestBuyFailed(const PayResultPtr& result) {
    BillingLinks::get().hideBusy(BUSY_ACTION);
    if (IFwApplication* app = Framework::application()) app->requestBuyFailed(*result);
    Statistic::registerRequestBuyFailed(result->record());
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_FAILED, result->record());
}

void BillingProcessor::requestBuyDismissed(const PayResultPtr& result) {
    BillingLinks::get().hideBusy(BUSY_ACTION);
    if (IFwApplication* app = Framework::application()) app->requestBuyDismissed(*result);
    Statistic::registerRequestBuyDismissed(result->record());
    EventDispatcherFW::dispatchEventWith(FwEventType::BILLING_REQUEST_BUY_DISMISSED, result->record());
}

void BillingProcessor::checkDeposit(const ProductPtr& product, std::function<void(const rt::Value&)> callback) {
    if (!product) return;
    GameApi::callGame(GameApi::GAME__CHECK_DEPOSIT,
                      rt::Value::object({{"productId", product->id()}, {"vendor", CapabilitiesFW::getVendor()}}),
                      HttpCallback([callback](const rt::Value& reply) {
                          if (callback) callback(reply);
                      }));
}

void BillingProcessor::reset() { service().reset(); }
