/*
 * Turns JSON text into a Value tree and a Value tree back into text. For parsing, nlohmann's SAX
 * parser drives Builder, which hangs each value on the innermost open container, so no second tree
 * is built. For writing, one recursive function appends to a string and carries the set of
 * containers it is currently inside, to stop at cycles. Both directions are bounded: parse refuses
 * long or deep text, and the writer stops early once past maxBytes and leaves it to its callers to
 * compare the final size with the limit.
 */
#include "rt/core/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "rt/core/Log.h"

namespace rt::json {
namespace {

// Builds Values straight from nlohmann's SAX events.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(size_t maxDepth) : maxDepth_(maxDepth) {}

    Value root;
    std::string error;

    bool null() override { return add(Value(nullptr)); }
    bool boolean(bool v) override { return add(Value(v)); }
    bool number_integer(number_integer_t v) override { return add(Value(static_cast<long long>(v))); }
    bool number_unsigned(number_unsigned_t v) override { return add(Value(static_cast<unsigned long long>(v))); }
    bool number_float(number_float_t v, const string_t&) override { return add(Value(v)); }
    bool string(string_t& v) override { return add(Value(std::move(v))); }
    // JSON text has no binary values; the SAX interface requires the method.
    bool binary(binary_t&) override { return add(Value(nullptr)); }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }
    // One pending key is enough for all levels: a nested container is attached under it before its
    // own keys overwrite it. In {"a":{"b":1},"c":2} the inner object is set under "a" before "b"
    // arrives.
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
        error = "at byte " + std::to_string(pos) + ": " + ex.what();
        return false;
    }

private:
    // With nothing open the value is the document itself; otherwise it goes into the innermost
    // container, under key_ if that is an object.
    bool add(Value v) {
        if (stack_.empty()) {
            root = std::move(v);
        } else if (stack_.back().isArray()) {
            stack_.back().push(std::move(v));
        } else {
            stack_.back().set(key_, std::move(v));
        }
        return true;
    }
    bool open(Value v) {
        // The stack holds the containers now open, so with maxDepth 2 the text [[1]] passes and
        // [[[1]]] fails at its third bracket. Returning false makes the parser stop without
        // calling parse_error, so the message set here survives.
        if (stack_.size() >= maxDepth_) {
            error = "nesting deeper than " + std::to_string(maxDepth_);
            return false;
        }
        // The container is attached to its parent while still empty and filled later through the
        // copy on the stack. This relies on copies of an array or object Value sharing their
        // contents.
        add(v);
        stack_.push_back(std::move(v));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    size_t maxDepth_;
    std::vector<Value> stack_;
    std::string key_;
};

void writeString(std::string& out, const std::string& s) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out += hex[c >> 4];
                        out += hex[c & 15];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        // Copy a well-formed UTF-8 sequence (no overlong forms, surrogates or
        // values above U+10FFFF, which the parser refuses); replace an
        // ill-formed byte with U+FFFD.
        size_t len = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // Only the second byte has a range that depends on the first. ED A0 80, a surrogate, fails
        // because A0 is above 9F; its three bytes are then replaced one by one, giving three
        // U+FFFD.
        unsigned char lo = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
        unsigned char hi = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
        // The length test comes first, so a sequence cut off by the end of the string is not read
        // past it.
        bool valid = len > 0 && i + len <= s.size();
        if (valid) {
            unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
            valid = c1 >= lo && c1 <= hi;
        }
        for (size_t k = 2; valid && k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) valid = false;
        if (valid) {
            out.append(s, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Skip just the bad byte: in C3 22 the quote after C3 is still seen and escaped.
            ++i;
        }
    }
    out += '"';
}

void newline(std::string& out, int indent, int depth) {
    if (indent <= 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent * depth), ' ');
}

