#pragma once
// The table of price tiers by code. Tiers are added and updated, never
// removed. The catalogue owns the one table of the run and hands it here
// (`setCatalogueTable`), so products price themselves without knowing the
// catalogue.

#include <map>
#include <memory>
#include <string>

#include "engine/billing/Tier.h"
#include "rt/core/Value.h"

class Tiers {
public:
    // Tier code to {currency: price}; a known tier takes the new prices.
    void parse(const rt::Value& data);
    const Tier* getTier(const std::string& code) const;
    // The tier's price in that currency, or 0 for an unknown code.
    double getPrice(const std::string& code, const std::string& currency) const;
    size_t size() const { return tiers_.size(); }

    // The catalogue's table (null before the catalogue starts).
    static Tiers* catalogueTable();
    static void setCatalogueTable(std::shared_ptr<Tiers> table);
    static void reset();

private:
    std::map<std::string, Tier> tiers_;
};
