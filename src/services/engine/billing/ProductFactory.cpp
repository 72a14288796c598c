/*
 * Turns catalogue entries into products and keeps one object per code. createProduct looks the
 * code up before it builds anything, so holders of a known product see later updates through the
 * pointer they have. The map behind registry() is the only shared state.
 */
#include "engine/billing/ProductFactory.h"

#include "engine/billing/ProductBoosters.h"
#include "engine/billing/ProductCoins.h"
#include "engine/billing/ProductCredits.h"
#include "engine/billing/ProductItem.h"
#include "engine/billing/ProductLife.h"
#include "engine/billing/ProductPack.h"
#include "rt/core/StaticState.h"

namespace {
// Built on first use, so it does not depend on the order in which static objects are set up.
std::map<std::string, ProductPtr>& registry() {
    static std::map<std::string, ProductPtr> r;
    return r;
}
const rt::StaticState::Join joinReset{"ProductFactory", &ProductFactory::reset};
}  // namespace

ProductPtr ProductFactory::makeKind(const std::string& type) {
    if (type == Product::TYPE_CREDITS) return std::make_shared<ProductCredits>();
    if (type == Product::TYPE_COINS) return std::make_shared<ProductCoins>();
    if (type == Product::TYPE_ITEM) return std::make_shared<ProductItem>();
    if (type == Product::TYPE_LIFE) return std::make_shared<ProductLife>();
    if (type == Product::TYPE_BOOSTERS) return std::make_shared<ProductBoosters>();
    if (type == Product::TYPE_PACK) return std::make_shared<ProductPack>();
    return nullptr;
}

ProductPtr ProductFactory::createProduct(const rt::Value& entry) {
    if (!entry.isObject() || !entry.has("type") || !entry.has("code")) return nullptr;
    const std::string code = entry.get("code").toString();
    auto& r = registry();
    if (auto known = r.find(code); known != r.end()) {
        // Parses into the existing object; a different "type" changes the field but not the class,
        // so the first class's parseData still runs.
        known->second->parseData(entry);
        return known->second;
    }
    ProductPtr product = makeKind(entry.get("type").toString());
    if (!product) return nullptr;
    product->parseData(entry);
    // Stored only after parsing, so an exception in parseData leaves no half-filled product under
    // the code.
    r[code] = product;
    return product;
}

const std::map<std::string, ProductPtr>& ProductFactory::list() { return registry(); }

// Drops the registry's own references; a product held elsewhere lives on.
void ProductFactory::reset() { registry().clear(); }
