#pragma once
// The store stand-in of the desktop and the tests. Every outcome comes on a
// later loop turn. A test gives the store's products (by default any id is a
// product in "USD" at 0.99) and scripts each purchase's outcome in turn
// (approved, cancelled, failed, deferred, refused start). A purchase with no
// outcome scripted asks the player as a store does: its confirmation sheet
// (`StoreSheet`) comes over the game on the engine's system layer, Buy
// approves and Cancel (or the back key) cancels; with no engine to draw on
// it is cancelled. The sheet's words and the product's name and price come
// from the describer the game gives (its catalogue and its language), else
// the store's own English and the store's price. An approved purchase gets a unique transaction id and a
// signature with the key the set-up was given (MD5 of the record's text and
// the key). Purchases not consumed yet are kept, owner-only, in
// "<storage root>/store_purchases.json", so the next run's restore finds
// them. Consumes can be left unanswered. Calls are noted in the native
// services' journal ("storeBilling.<operation>[ argument]").

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/platform/StoreBillingService.h"
#include "rt/platform/StoreSheet.h"

namespace rt {

class DesktopStoreBilling : public StoreBillingService {
public:
    enum class Outcome { Approve, Cancel, Fail, Deferred, RefuseStart };
    static constexpr const char* FILE_NAME = "store_purchases.json";

    DesktopStoreBilling();
    ~DesktopStoreBilling() override;

    bool isSupported() override { return supported_; }
    std::string version() override { return "desktop-1"; }
    void setServiceType(const std::string& type) override;
    void setUp(const std::string& key) override;
    bool canMakePayments() override { return true; }
    void loadProducts(const std::vector<std::string>& ids) override;
    bool makePurchase(const std::string& productId, int quantity) override;
    void finishPurchase(const Purchase& purchase) override;
    void consumePurchase(const std::string& productId) override;
    void restorePurchases() override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }

    // What the confirmation says about a product bought `quantity` times.
    using Describer = std::function<StoreSheet::Words(const std::string& productId, int quantity)>;
    void setDescriber(Describer describer) { describer_ = std::move(describer); }
    // The confirmation on screen, or null.
    std::shared_ptr<StoreSheet> sheet() const {
        auto s = sheet_.lock();
        return s && s->waiting() ? s : nullptr;
    }

    // Test controls.
    void setSupported(bool on) { supported_ = on; }
    void setProducts(std::vector<Product> products);
    void script(std::vector<Outcome> outcomes);
    void answerConsumes(bool on) { answerConsumes_ = on; }
    // Purchases paid and not consumed yet, oldest first.
    std::vector<Purchase> unconsumed() const { return unconsumed_; }
    // The signature a record gets with `key`.
    static std::string sign(const Purchase& purchase, const std::string& key);

private:
    void emit(Report report);
    void settle(const std::string& productId, int quantity, Outcome outcome);
    StoreSheet::Words wordsFor(const std::string& productId, int quantity) const;
    void load();
    void save();
    std::string path() const;

    bool supported_ = true;
    bool answerConsumes_ = true;
    bool productsGiven_ = false;
    std::string key_;
    std::vector<Product> products_;
    std::deque<Outcome> outcomes_;
    std::vector<Purchase> unconsumed_;
    Listener listener_;
    Describer describer_;
    std::weak_ptr<StoreSheet> sheet_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int serial_ = 0;
};

}  // namespace rt
