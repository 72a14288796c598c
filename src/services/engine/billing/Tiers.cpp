/*
 * Merges price data into one map of tiers and answers lookups from it, while a function-local
 * static shares the catalogue's table with callers that hold no instance.
 */
#include "engine/billing/Tiers.h"

#include "rt/core/StaticState.h"

namespace {
std::shared_ptr<Tiers>& table() {
    static std::shared_ptr<Tiers> t;
    return t;
}
const rt::StaticState::Join joinReset{"Tiers", &Tiers::reset};
}  // namespace

void Tiers::parse(const rt::Value& data) {
    const auto* members = data.isObject() ? data.members() : nullptr;
    if (!members) return;
    for (const auto& [code, prices] : *members) {
        auto it = tiers_.find(code);
        // Updating in place keeps pointers handed out by getTier valid, and std::map insertions do
        // not move existing tiers either.
        if (it != tiers_.end())
            it->second.update(prices);
        else
            tiers_.emplace(code, Tier(code, prices));
    }
}

const Tier* Tiers::getTier(const std::string& code) const {
    auto it = tiers_.find(code);
    return it == tiers_.end() ? nullptr : &it->second;
}

double Tiers::getPrice(const std::string& code, const std::string& currency) const {
    const Tier* tier = getTier(code);
    return tier ? tier->getPrice(currency) : 0;
}

// The pointer is borrowed: it lasts only while some owner still holds the table.
Tiers* Tiers::catalogueTable() { return table().get(); }

void Tiers::setCatalogueTable(std::shared_ptr<Tiers> t) { table() = std::move(t); }

void Tiers::reset() { table().reset(); }
