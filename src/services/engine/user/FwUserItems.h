#pragma once
// A player's owned items, merged by id from the server's records; items are
// kept in order of first arrival and never removed.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/user/FwUserItem.h"

class FwUserItems {
public:
    explicit FwUserItems(const rt::Value& raw = rt::Value());

    std::vector<std::shared_ptr<FwUserItem>> list;

    // Merges a list of item records, or a record whose members are item records.
    void parse(const rt::Value& raw);
    // The sum of the amounts of the items of that code (of all without one).
    int count(std::optional<std::string_view> code = std::nullopt) const;
    FwUserItem* getItemById(int id) const;
    FwUserItem* getItemByCode(std::string_view code) const;
    FwUserItem* getItemBySubCode(std::string_view subcode) const;
    FwUserItem* getItemByCodeAndSubcode(std::string_view code, std::string_view subcode) const;
};
