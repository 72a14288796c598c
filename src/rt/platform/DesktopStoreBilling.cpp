#include "rt/platform/DesktopStoreBilling.h"

#include <chrono>
#include <cstdio>

#include "rt/codec/Md5.h"
#include "rt/core/Json.h"
#include "rt/core/Log.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"
#include "rt/core/Value.h"
#include "rt/engine/Engine.h"
#include "rt/io/Storage.h"
#include "rt/platform/NativeServices.h"

namespace rt {

namespace {
void note(const std::string& line) { NativeServices::note("storeBilling." + line); }
}  // namespace

DesktopStoreBilling::DesktopStoreBilling() { load(); }

DesktopStoreBilling::~DesktopStoreBilling() { *alive_ = false; }

std::string DesktopStoreBilling::path() const { return Storage::root() + "/" + FILE_NAME; }

std::string DesktopStoreBilling::sign(const Purchase& purchase, const std::string& key) {
    return md5::hex(purchase.signedText() + key);
}

void DesktopStoreBilling::emit(Report report) {
    std::weak_ptr<bool> alive = alive_;
    Runtime::current().post([this, alive, report = std::move(report)] {
        auto on = alive.lock();
        if (on && *on && listener_) listener_(report);
    });
}

void DesktopStoreBilling::setServiceType(const std::string& type) { note("setServiceType " + type); }

void DesktopStoreBilling::setUp(const std::string& key) {
    note("setUp");  // the key is not noted
    key_ = key;
    emit(Report{supported_ ? Event::SetupSucceeded : Event::SetupFailed, {}, {}, "", ""});
}

void DesktopStoreBilling::setProducts(std::vector<Product> products) {
    products_ = std::move(products);
    productsGiven_ = true;
}

void DesktopStoreBilling::script(std::vector<Outcome> outcomes) {
    outcomes_.insert(outcomes_.end(), outcomes.begin(), outcomes.end());
}

void DesktopStoreBilling::loadProducts(const std::vector<std::string>& ids) {
    note("loadProducts " + std::to_string(ids.size()));
    Report r{Event::ProductsLoaded, {}, {}, "", ""};
    for (const auto& id : ids) {
        if (!productsGiven_) {
            r.products.push_back({id, 0.99, "USD"});
            continue;
        }
        for (const auto& p : products_)
            if (p.id == id) r.products.push_back(p);
    }
    emit(std::move(r));
}

bool DesktopStoreBilling::makePurchase(const std::string& productId, int quantity) {
    note("makePurchase " + productId);
    if (!outcomes_.empty()) {
        const Outcome outcome = outcomes_.front();
        outcomes_.pop_front();
        if (outcome == Outcome::RefuseStart) return false;
        settle(productId, quantity, outcome);
        return true;
    }
    if (sheet()) return false;  // one purchase at a time, as a store's sheet takes one
    Engine* engine = Engine::current();
    if (!engine) {
        Log::warn("DesktopStoreBilling - no screen to ask on; the purchase of " + productId + " is cancelled");
        settle(productId, quantity, Outcome::Cancel);
        return true;
    }
    note("confirm " + productId);
    std::weak_ptr<bool> alive = alive_;
    sheet_ = StoreSheet::open(engine->systemLayer(), wordsFor(productId, quantity),
                              [this, alive, productId, quantity](bool buy) {
                                  auto on = alive.lock();
                                  if (!on || !*on) return;
                                  note(std::string(buy ? "bought " : "declined ") + productId);
                                  settle(productId, quantity, buy ? Outcome::Approve : Outcome::Cancel);
                              });
    return true;
}

StoreSheet::Words DesktopStoreBilling::wordsFor(const std::string& productId, int quantity) const {
    if (describer_) return describer_(productId, quantity);
    StoreSheet::Words words;
    words.product = quantity > 1 ? productId + " x" + std::to_string(quantity) : productId;
    double price = 0.99;
    std::string currency = "USD";
    for (const auto& p : products_)
        if (p.id == productId) price = p.price, currency = p.currency;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %s", price * quantity, currency.c_str());
    words.price = text;
    return words;
}

void DesktopStoreBilling::settle(const std::string& productId, int quantity, Outcome outcome) {
    Purchase p;
    p.productId = productId;
    p.quantity = quantity;
    switch (outcome) {
        case Outcome::Approve: {
            using namespace std::chrono;
            const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
            p.transactionId = "desktop." + std::to_string(ms) + "." + std::to_string(++serial_) + "." +
                              std::to_string(static_cast<uint64_t>(Random::shared().uniform() * 1e12));
            p.state = State::Purchased;
            p.signature = sign(p, key_);
            unconsumed_.push_back(p);
            save();
            emit(Report{Event::PurchaseSucceeded, {}, {p}, "", ""});
            break;
        }
        case Outcome::Deferred:
            p.state = State::Deferred;
            emit(Report{Event::PurchasesUpdated, {}, {p}, "", ""});
            break;
        case Outcome::Fail:
            p.state = State::Failed;
            emit(Report{Event::PurchaseFailed, {}, {p}, "7", "The store could not take the payment"});
            break;
        default:
            p.state = State::Cancelled;
            emit(Report{Event::PurchaseCancelled, {}, {p}, "1", ""});
            break;
    }
}

void DesktopStoreBilling::finishPurchase(const Purchase& purchase) { note("finishPurchase " + purchase.productId); }

void DesktopStoreBilling::consumePurchase(const std::string& productId) {
    note("consumePurchase " + productId);
    if (!answerConsumes_) return;
    for (auto it = unconsumed_.begin(); it != unconsumed_.end(); ++it)
        if (it->productId == productId) {
            unconsumed_.erase(it);
            save();
            emit(Report{Event::ConsumeSucceeded, {}, {}, "", ""});
            return;
        }
    emit(Report{Event::ConsumeFailed, {}, {}, "8", "Nothing to consume"});
}

void DesktopStoreBilling::restorePurchases() {
    note("restorePurchases");
    std::vector<Purchase> restored = unconsumed_;
    for (auto& p : restored) p.state = State::Restored;
    if (!restored.empty()) emit(Report{Event::PurchaseRestored, {}, restored, "", ""});
    emit(Report{Event::RestoreSucceeded, {}, {}, "", ""});
}

void DesktopStoreBilling::load() {
    if (Storage::root().empty()) return;
    const auto text = Storage::readText(path());
    if (!text) return;
    const json::ParseResult parsed = json::parse(*text);
    const Value* list = parsed.ok ? &parsed.value : nullptr;
    if (!list || !list->isArray()) return;  // a damaged file holds nothing to restore
    if (const auto* items = list->items())
        for (const auto& item : *items) {
            if (!item.isObject()) continue;
            Purchase p;
            p.productId = item.get("productId").toString();
            p.transactionId = item.get("transactionId").toString();
            const double q = item.get("quantity").toNumber();
            p.quantity = q >= 1 && q <= 1000 ? static_cast<int>(q) : 1;
            p.signature = item.get("signature").toString();
            p.state = State::Purchased;
            if (!p.productId.empty() && !p.transactionId.empty()) unconsumed_.push_back(p);
        }
}

void DesktopStoreBilling::save() {
    if (Storage::root().empty()) return;
    Value list = Value::array();
    for (const auto& p : unconsumed_)
        list.push(Value::object({{"productId", p.productId},
                                 {"transactionId", p.transactionId},
                                 {"quantity", p.quantity},
                                 {"signature", p.signature}}));
    if (!Storage::writeFileAtomic(path(), json::stringify(list), true))
        NativeServices::note("storeBilling.save failed");
}

}  // namespace rt
