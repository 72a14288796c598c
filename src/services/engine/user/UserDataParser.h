#pragma once
// Applies a server player record to one player: items and boosters merge, and
// every other key is written to the property of its name. A value whose type
// does not fit the property is logged and skipped, so a bad record cannot
// turn a balance or a flag into something else. Consumed keys leave the record.

#include <string_view>

#include "engine/user/UserVOField.h"
#include "rt/core/Value.h"

class User;

class UserDataParser {
public:
    explicit UserDataParser(User& user) : user_(user) {}
    virtual ~UserDataParser() = default;

    virtual void parse(const rt::Value& data);

    // Whether a server value can stand for a property of that type: numbers
    // (or texts of one number) in the type's range, texts (or numbers), flags,
    // records (objects or arrays), lists.
    static bool fits(FieldType type, const rt::Value& value);

protected:
    // Writes one record value to the property after the type check; false
    // when the value was skipped.
    bool write(std::string_view key, const rt::Value& value);
    void parseGeneric(const rt::Value& data);

    User& user_;
};
