/*
 * Reads catalogue entries into a product's fields, prices it from the tier table and writes it out
 * again as a record. The derived kinds call parseData first and then, in most cases, parseAmounts,
 * which replaces the amount and total read before. setCurrency works out the prices from the
 * stored tiers and redraws the registered clips through BillingLinks. Displays are held weakly in
 * a list that only grows, and their options are keyed by position in it, so slots must not be
 * removed or reordered.
 */
#include "engine/billing/Product.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/billing/Tiers.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/utils/MathUtils.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/core/Numeric.h"
#include "rt/vector/MovieClip.h"

namespace {

// Keeps a nil value apart from an empty text, so a tier can be absent while plain text fields fall
// back to "".
std::optional<std::string> textOf(const rt::Value& v) {
    if (v.isNil()) return std::nullopt;
    return v.toString();
}

// The whole number at the start of a text ("150", " 12.7", "-3 units"), as a
// double so that a long run of digits is refused rather than wrapped.
std::optional<double> leadingWholeNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t digits = i;
    double n = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) n = n * 10 + (text[i++] - '0');
    // No digit after the optional sign, as in "-" or "abc", means no number at all, which the
    // caller can tell from a real 0.
    if (i == digits) return std::nullopt;
    return negative ? -n : n;
}

}  // namespace

int Product::wholeNumber(const rt::Value& v, int fallback, const std::string& what) {
    const double n = v.toNumber();
    // A text (or record) that reads as no number is 0, as the catalogue has always had it.
    if (std::isnan(n) && !v.isNumber()) return 0;
    // A NaN that is itself of number type passes the test above and ends as the fallback here: for
    // "amount", the text "abc" gives 0 but NaN gives 1.
    return rt::integerOr<int>(n, fallback, "Product " + what);
}

void Product::parseData(const rt::Value& entry) {
    if (!entry.isObject()) return;
    const auto number = [&](const char* key, int& field, int fallback) {
        if (entry.has(key)) field = wholeNumber(entry.get(key), fallback, key);
    };
    const auto decimal = [&](const char* key, double& field) {
        if (entry.has(key)) field = entry.get(key).toNumber();
    };
    const auto text = [&](const char* key, std::string& field) {
        if (entry.has(key)) field = textOf(entry.get(key)).value_or("");
    };
    // A key that is present but nil clears the field, unlike a missing key, which leaves it alone.
    const auto optionalText = [&](const char* key, std::optional<std::string>& field) {
        if (entry.has(key)) field = textOf(entry.get(key));
    };
    const auto value = [&](const char* key, rt::Value& field) {
        if (entry.has(key)) field = entry.get(key);
    };
    number("id", id_, 0);
    text("type", type_);
    text("group", group_);
    text("code", code_);
    decimal("price", price_);
    decimal("priceOld", priceOld_);
    number("priceCoins", priceCoins_, 0);
    number("priceCoinsOld", priceCoinsOld_, 0);
    text("currency", currency_);
    optionalText("tier", tier_);
    optionalText("tierOld", tierOld_);
    text("tag", tag_);
    value("title", title_);
    value("description", description_);
    text("icon", icon_);
    if (entry.has("enabled")) enabled_ = entry.get("enabled").toBool();
    value("data", data_);
    number("amount", amount_, 1);
    decimal("percents", percents_);
    number("total", total_, 1);
    decimal("discount", discount_);
    number("vipPoints", vipPoints_, 0);
    number("deferredDays", deferredDays_, 0);
    number("deferredCredits", deferredCredits_, 0);

    // With no old tier the current tier and price stand in for it, so both prices match. This has
    // to follow the tier and price reads above.
    if (!tierOld_ && tier_) {
        tierOld_ = tier_;
        priceOld_ = price_;
    }
    // The swap happens only while parsing; setCurrency stores whatever code it is given.
    if (currency_ == DEFAULT_ANDROID_CURRENCY) currency_ = ANDROID_CURRENCY;
    // Read last so that the nested record wins over the top-level keys: "deferredDays" 3 with
    // {"days": 7} in here ends as 7.
    const rt::Value deferred = data_.isObject() ? data_.get("deferred") : rt::Value();
    if (deferred.isObject()) {
        if (deferred.has("credits")) deferredCredits_ = wholeNumber(deferred.get("credits"), 0, "deferred credits");
        if (deferred.has("days")) deferredDays_ = wholeNumber(deferred.get("days"), 0, "deferred days");
    }
}

void Product::parseAmounts(const rt::Value& record) {
    if (!record.isObject()) return;
    // Unlike the two shares below, a missing or unreadable amount does not keep its old value but
    // becomes 0. The fallback 1 is left for a run of digits too large for an int.
    const rt::Value given = record.get("amount");
    const std::optional<double> lead = given.isNil() ? std::nullopt : leadingWholeNumber(given.toString());
    amount_ = lead ? rt::integerOr<int>(*lead, 1, "Product amount") : 0;
    if (record.has("discount")) discount_ = record.get("discount").toNumber();
    if (record.has("percents")) percents_ = record.get("percents").toNumber();
    // The share is a fraction, not a number out of 100, and the result is rounded up: amount 10
    // with percents 0.25 gives 12.5, so total 13. It must come after both values are read.
    total_ = rt::integerOr<int>(MathUtils::integerCeil(amount_ * (1 + percents_)), 1, "Product total");
}

