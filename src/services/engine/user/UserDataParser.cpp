/*
 * Reads a record in two steps: the item and booster lists go to their own readers and are removed,
 * then the remaining keys are matched against the player's properties. Both steps use fits as the
 * type gate. Flags given as text or whole numbers are turned into a bool first; other values go
 * through write, which logs and skips a misfit while the rest of the record is still applied.
 */
#include "engine/user/UserDataParser.h"

#include <cmath>
#include <cstdint>

#include "engine/debug/Debug.h"
#include "engine/user/FwUserBingoBoosters.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"

namespace {
const char* typeName(FieldType t) {
    switch (t) {
        case FieldType::Int: return "int";
        case FieldType::Uint: return "uint";
        case FieldType::Number: return "number";
        case FieldType::Text: return "text";
        case FieldType::Flag: return "flag";
        case FieldType::Record: return "record";
        case FieldType::List: return "list";
        default: return "container";
    }
}

// The number a record value stands for, NaN when it is none.
double numeric(const rt::Value& v) {
    if (v.isNumber()) return v.asNumber();
    // Blank text is turned away before the conversion, so an empty value cannot pass as a number.
    if (v.isString() && !StringUtils::trim(v.asString()).empty()) return v.toNumber();
    return NAN;
}

// NaN answers false because it never equals itself, and 1.5 does because it truncates to 1.
bool integral(const rt::Value& v) { return v.isNumber() && std::trunc(v.asNumber()) == v.asNumber(); }
}  // namespace

bool UserDataParser::fits(FieldType type, const rt::Value& v) {
    switch (type) {
        case FieldType::Int: {
            // The fraction is cut before the range test, so 2147483647.9 fits and 2147483648 does
            // not. NaN survives trunc and is caught by isfinite. Only the check truncates: write
            // hands the original value on.
            double d = std::trunc(numeric(v));
            return std::isfinite(d) && d >= INT32_MIN && d <= INT32_MAX;
        }
        case FieldType::Uint: {
            double d = std::trunc(numeric(v));
            return std::isfinite(d) && d >= 0 && d <= UINT32_MAX;
        }
        case FieldType::Number: return std::isfinite(numeric(v));
        case FieldType::Text: return v.isString() || (v.isNumber() && std::isfinite(v.asNumber()));
        case FieldType::Flag: return v.isBool() || v.isNumber() || v.isString();
        case FieldType::Record: return v.isContainer();
        case FieldType::List: return v.isArray();
        case FieldType::Items:
        case FieldType::Boosters: return v.isContainer();
    }
    return false;
}

bool UserDataParser::write(std::string_view key, const rt::Value& value) {
    const UserVOFieldDef* def = user_.fieldDefinition(key);
    FieldType type = def ? def->type : FieldType::Text;  // fullName is text
    if (!fits(type, value)) {
        // The value itself stays out of the log: it may be a key or a token.
        Debug::error("UserDataParser::parse - Key [" + std::string(key) + "] skipped: not a " + typeName(type));
        return false;
    }
    user_.set(key, value);
    return true;
}

void UserDataParser::parse(const rt::Value& data) { parseGeneric(data); }

void UserDataParser::parseGeneric(const rt::Value& data) {
    // Anything but an object is ignored without a log entry, and the player stays as it was.
    if (!data.isObject()) return;
    // A list the player keeps in its own reader leaves the record once read.
    auto takeList = [&](const std::string& key, FieldType type, auto read) {
        if (!data.has(key)) return;
        rt::Value raw = data.get(key);
        if (fits(type, raw))
            read(raw);
        else
            Debug::error("UserDataParser::parse - Key [" + key + "] skipped: not a container");
        // Removed even when the check failed, so the loop below does not meet the key again.
        data.remove(key);
    };
    takeList("items", FieldType::Items, [&](const rt::Value& raw) { user_.items().parse(raw); });
    takeList("bingoBoosters", FieldType::Boosters, [&](const rt::Value& raw) { user_.bingoBoosters().parse(raw); });
    for (const std::string& key : data.keys()) {
        if (!user_.hasProperty(key)) {
            // Unknown keys are skipped in every mode but reported only in local mode.
            if (Settings::MODE() == Settings::MODE_LOCAL)
                Debug::error("UserDataParser::parse - Key [" + key + "] does not exists in uUser!");
            continue;
        }
        if (!user_.isWritableProperty(key)) continue;
        rt::Value v = data.get(key);
        const UserVOFieldDef* def = user_.fieldDefinition(key);
        // A number becomes its text first, so 1, "1" and "true" set the flag, while 0, "0" and any
        // other text clear it. A real bool, or a number with a fraction, falls through to write.
        if (def && def->type == FieldType::Flag && (v.isString() || integral(v))) {
            std::string text = v.isString() ? v.asString() : rt::numberToString(v.asNumber());
            // The record keeps the text form too, so whoever reads it afterwards finds "1" where
            // the number 1 was.
            data.set(key, text);
            user_.set(key, text == "1" || text == "true");
            continue;
        }
        write(key, v);
    }
}
