/*
 * Fills a booster from its id, code and amount, and turns it back into a record.
 */
#include "engine/user/FwUserBingoBooster.h"

#include <utility>

FwUserBingoBooster::FwUserBingoBooster(int id, std::string code, int amount)
    : id_(id), code_(std::move(code)), amount_(amount) {}

rt::Value FwUserBingoBooster::toObject() const {
    return rt::Value::object({{"id", id_}, {"code", code_}, {"amount", amount_}});
}
