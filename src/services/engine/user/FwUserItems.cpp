/*
 * Keeps the owned items and merges record lists into them by id. A known item is updated in place
 * and an unknown id adds one; items a list does not mention stay untouched. Lookups return the
 * first match, as a pointer the list still owns.
 */
#include "engine/user/FwUserItems.h"

#include <cmath>

#include "engine/user/UserLists.h"
#include "engine/utils/Time.h"

FwUserItems::FwUserItems(const rt::Value& raw) { parse(raw); }

void FwUserItems::parse(const rt::Value& raw) {
    const auto records = UserLists::records(raw);
    if (!records) return;
    for (const rt::Value& record : *records) {
        if (!record.isContainer()) continue;
        int id = record.get("id").toInt();
        FwUserItem* item = getItemById(id);
        if (!item) {
            list.push_back(std::make_shared<FwUserItem>());
            item = list.back().get();
        }
        // Properties go before the stamp, because stamping runs a step at once and that step needs
        // the new expiry and enabled flag.
        item->setItemProperties(record);
        item->setServerTime(Time::serverUnixTime());
    }
}

int FwUserItems::count(std::optional<std::string_view> code) const {
    double sum = 0;
    for (const auto& item : list)
        if (!code || item->code() == *code) sum = std::trunc(sum + item->amount());
    return static_cast<int>(sum);
}

FwUserItem* FwUserItems::getItemById(int id) const {
    return UserLists::first(list, [&](const FwUserItem& i) { return i.id() == id; });
}

FwUserItem* FwUserItems::getItemByCode(std::string_view code) const {
    return UserLists::first(list, [&](const FwUserItem& i) { return i.code() == code; });
}

FwUserItem* FwUserItems::getItemBySubCode(std::string_view subcode) const {
    return UserLists::first(list, [&](const FwUserItem& i) { return i.subcode() == subcode; });
}

FwUserItem* FwUserItems::getItemByCodeAndSubcode(std::string_view code, std::string_view subcode) const {
    return UserLists::first(list, [&](const FwUserItem& i) { return i.code() == code && i.subcode() == subcode; });
}
