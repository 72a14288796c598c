/*
 * Checks how catalogue entries become products: a JSON-like entry goes through
 * ProductFactory::createProduct, and the tests read the resulting amounts, prices, titles and
 * contents. The factory keeps a registry keyed by code, so an entry with a known code updates the
 * existing object instead of making another. Prices by currency come from a shared tier table,
 * which the tests fill through the fixture and which products consult when their currency changes.
 * Both the registry and the table outlive a single test, so the fixture resets the state around
 * each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/billing/BillingLinks.h"
#include "engine/billing/ProductBoosters.h"
#include "engine/billing/ProductCredits.h"
#include "engine/billing/ProductFactory.h"
#include "engine/billing/ProductPack.h"
#include "engine/billing/Tiers.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "support/CoreState.h"

using rt::Value;

namespace {

// Gives each test a new tier table that is also installed as the catalogue's, so a parse on the
// fixture's pointer is what products see when they reprice.
class ProductTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        table = std::make_shared<Tiers>();
        Tiers::setCatalogueTable(table);
    }
    void TearDown() override { resetCoreState(); }

    // Builds a credits entry whose record sits under "data" in a field with the same name as the
    // type. Fields in extra, such as id or tier, go on the entry itself, not in the record.
    static Value credits(const char* code, Value record, Value extra = Value::object()) {
        Value e = Value::object({{"type", "credits"}, {"code", code}, {"data", Value::object({{"credits", record}})}});
        // Set after the base fields, so an extra field of the same name would replace one of them.
        // The result of members() is dereferenced unchecked, so extra has to be an object.
        for (const auto& [k, v] : *extra.members()) e.set(k, v);
        return e;
    }
    std::shared_ptr<Tiers> table;
};

TEST_F(ProductTest, CommonFieldsAndAmountsFromNumbersAndTexts) {
    struct Case {
        const char* name;
        Value entry;
        int id, amount, total, vipPoints, priceCoins;
        double percents;
    };
    // Each case has its own code, since a repeated one would return the earlier product with its
    // state. Fractions are cut toward zero ("12.9" gives 12, "-3.7" gives -3), while the total is
    // rounded up: 3.9 becomes 3, and 3 plus 50 % is 4.5, so 5. A text that is no number counts as
    // 0, but a value outside int's range leaves the default, which is 1 for the amount.
    const Case cases[] = {
        {"numbers", credits("a", Value::object({{"amount", 150}, {"percents", 0.2}}), Value::object({{"id", 7}})), 7,
         150, 180, 0, 0, 0.2},
        {"texts",
         credits("b", Value::object({{"amount", "150"}, {"percents", "0.2"}}),
                 Value::object({{"id", "8"}, {"vipPoints", "12.9"}, {"priceCoins", "-3.7"}})),
         8, 150, 180, 12, -3, 0.2},
        {"a fraction cut off, its total rounded up", credits("c", Value::object({{"amount", 3.9}, {"percents", 0.5}})),
         0, 3, 5, 0, 0, 0.5},
        {"a text that is no number", credits("d", Value::object({{"amount", "many"}}), Value::object({{"id", "x"}})), 0,
         0, 0, 0, 0, 0},
        {"out of range and not finite keep the defaults",
         credits("e", Value::object({{"amount", "99999999999"}}),
                 Value::object({{"id", 1e12}, {"vipPoints", std::numeric_limits<double>::infinity()}})),
         0, 1, 1, 0, 0, 0},
        {"no record of the kind", Value::object({{"type", "credits"}, {"code", "f"}, {"data", Value::object()}}), 0, 1,
         1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProductPtr p = ProductFactory::createProduct(c.entry);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->id(), c.id);
        EXPECT_EQ(p->amount(), c.amount);
        EXPECT_EQ(p->total(), c.total);
        EXPECT_EQ(p->vipPoints(), c.vipPoints);
        EXPECT_EQ(p->priceCoins(), c.priceCoins);
        EXPECT_DOUBLE_EQ(p->percents(), c.percents);
    }
}

TEST_F(ProductTest, TheOldTierAndPriceComeFromTheCurrentOnesThenStay) {
    ProductPtr p = ProductFactory::createProduct(
        credits("credits_3", Value::object({{"amount", "150"}, {"percents", 0.2}}),
                Value::object({{"tier", "t3"}, {"price", 4.99}, {"currency", "USD"}, {"priceOld", 9}})));
    EXPECT_EQ(p->tierOld(), "t3");
    EXPECT_DOUBLE_EQ(p->priceOld(), 4.99);  // "priceOld" without "tierOld" follows the price
    EXPECT_EQ(p->total(), 180);
    // The same code again: a new tier and price, the old ones kept, the same object.
    ProductPtr again = ProductFactory::createProduct(
        Value::object({{"type", "coins"}, {"code", "credits_3"}, {"tier", "t2"}, {"price", 3.99}}));
    // Pointer equality matters here: whoever already holds the product sees the new tier and price
    // without fetching it again.
    EXPECT_EQ(again, p);
    EXPECT_TRUE(std::dynamic_pointer_cast<ProductCredits>(again)) << "the kind stays";
    EXPECT_EQ(p->tier(), "t2");
    EXPECT_DOUBLE_EQ(p->price(), 3.99);
    EXPECT_EQ(p->tierOld(), "t3");
    EXPECT_DOUBLE_EQ(p->priceOld(), 4.99);
    EXPECT_EQ(ProductFactory::list().size(), 1u);
}

TEST_F(ProductTest, CurrencyDeferredRecordTitlesAndTheRecordForStatistics) {
    // The item has no record of its own kind, so its amount stays at the default 1, which is the
    // total of 1 read back below. The deferred values sit beside such a record in "data" and may
    // be texts too.
    ProductPtr p = ProductFactory::createProduct(
        Value::object({{"type", "item"},
                       {"code", "room"},
                       {"currency", "BASE_A"},
                       {"data", Value::object({{"deferred", Value::object({{"credits", "5000"}, {"days", 7}})}})},
                       {"title", Value::object({{"en", "Room"}, {"de", "Raum"}})}}));
    EXPECT_EQ(p->currency(), "RUB");
    EXPECT_EQ(p->deferredCredits(), 5000);
    EXPECT_EQ(p->deferredDays(), 7);
    EXPECT_EQ(p->getTitle("de"), "Raum");
    // A language without a title falls back to the English one here.
    EXPECT_EQ(p->getTitle("jp"), "Room");
    EXPECT_EQ(p->getDescription(), "No description");
    // A price that was not given is NaN, not 0, so it has to be tested with isnan; an equality
    // check would fail even against NaN.
    EXPECT_TRUE(std::isnan(p->price()));
    EXPECT_FALSE(p->tier());
    const Value record = p->record();
    EXPECT_EQ(record["code"].toString(), "room");
    EXPECT_EQ(record["type"].toString(), "item");
    EXPECT_EQ(record["total"].toInt(), 1);
}

TEST_F(ProductTest, BadEntriesMakeNoProductAndLeaveTheRegistry) {
    // In turn: null, a plain text, no type, no code, and a type the factory doesn't know.
    const Value entries[] = {Value(), Value("credits"), Value::object({{"code", "x"}}),
                             Value::object({{"type", "credits"}}),
                             Value::object({{"type", "spaceship"}, {"code", "y"}})};
    ProductFactory::reset();
    for (const auto& e : entries) {
        SCOPED_TRACE(e.dump());
        EXPECT_FALSE(ProductFactory::createProduct(e));
    }
    // The entries after a bad one are still built.
    EXPECT_TRUE(ProductFactory::createProduct(Value::object({{"type", "lives"}, {"code", "z"}})));
    // Exactly one product is registered, so none of the five rejected entries left anything
    // behind.
    EXPECT_EQ(ProductFactory::list().size(), 1u);
    ProductFactory::reset();
    EXPECT_TRUE(ProductFactory::list().empty());
}

TEST_F(ProductTest, BoostersSumANestedMapAndKeepEachBooster) {
    auto make = [](Value record) {
        // The record's dump is part of the code, so different records get different products; with
        // one fixed code the factory would hand back the first object again.
        return std::dynamic_pointer_cast<ProductBoosters>(ProductFactory::createProduct(Value::object(
            {{"type", "boosters"}, {"code", "b" + record.dump()}, {"data", Value::object({{"boosters", record}})}})));
    };
    auto single = make(Value::object({{"amount", 4}}));
    EXPECT_EQ(single->amount(), 4);
    EXPECT_FALSE(single->notRandom());
    auto map =
        make(Value::object({{"instant_win", 5}, {"double_daub", Value::object({{"amount", 3}, {"percents", 0.5}})}}));
    EXPECT_EQ(map->amount(), 8);
    // The bonus is applied per booster before summing: 5 stays 5, and 3 plus 50 % is 4.5, rounded
    // up to 5, which makes 10.
    EXPECT_EQ(map->total(), 10);
    ASSERT_TRUE(map->notRandom());
    EXPECT_EQ(map->notRandom()->size(), 2u);
    EXPECT_EQ(map->notRandom()->at("double_daub")->total(), 5);
    // A record without "amount" is itself a map.
    auto nested = make(Value::object({{"group", Value::object({{"instant_win", "2"}, {"double_daub", 3}})},
                                      {"instant_win", Value::object({{"amount", 1}})}}));
    // The group adds 2 + 3 = 5 and the single booster 1. The group stays one entry of the outer
    // map, with its own two boosters inside.
    EXPECT_EQ(nested->amount(), 6);
    EXPECT_EQ(nested->notRandom()->at("group")->notRandom()->size(), 2u);
}

TEST_F(ProductTest, APackHoldsOneProductPerKnownKind) {
    auto pack = std::dynamic_pointer_cast<ProductPack>(ProductFactory::createProduct(
        Value::object({{"type", "pack"},
                       {"code", "p"},
                       {"data", Value::object({{"credits", Value::object({{"amount", 100}})},
                                               {"lives", Value::object({{"amount", 1}})},
                                               {"deferred", Value::object({{"credits", 10}, {"days", 2}})},
                                               {"boosters", Value::object({{"instant_win", 2}})}})}})));
    ASSERT_TRUE(pack);
    // Credits and boosters become products; "lives" yields none here, and "deferred" is read as
    // the pack's own fields.
    ASSERT_EQ(pack->products().size(), 2u);
    EXPECT_EQ(pack->products()[0]->type(), "credits");
    EXPECT_EQ(pack->products()[0]->amount(), 100);
    EXPECT_EQ(pack->products()[1]->amount(), 2);
    EXPECT_EQ(pack->deferredCredits(), 10);
    EXPECT_EQ(ProductFactory::list().size(), 1u) << "the contents stay out of the registry";
}

TEST_F(ProductTest, TiersByCurrencyWithTheUsdFallBack) {
    table->parse(Value::object({{"t3", Value::object({{"USD", 4.99}, {"EUR", 4.49}})},
                                {"t9", Value::object({{"EUR", 2}})},
                                {"t0", Value::object()}}));
    struct Case {
        const char* tier;
        const char* currency;
        double price;
    };
    // A missing currency takes the tier's USD price, as t3 does for RUB. Without a USD price
    // either, or with an unknown tier, the price is 0.
    const Case cases[] = {{"t3", "EUR", 4.49}, {"t3", "RUB", 4.99}, {"t3", "USD", 4.99},
                          {"t9", "RUB", 0},    {"t0", "USD", 0},    {"unknown", "USD", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tier) + " " + c.currency);
        EXPECT_DOUBLE_EQ(table->getPrice(c.tier, c.currency), c.price);
    }
    // A later table without t3 keeps it; one with t3 replaces its prices.
    table->parse(Value::object({{"t9", Value::object({{"USD", 1}})}}));
    EXPECT_DOUBLE_EQ(table->getPrice("t3", "EUR"), 4.49);
    EXPECT_DOUBLE_EQ(table->getPrice("t9", "RUB"), 1);
    table->parse(Value::object({{"t3", Value::object({{"USD", 5.99}})}}));
    // The tier's prices are replaced as a whole, not merged: the old EUR 4.49 is gone, so EUR now
    // falls back to USD 5.99.
    EXPECT_DOUBLE_EQ(table->getPrice("t3", "EUR"), 5.99);
}

TEST_F(ProductTest, ACurrencyChangeRepricesAndRewritesOnlyClipsAndOnlyOnARealChange) {
    table->parse(Value::object({{"t3", Value::object({{"USD", 4.99}, {"EUR", 4.49}})},
                                {"t4", Value::object({{"USD", 9.99}, {"EUR", 8.99}})}}));
    ProductPtr p = ProductFactory::createProduct(credits(
        "c", Value::object({{"amount", 1}}), Value::object({{"tier", "t3"}, {"tierOld", "t4"}, {"currency", "USD"}})));
    ProductPtr bare = ProductFactory::createProduct(credits("n", Value::object({{"amount", 1}})));
    std::vector<std::pair<rt::vector::DisplayObject*, std::string>> written;
    // Records which object would get a price and with which options, in call order. Absent options
    // are told apart from given ones, so "defaults" means that none were passed at registration.
    BillingLinks::get().applyPrice = [&](const rt::vector::DisplayObjectPtr& d, Product&,
                                         const std::optional<PriceLabelOptions>& o) {
        written.emplace_back(d.get(), !o ? "defaults" : o->useOldPrice ? "old" : "new");
    };
    auto clip = std::make_shared<rt::vector::MovieClip>();
    auto oldClip = std::make_shared<rt::vector::MovieClip>();
    auto text = std::make_shared<rt::vector::TextField>();
    p->addTextFiald(clip);
    p->addTextFiald(oldClip, PriceLabelOptions{true, false});
    p->addTextFiald(text, PriceLabelOptions{});
    p->addTextFiald(clip);  // once only
    EXPECT_EQ(p->textFields().size(), 3u);

    p->setCurrency("EUR");
    EXPECT_DOUBLE_EQ(p->price(), 4.49);
    // The old price follows the old tier t4 in the new currency, while the USD price below stays
    // that of the current tier t3.
    EXPECT_DOUBLE_EQ(p->priceOld(), 8.99);
    EXPECT_DOUBLE_EQ(p->priceUSD(), 4.99);
    // The text field was registered as well, yet only the two clips are written, in the order they
    // were added.
    EXPECT_EQ(written, (std::vector<std::pair<rt::vector::DisplayObject*, std::string>>{{clip.get(), "defaults"},
                                                                                        {oldClip.get(), "old"}}));
    // Emptied so that whatever appears next can only come from the second, unchanged setCurrency.
    written.clear();
    p->setCurrency("EUR");
    EXPECT_TRUE(written.empty()) << "the same currency again writes nothing";
    bare->setCurrency("EUR");
    EXPECT_DOUBLE_EQ(bare->price(), 0) << "no tier prices nothing";
    EXPECT_DOUBLE_EQ(bare->priceOld(), 0);
    EXPECT_DOUBLE_EQ(bare->priceUSD(), 0);
}

}  // namespace
