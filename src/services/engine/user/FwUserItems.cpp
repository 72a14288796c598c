#include "engine/user/FwUserItems.h"

#include <cmath>

#include "engine/utils/Time.h"

FwUserItems::FwUserItems(const rt::Value& raw) { parse(raw); }

void FwUserItems::parse(const rt::Value& raw) {
    const std::vector<rt::Member>* members = raw.members();
    if (!members) return;
    std::vector<rt::Value> records;
    if (const std::vector<rt::Value>* dense = raw.items()) records = *dense;
    for (const rt::Member& m : *members) records.push_back(m.second);
    for (const rt::Value& record : records) {
        if (!record.isContainer()) continue;
        int id = record.get("id").toInt();
        FwUserItem* item = getItemById(id);
        if (!item) {
            list.push_back(std::make_shared<FwUserItem>());
            item = list.back().get();
        }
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
    for (const auto& item : list)
        if (item->id() == id) return item.get();
    return nullptr;
}

FwUserItem* FwUserItems::getItemByCode(std::string_view code) const {
    for (const auto& item : list)
        if (item->code() == code) return item.get();
    return nullptr;
}

FwUserItem* FwUserItems::getItemBySubCode(std::string_view subcode) const {
    for (const auto& item : list)
        if (item->subcode() == subcode) return item.get();
    return nullptr;
}

FwUserItem* FwUserItems::getItemByCodeAndSubcode(std::string_view code, std::string_view subcode) const {
    for (const auto& item : list)
        if (item->code() == code && item->subcode() == subcode) return item.get();
    return nullptr;
}
