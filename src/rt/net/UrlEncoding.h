#pragma once
// Query and form encoding of name=value pairs, as the original runtime's form
// encoder writes and reads them.

#include <optional>
#include <string>
#include <string_view>

#include "rt/core/Value.h"

namespace rt {

// Every byte that keep refuses as "%" and two upper-case hex digits.
std::string percentEncode(std::string_view text, bool (*keep)(unsigned char));
// Percent-encodes everything but the unreserved characters of RFC 3986.
std::string urlEncode(std::string_view text);
// Undoes percent-encoding ("+" is a blank); nullopt for a broken escape.
std::optional<std::string> urlDecode(std::string_view text);

// The members of an object as "name=value&..."; array members repeat the name.
std::string encodeQuery(const Value& members);
// "a=1&b=2" into an object of texts; nullopt when a piece is not name=value
// or an escape is broken. The empty text is an empty object.
std::optional<Value> decodeQuery(std::string_view query);

}  // namespace rt