void Product::setCurrency(const std::string& currency) {
    // Decides only about the redraw below. The prices are worked out even for the same currency,
    // so a tier table that arrived later still takes effect.
    const bool changed = currency != currency_;
    currency_ = currency;
    const Tiers* table = Tiers::catalogueTable();
    // A product without a tier, or a call before there is a table, is priced at 0.
    const auto priceOf = [&](const std::optional<std::string>& tier) {
        return tier && table ? table->getPrice(*tier, currency_) : 0.0;
    };
    // With market prices on, price_ keeps the value from setPrice or the entry, while the old
    // price still comes from its tier.
    if (!Settings::APPLY_MARKET_PRICE) price_ = priceOf(tier_);
    priceOld_ = tierOld_ ? priceOf(tierOld_) : price_;
    if (!changed) return;
    // Only clips are written again; a plain text field keeps what it shows.
    for (size_t i = 0; i < textFields_.size(); ++i) {
        // A destroyed display locks to null and is passed over. Its slot stays, because i is also
        // the key into textFieldsSettings_.
        rt::vector::DisplayObjectPtr display = textFields_[i].lock();
        if (!display || !std::dynamic_pointer_cast<rt::vector::MovieClip>(display)) continue;
        auto options = textFieldsSettings_.find(i);
        BillingLinks::get().applyPrice(
            display, *this,
            options == textFieldsSettings_.end() ? std::nullopt : std::optional<PriceLabelOptions>(options->second));
    }
}

// Looks up the tier afresh and ignores both currency_ and a price set by the store, so a change of
// the player's currency does not alter it.
double Product::priceUSD() const {
    const Tiers* table = Tiers::catalogueTable();
    return tier_ && table ? table->getPrice(*tier_, "USD") : 0;
}

std::string Product::priceText(double price) const {
    const std::string word = Locale::T("currency");
    // A translation of "?" counts as none, and the price is followed by the plain currency code.
    // Otherwise the text is split at '|' into the forms for applyNumberSuffix, and currency_ plays
    // no part.
    if (word == "?") return rt::Value(price).toString() + " " + currency_;
    return Locale::applyNumberSuffix(price, StringUtils::split(word, '|'));
}

std::string Product::priceString() const { return priceText(price_); }

std::string Product::priceStringOld() const { return priceText(priceOld_); }

namespace {
// Tries the asked locale, then "en", then the fixed text; a value that is not a record goes
// straight to the fixed text.
std::string inLanguage(const rt::Value& texts, const std::string& locale, const char* none) {
    if (texts.isObject()) {
        if (texts.has(locale)) return texts.get(locale).toString();
        if (texts.has("en")) return texts.get("en").toString();
    }
    return none;
}
}  // namespace

std::string Product::getTitle(const std::string& locale) const { return inLanguage(title_, locale, "No title"); }

std::string Product::getDescription(const std::string& locale) const {
    return inLanguage(description_, locale, "No description");
}

void Product::addTextFiald(const rt::vector::DisplayObjectPtr& display,
                           const std::optional<PriceLabelOptions>& options) {
    // A null must stop here: an expired slot also locks to null, so the search below would take it
    // for a match.
    if (!display) return;
    auto it = std::find_if(textFields_.begin(), textFields_.end(),
                           [&](const auto& known) { return known.lock() == display; });
    // For a new display this is the list's size before the push, hence the slot about to be
    // filled: with two known displays the third gets index 2.
    const size_t index = static_cast<size_t>(it - textFields_.begin());
    if (it == textFields_.end()) textFields_.push_back(display);
    // The latest write's options are the ones a redraw repeats.
    if (options)
        textFieldsSettings_[index] = *options;
    else
        textFieldsSettings_.erase(index);
}

rt::Value Product::record() const {
    // An absent tier goes out as an undefined value rather than as an empty text.
    const auto text = [](const std::optional<std::string>& t) { return t ? rt::Value(*t) : rt::Value(); };
    return rt::Value::object({{"id", id_},
                              {"type", type_},
                              {"group", group_},
                              {"code", code_},
                              {"price", price_},
                              {"priceOld", priceOld_},
                              {"priceCoins", priceCoins_},
                              {"priceCoinsOld", priceCoinsOld_},
                              {"currency", currency_},
                              {"tier", text(tier_)},
                              {"tierOld", text(tierOld_)},
                              {"tag", tag_},
                              {"title", title_},
                              {"description", description_},
                              {"icon", icon_},
                              {"enabled", enabled_},
                              {"data", data_},
                              {"amount", amount_},
                              {"percents", percents_},
                              {"total", total_},
                              {"discount", discount_},
                              {"vipPoints", vipPoints_},
                              {"deferredDays", deferredDays_},
                              {"deferredCredits", deferredCredits_},
                              {"priceUSD", priceUSD()}});
}
