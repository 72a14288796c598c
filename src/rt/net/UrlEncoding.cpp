/*
 * Turns objects into query text and back. encodeQuery() walks the members and percent-encodes
 * names and values, while decodeQuery() cuts the text at "&" and "=" first and decodes afterwards,
 * so an escaped separator stays part of its name or value. A malformed piece makes the whole
 * decoding fail.
 */
#include "rt/net/UrlEncoding.h"

namespace rt {

namespace {
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
void appendPair(std::string& out, const std::string& name, const Value& v) {
    // The separator depends on what is already written, so skipped members leave no stray "&".
    if (!out.empty()) out += '&';
    out += urlEncode(name);
    out += '=';
    out += urlEncode(v.toString());
}
}  // namespace

std::string percentEncode(std::string_view text, bool (*keep)(unsigned char)) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so that bytes above 127 give table indexes from 0 to 15: "/" is 0x2F and becomes
    // "%2F".
    for (unsigned char c : text) {
        if (keep(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string urlEncode(std::string_view text) { return percentEncode(text, unreserved); }

std::optional<std::string> urlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must be there: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65, the
            // letter A.
            if (i + 2 >= text.size()) return std::nullopt;
            int h = hexValue(text[i + 1]), l = hexValue(text[i + 2]);
            if (h < 0 || l < 0) return std::nullopt;
            out += static_cast<char>(h * 16 + l);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string encodeQuery(const Value& members) {
    std::string out;
    const auto* list = members.members();
    if (!list) return out;
    for (const auto& [name, v] : *list) {
        if (v.isArray()) {
            // A list of 1 and 2 under "a" becomes "a=1&a=2"; an empty array writes nothing.
            for (size_t i = 0; i < v.size(); ++i) appendPair(out, name, v.at(i));
        } else {
            appendPair(out, name, v);
        }
    }
    return out;
}

std::optional<Value> decodeQuery(std::string_view query) {
    Value out = Value::object();
    if (query.empty()) return out;
    size_t pos = 0;
    // The position may equal the size, so "a=1&" yields a last empty piece and is refused for
    // having no "=".
    while (pos <= query.size()) {
        size_t amp = query.find('&', pos);
        std::string_view piece = query.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos);
        // Only the first "=" splits: "a=b=c" is the name "a" with the value "b=c".
        size_t eq = piece.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto name = urlDecode(piece.substr(0, eq));
        auto value = urlDecode(piece.substr(eq + 1));
        if (!name || !value) return std::nullopt;
        out.set(*name, Value(*value));
        if (amp == std::string_view::npos) break;
        pos = amp + 1;
    }
    return out;
}

}  // namespace rt
