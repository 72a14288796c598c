/*
 * Stores a player's fields as a list of entries with an index from name to position. The
 * constructor appends the basic definitions, and each append creates the fields with their default
 * values at once, so a lookup by a defined name succeeds from the start. Entries point to their
 * definitions instead of copying them, which ties them to the lifetime of the list passed to
 * append. Lookups answer null for an unknown name.
 */
#include "engine/user/UserVO.h"

#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/UserConsts.h"

// The table is built on the first call and shared by all players; being static, it keeps the
// addresses that entries store valid. Defaults are functions rather than values, so each player
// gets freshly made ones. The order here is the order in which names() lists these fields.
const std::vector<UserVOFieldDef>& UserVO::definitions() {
    // Items and boosters get their containers from append().
    static const std::vector<UserVOFieldDef> defs{
        {"externalID", FieldType::Text, [] { return rt::Value("000000000000000"); }, FieldSource::Name},
        {"network", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"level", FieldType::Int, [] { return rt::Value(1); }, FieldSource::Name},
        {"rank", FieldType::Record,
         [] {
             // Builds a new object on each call, so a change inside one player's rank does not
             // reach another player's.
             return rt::Value::object({{"code", "rookie"}});
         },
         FieldSource::Name},
        {"rating", FieldType::Number, [] { return rt::Value(0); }, FieldSource::Name},
        {"ratingPosition", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"brokerId", FieldType::Int, [] { return rt::Value(1); }, FieldSource::Name},
        {"league", FieldType::Text, [] { return rt::Value(); }, FieldSource::Name},
        {"items", FieldType::Items, [] { return rt::Value(); }, FieldSource::Parser},
        {"coins", FieldType::Number, [] { return rt::Value(0); }, FieldSource::Name},
        {"credits", FieldType::Number, [] { return rt::Value(0); }, FieldSource::Name},
        {"vipPoints", FieldType::Number, [] { return rt::Value(0); }, FieldSource::Name},
        {"vipStatus", FieldType::Int, [] { return rt::Value(1); }, FieldSource::Name},
        {"age", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"birthday", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"firstName", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"lastName", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"nickname", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"sex", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"link", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"city", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"country", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"email", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"photoRecTemp", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"photoSocial", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"photoTemp", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"isApp", FieldType::Flag, [] { return rt::Value(false); }, FieldSource::Name},
        {"online", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"gift", FieldType::Int, [] { return rt::Value(1); }, FieldSource::Name},
        {"helpRequest", FieldType::Int, [] { return rt::Value(1); }, FieldSource::Name},
        {"helpRequestAllowed", FieldType::Flag, [] { return rt::Value(true); }, FieldSource::Name},
        {"publicProfile", FieldType::Int, [] { return rt::Value(1); }, FieldSource::Name},
        {"currentDauber", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"vip", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"likes", FieldType::Record, [] { return rt::Value::object(); }, FieldSource::Name},
        {"ticket", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"hallId", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"roomData", FieldType::Record, [] { return rt::Value::object(); }, FieldSource::Name},
        {"bingoBoosters", FieldType::Boosters, [] { return rt::Value(); }, FieldSource::Parser},
        {"buyedCardsCount", FieldType::Number, [] { return rt::Value(0); }, FieldSource::Name},
        {"collections", FieldType::Record, [] { return rt::Value::object(); }, FieldSource::Name},
        {"bingoCount", FieldType::Number, [] { return rt::Value(0); }, FieldSource::Name},
        {"gameAge", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"gameAvatar", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"gameBirthday", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"gameCountry", FieldType::Text, [] { return rt::Value(UserConsts::DEFAULT_COUNTRY); }, FieldSource::Name},
        {"gameCurrentLocation", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"gameNickname", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"gameSex", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"gameStatus", FieldType::Text, [] { return rt::Value(""); }, FieldSource::Name},
        {"totalWin", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"maxWin", FieldType::Int, [] { return rt::Value(0); }, FieldSource::Name},
        {"pulltabsResult", FieldType::Record, [] { return rt::Value::object(); }, FieldSource::Name},
    };
    return defs;
}

UserVO::UserVO() { append(definitions()); }

// The list must outlive this object, because each entry keeps a pointer into it; a temporary list
// would leave those pointers dangling. Names should be new: for a repeated one the index keeps the
// first position, while a second entry is still added and names() lists it twice.
void UserVO::append(const std::vector<UserVOFieldDef>& defs) {
    // Makes room for the whole batch in one step. Growing may move the entries, so a pointer
    // obtained from field() must not be kept across an append.
    entries_.reserve(entries_.size() + defs.size());
    // Taken by reference on purpose: a copy would make the stored address point at a loop variable
    // that is gone after each round.
    for (const UserVOFieldDef& d : defs) {
        // The size before the push is the position the new entry is about to get: in a fresh
        // object the first definition gets 0 and the second 1. Indexing after the push would be
        // off by one.
        index_.emplace(d.name, entries_.size());
        // Items and boosters do not use makeDefault: each player gets a container of its own here,
        // ready for the record parser to fill.
        if (d.type == FieldType::Items)
            entries_.push_back({&d, UserVOField(std::make_shared<FwUserItems>())});
        else if (d.type == FieldType::Boosters)
            entries_.push_back({&d, UserVOField(std::make_shared<FwUserBingoBoosters>())});
        else
            entries_.push_back({&d, UserVOField(d.makeDefault())});
    }
}

bool UserVO::hasField(std::string_view name) const { return index_.find(name) != index_.end(); }

// Points into the entry list, so changes through it reach the stored field directly. Null means
// the name was never appended, not that the value is empty.
UserVOField* UserVO::field(std::string_view name) {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &entries_[it->second].field;
}

const UserVOField* UserVO::field(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &entries_[it->second].field;
}

// Gives the definition the field was created from, which the record parser uses to pick the type
// check. The definition belongs to the appended list, not to this object.
const UserVOFieldDef* UserVO::definition(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : entries_[it->second].def;
}

// Lists names in the order they were appended, starting with "externalID". The strings are copies
// and stay valid whatever happens to the fields.
std::vector<std::string> UserVO::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.emplace_back(e.def->name);
    return out;
}
