#pragma once
// A player's fields by name, in a fixed order, each with its default. Any
// player met in lists has one; the own player's FwUserVO appends its own
// fields. The names are shared with the server's records and the saved copy.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/user/UserVOField.h"

// How a server record reaches a field: a key of its name, the own player's
// parser, or not at all.
enum class FieldSource { Name, Parser, None };

struct UserVOFieldDef {
    const char* name;
    FieldType type;
    rt::Value (*makeDefault)();  // a fresh value per value object
    FieldSource source;
};

class UserVO {
public:
    UserVO();
    virtual ~UserVO() = default;
    UserVO(const UserVO&) = delete;
    UserVO& operator=(const UserVO&) = delete;

    bool hasField(std::string_view name) const;
    UserVOField* field(std::string_view name);
    const UserVOField* field(std::string_view name) const;
    const UserVOFieldDef* definition(std::string_view name) const;
    // Field names in order.
    std::vector<std::string> names() const;
    size_t size() const { return entries_.size(); }

    // The fields of a plain player's value object, in order.
    static const std::vector<UserVOFieldDef>& definitions();

protected:
    void append(const std::vector<UserVOFieldDef>& defs);

private:
    struct Entry {
        const UserVOFieldDef* def;
        UserVOField field;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};
