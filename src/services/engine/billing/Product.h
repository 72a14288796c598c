#pragma once
// One thing the shop sells, built from one entry of the catalogue (the kinds
// derive from it and each adds its own step to `parseData`). A product lives
// for the whole run: a later entry with the same code updates it in place.
// It also keeps the price displays that show it, so a change of currency can
// write them again.

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/billing/BillingLinks.h"
#include "rt/core/Value.h"
#include "rt/vector/DisplayObject.h"

class Product {
public:
    static constexpr const char* TYPE_COINS = "coins";
    static constexpr const char* TYPE_CREDITS = "credits";
    static constexpr const char* TYPE_BOOSTERS = "boosters";
    static constexpr const char* TYPE_ITEM = "item";
    static constexpr const char* TYPE_PACK = "pack";
    static constexpr const char* TYPE_LIFE = "lives";
    static constexpr const char* TYPE_GROUP_MONEYBOX = "money_box";
    static constexpr const char* TYPE_SURPRIZE_SALE = "surprize_sale";
    static constexpr const char* DEFAULT_ANDROID_CURRENCY = "BASE_A";
    static constexpr const char* ANDROID_CURRENCY = "RUB";

    virtual ~Product() = default;

    // Fills the product from a catalogue entry: the common fields, then the
    // kind's own step. Fields the entry does not carry keep their values.
    virtual void parseData(const rt::Value& entry);

    int id() const { return id_; }
    const std::string& type() const { return type_; }
    const std::string& group() const { return group_; }
    const std::string& code() const { return code_; }
    double price() const { return price_; }
    double priceOld() const { return priceOld_; }
    int priceCoins() const { return priceCoins_; }
    int priceCoinsOld() const { return priceCoinsOld_; }
    const std::string& currency() const { return currency_; }
    const std::optional<std::string>& tier() const { return tier_; }
    const std::optional<std::string>& tierOld() const { return tierOld_; }
    const std::string& tag() const { return tag_; }
    const rt::Value& title() const { return title_; }
    const rt::Value& description() const { return description_; }
    const std::string& icon() const { return icon_; }
    bool enabled() const { return enabled_; }
    // Shared: the money box writes its value under "credits" before a purchase.
    const rt::Value& data() const { return data_; }
    void setData(rt::Value data) { data_ = std::move(data); }
    int amount() const { return amount_; }
    double percents() const { return percents_; }
    int total() const { return total_; }
    double discount() const { return discount_; }
    int vipPoints() const { return vipPoints_; }
    int deferredDays() const { return deferredDays_; }
    int deferredCredits() const { return deferredCredits_; }

    // The store's own price; nothing else changes.
    void setPrice(double price) { price_ = price; }
    // Prices the product again from the catalogue's tiers for that currency;
    // a real change also writes its price clips again.
    void setCurrency(const std::string& currency);

    // The price of `tier` in "USD" (0 without a tier or a table that has it).
    double priceUSD() const;
    std::string priceString() const;
    std::string priceStringOld() const;
    std::string getTitle(const std::string& locale = "en") const;
    std::string getDescription(const std::string& locale = "en") const;

    // Registers a price display once; the options are kept by its index.
    void addTextFiald(const rt::vector::DisplayObjectPtr& display,
                      const std::optional<PriceLabelOptions>& options = std::nullopt);
    const std::vector<std::weak_ptr<rt::vector::DisplayObject>>& textFields() const { return textFields_; }
    const std::map<size_t, PriceLabelOptions>& textFieldsSettings() const { return textFieldsSettings_; }

    // The product as a record (the fields above and "priceUSD"), for the
    // statistics and the purchase hooks.
    rt::Value record() const;

    // A whole number from an entry: a number or a text cut toward zero; a text
    // that is no number gives 0; a value that is not finite or does not fit
    // is logged and gives the fallback.
    static int wholeNumber(const rt::Value& v, int fallback, const std::string& what);

protected:
    // The amounts of a simple kind from one record {"amount", "percents", "discount"}.
    void parseAmounts(const rt::Value& record);
    void setAmounts(int amount, int total) {
        amount_ = amount;
        total_ = total;
    }
    void setShares(double percents, double discount) {
        percents_ = percents;
        discount_ = discount;
    }

private:
    std::string priceText(double price) const;

    int id_ = 0;
    std::string type_, group_, code_, currency_, tag_, icon_;
    std::optional<std::string> tier_, tierOld_;
    double price_ = std::numeric_limits<double>::quiet_NaN();
    double priceOld_ = std::numeric_limits<double>::quiet_NaN();
    int priceCoins_ = 0, priceCoinsOld_ = 0;
    rt::Value title_, description_, data_;
    bool enabled_ = false;
    int amount_ = 1, total_ = 1;
    double percents_ = 0, discount_ = 0;
    int vipPoints_ = 0, deferredDays_ = 0, deferredCredits_ = 0;
    std::vector<std::weak_ptr<rt::vector::DisplayObject>> textFields_;
    std::map<size_t, PriceLabelOptions> textFieldsSettings_;
};

using ProductPtr = std::shared_ptr<Product>;