// Shared parts are spelled out each time they occur (JSON has no references),
// so writing stops once the text passes maxBytes.
void write(std::string& out, const Value& v, int indent, int depth, std::unordered_set<const void*>& path,
           size_t maxBytes) {
    // The limit is tested between values, so a long string or byte array can carry out past
    // maxBytes. out never shrinks here, so the callers can still tell that the limit was passed.
    if (out.size() > maxBytes) return;
    switch (v.type()) {
        case Type::Undefined:
        case Type::Null: out += "null"; return;
        case Type::Bool: out += v.asBool() ? "true" : "false"; return;
        case Type::Int: out += std::to_string(v.toInt()); return;
        case Type::Double: {
            double d = v.asNumber();
            out += std::isfinite(d) ? numberToString(d) : "null";
            return;
        }
        case Type::String: writeString(out, v.asString()); return;
        case Type::Date: out += std::isfinite(v.dateMs()) ? numberToString(v.dateMs()) : "null"; return;
        case Type::Xml: writeString(out, v.xmlText()); return;
        case Type::Bytes: {
            out += '[';
            bool first = true;
            for (uint8_t b : *v.bytesData()) {
                if (!first) out += ',';
                first = false;
                out += std::to_string(b);
            }
            out += ']';
            return;
        }
        case Type::Array:
        case Type::Object: break;
    }
    // path holds the containers from the root down to this one, not all those seen. Meeting one
    // again means a cycle; a container that merely occurs twice side by side is written twice,
    // because it is erased from path when done.
    if (!path.insert(v.identity()).second) {
        out += "null";
        return;
    }
    bool first = true;
    if (v.isArray()) {
        out += '[';
        for (const auto& item : *v.items()) {
            if (out.size() > maxBytes) break;
            if (!first) out += ',';
            first = false;
            newline(out, indent, depth + 1);
            write(out, item, indent, depth + 1, path, maxBytes);
        }
        // An empty array stays [] even when indenting.
        if (!first) newline(out, indent, depth);
        out += ']';
    } else {
        out += '{';
        for (const auto& kv : *v.members()) {
            if (out.size() > maxBytes) break;
            // Skipped before the comma is written, so left-out members leave no stray separators.
            if (kv.second.isUndefined()) continue;
            if (!first) out += ',';
            first = false;
            newline(out, indent, depth + 1);
            writeString(out, kv.first);
            out += indent > 0 ? ": " : ":";
            write(out, kv.second, indent, depth + 1, path, maxBytes);
        }
        if (!first) newline(out, indent, depth);
        out += '}';
    }
    path.erase(v.identity());
}

}  // namespace

ParseResult parse(std::string_view text, const ParseOptions& opts) {
    ParseResult r;
    if (text.size() > opts.maxBytes) {
        r.error = "text longer than " + std::to_string(opts.maxBytes) + " bytes";
        return r;
    }
    Builder b(opts.maxDepth);
    bool ok = false;
    try {
        // The last argument makes the parse strict: anything but white space after the value is an
        // error.
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b, nlohmann::json::input_format_t::json, true);
    } catch (const std::exception& ex) {
        b.error = ex.what();
        ok = false;
    }
    if (!ok) {
        r.error = b.error.empty() ? "invalid JSON" : b.error;
        return r;
    }
    r.ok = true;
    // Moved only on success, so a half-built tree never reaches the caller.
    r.value = std::move(b.root);
    return r;
}

std::optional<std::string> stringifyWhole(const Value& v, int indent, size_t maxBytes) {
    std::string out;
    std::unordered_set<const void*> path;
    write(out, v, indent, 0, path, maxBytes);
    if (out.size() > maxBytes) return std::nullopt;
    return out;
}

std::string stringify(const Value& v, int indent, size_t maxBytes) {
    std::string out;
    std::unordered_set<const void*> path;
    write(out, v, indent, 0, path, maxBytes);
    // A text of exactly maxBytes is still whole; only a longer one is logged and cut.
    if (out.size() > maxBytes) {
        Log::error("json::stringify - the text is longer than " + std::to_string(maxBytes) + " bytes; cut there");
        out.resize(maxBytes);
    }
    return out;
}

}  // namespace rt::json
