/*
 * Turns a value into framed, indented text. obj calls lev with the full depth, and lev runs a
 * fresh Tracer, whose value method recurses through arrays and objects and hands each line to
 * piece for the comma and the indent. str is the flat variant, which joins plain texts without a
 * frame. Both lev and str return their text in any case and also print it to stderr when
 * DoNotTrace is off.
 */
#include "engine/debug/TracerExtended.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <unordered_set>

#include "engine/debug/SecretFilter.h"
#include "rt/core/StaticState.h"

bool TracerExtended::DoNotTrace = true;
bool TracerExtended::DoNotBroadcast = true;

namespace {

const std::string& indent(int depth) {
    // Entry n is a newline followed by n tabs, built on first use. The returned reference holds
    // only until a deeper call grows the vector, so use it at once.
    static std::vector<std::string> cache;
    while (static_cast<int>(cache.size()) <= depth) cache.push_back("\n" + std::string(cache.size(), '\t'));
    return cache[static_cast<size_t>(depth)];
}

// The bounds are those of a 32-bit int: 3.0 passes, while 3000000000.0, 0.5 and NaN do not.
bool isWholeInt(double d) { return std::isfinite(d) && d == std::floor(d) && d >= -2147483648.0 && d <= 2147483647.0; }

std::string dateText(double ms) {
    // floor rounds times before 1970 down as well: -1 ms becomes second -1, where a plain cast
    // would give 0.
    std::time_t t = static_cast<std::time_t>(std::floor(ms / 1000));
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a %b %e %H:%M:%S GMT%z %Y", &tm);
    return buf;
}

std::string textForm(const rt::Value& v) {
    switch (v.type()) {
        case rt::Type::Undefined:
        case rt::Type::Null: return "null";
        case rt::Type::Array: return "[object Array]";
        case rt::Type::Object: return "[object Object]";
        case rt::Type::Date: return dateText(v.dateMs());
        case rt::Type::Bytes: return "[object ByteArray]";
        case rt::Type::Xml: return v.xmlText();
        default: return v.toString();
    }
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// One instance serves one dump: run resets only the text, while seen_ and prevDepth_ would carry
// over into a second run.
class Tracer {
public:
    Tracer(int maxLevels) : max_(maxLevels) {}

    std::string run(const rt::Value& v, const std::string& title) {
        out_ = "\n---BOTE---";
        if (!title.empty()) out_ += "\n" + title;
        out_ += "\nObject type is: [" + TracerExtended::typeName(v) + "]\nObject content is: ";
        value(v, "");
        out_ += "\n---EOTE---\n";
        return out_;
    }

private:
    void piece(const std::string& text, bool closing = false) {
        // A comma belongs between siblings, which shows as two pieces in a row at one depth. For
        // {a:1,b:2} the depths are 0, 1, 1, so only b is preceded by one. The closing flag is for
        // an empty array, whose "]" directly follows "[" at the same depth.
        if (!closing && prevDepth_ == depth_) out_ += ',';
        out_ += indent(depth_);
        out_ += text;
        prevDepth_ = depth_;
    }

    static bool isLiteral(const rt::Value& v) {
        // An array is never a literal, so an empty one still prints its brackets. An object with
        // no members besides __className is one and prints as "[object Object]".
        if (v.isArray()) return false;
        if (!v.isObject()) return true;
        for (const auto& m : *v.members())
            if (m.first != "__className") return false;
        return true;
    }

    static std::string literal(const rt::Value& v) {
        // A text may hold a query or a JSON answer with a secret field in it.
        if (v.isString()) return quoted(SecretFilter::redactText(v.asString()));
        if (v.isDate()) return "Date.parse(" + quoted(dateText(v.dateMs())) + ")";
        return textForm(v);
    }

    void value(const rt::Value& v, const std::string& name) {
        if (isLiteral(v)) {
            piece(name + literal(v));
            return;
        }
        bool array = v.isArray();
        piece(name + (array ? "[" : "{"));
        ++depth_;
        // depth_ is already that of the members, so a limit of 1 prints only the outer brackets
        // around this notice, and 2 shows the first level of members. A container stopped here is
        // not entered in seen_, so it can still be written out where it turns up at a lesser
        // depth.
        if (depth_ >= max_) {
            piece("/*!!!-The maximum limit of " + std::to_string(max_) + " levels to trace has been reached-!!!*/");
        } else if (!seen_.insert(v.identity()).second) {
            // Entries are not removed from seen_ on the way back up, so a second reference to a
            // shared object gets this note even without a cycle.
            piece("/*!!!-Recursion - call to already traced object '" + textForm(v) + "' !!!*/");
        } else if (array) {
            for (size_t i = 0; i < v.size(); ++i) value(v.at(i), "/*" + std::to_string(i) + "*/");
        } else {
            for (const auto& [key, member] : *v.members()) {
                if (key == "__className") continue;
                // The member is not walked at all, so nothing nested inside a secret field is
                // written.
                if (SecretFilter::isSecretField(key))
                    piece(key + ": " + quoted(SecretFilter::placeholder(member)));
                else
                    value(member, key + ": ");
            }
        }
        --depth_;
        piece(array ? "]" : "}", true);
    }

    int max_;
    int depth_ = 0;
    int prevDepth_ = -1;
    std::unordered_set<const void*> seen_;
    std::string out_;
};

std::string joinTitle(const std::vector<std::string>& parts) {
    std::string t;
    for (size_t i = 0; i < parts.size(); ++i) t += (i ? " | " : "") + parts[i];
    return t;
}

}  // namespace

std::string TracerExtended::typeName(const rt::Value& v) {
    switch (v.type()) {
        case rt::Type::Undefined: return "void";
        case rt::Type::Null: return "null";
        case rt::Type::Bool: return "Boolean";
        case rt::Type::Int: return "int";
        case rt::Type::Double: return isWholeInt(v.asNumber()) ? "int" : "Number";
        case rt::Type::String: return "String";
        case rt::Type::Array: return "Array";
        case rt::Type::Date: return "Date";
        case rt::Type::Bytes: return "ByteArray";
        case rt::Type::Xml: return "XML";
        case rt::Type::Object: {
            std::string cls = v.get("__className").asString();
            if (cls.empty()) return "Object";
            size_t dot = cls.rfind('.');
            // Only the last dot separates package and class: "a.b.Item" becomes "a.b::Item", and a
            // name without a dot stays as it is.
            return dot == std::string::npos ? cls : cls.substr(0, dot) + "::" + cls.substr(dot + 1);
        }
    }
    return "Object";
}

std::string TracerExtended::obj(const rt::Value& value, const std::vector<std::string>& titleParts) {
    return lev(value, MAX_NUMBER_LEVELS, titleParts);
}

std::string TracerExtended::lev(const rt::Value& value, int maxLevels, const std::vector<std::string>& titleParts) {
    std::string dump = Tracer(maxLevels).run(value, joinTitle(titleParts));
    if (!DoNotTrace) std::fprintf(stderr, "%s", dump.c_str());
    return dump;
}

std::string TracerExtended::str(const std::vector<rt::Value>& values) {
    std::string t;
    for (size_t i = 0; i < values.size(); ++i) t += (i ? " | " : "") + values[i].toString();
    // Redacting before the print covers both stderr and the returned text.
    t = SecretFilter::redactText(t);
    if (!DoNotTrace) std::fprintf(stderr, "%s\n", t.c_str());
    return t;
}

void TracerExtended::reset() {
    DoNotTrace = true;
    DoNotBroadcast = true;
}

static const rt::StaticState::Join joinReset{"TracerExtended", &TracerExtended::reset};
