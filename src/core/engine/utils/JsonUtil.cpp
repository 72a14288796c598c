/*
 * Reads JSON text into values in two stages: decode tries the runtime's parser first and hands
 * what that refuses to a forgiving recursive one. The forgiving parser walks a single position
 * through the text, each reader starting on its own first character and leaving the position just
 * after what it took. Errors leave as ParseError with a position, which decodedOr turns into a
 * fallback value. Both stages get the same size and depth limits.
 */
#include "engine/utils/JsonUtil.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "rt/codec/Utf8.h"
#include "rt/core/Json.h"

namespace {

// Holds only a view of the text, so the text must outlive the parser. One object serves one parse,
// as the position is never reset.
class LenientParser {
public:
    explicit LenientParser(std::string_view s) : s_(s) {}

    // Stops after the first value and ignores what follows it, so "1 abc" gives 1.
    rt::Value run() { return value(); }

private:
    [[noreturn]] void fail(const char* message, size_t at) const { throw JsonUtil::ParseError(message, at); }
    bool atEnd() const { return i_ >= s_.size(); }
    // Gives a zero character at the end, which matches no JSON mark, so callers can compare
    // without testing for the end first.
    char cur() const { return atEnd() ? '\0' : s_[i_]; }

    // Loops because a comment may be followed by more space or another comment. Everything up to
    // code 32 counts as space, control characters included. The unsigned cast keeps UTF-8 bytes
    // above 127 from turning negative and being skipped.
    void white() {
        for (;;) {
            while (!atEnd() && static_cast<unsigned char>(s_[i_]) <= 32) ++i_;
            if (cur() != '/') return;
            if (i_ + 1 < s_.size() && s_[i_ + 1] == '/') {
                i_ += 2;
                while (!atEnd() && s_[i_] != '\n' && s_[i_] != '\r') ++i_;
            } else if (i_ + 1 < s_.size() && s_[i_ + 1] == '*') {
                size_t end = s_.find("*/", i_ + 2);
                if (end == std::string_view::npos) fail("Unterminated Comment", s_.size());
                i_ = end + 2;
            } else {
                fail("Syntax Error", i_ + 1);
            }
        }
    }

    rt::Value value() {
        white();
        if (atEnd()) fail("Syntax Error", s_.size());
        char c = s_[i_];
        if (c == '{') return object();
        if (c == '[') return array();
        if (c == '"') return rt::Value(string());
        if (c == '-' || (c >= '0' && c <= '9')) return number();
        for (auto [word, v] :
             {std::pair<std::string_view, rt::Value>{"true", true}, {"false", false}, {"null", nullptr}}) {
            // Compares just the word's length, so "trueish" reads as true and the rest is left;
            // inside an array that remainder then fails as "Bad Array".
            if (s_.substr(i_, word.size()) == word) {
                i_ += word.size();
                return v;
            }
        }
        fail("Syntax Error", i_);
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // \uXXXX after the backslash and "u"; -1 when a digit is bad (the bad
    // character is consumed with the escape).
    long unicodeEscape() {
        long cp = 0;
        for (int k = 0; k < 4; ++k) {
            if (atEnd()) fail("Bad String", s_.size());
            int d = hexDigit(s_[i_++]);
            if (d < 0) return -1;
            cp = cp * 16 + d;
        }
        return cp;
    }

    // Starts on the opening quote. Raw control characters, line breaks included, are accepted, and
    // bytes are copied as they are until the final sanitize.
    std::string string() {
        ++i_;  // opening quote
        std::string out;
        long pendingHigh = -1;  // a high surrogate waiting for its pair
        // A high surrogate whose partner does not follow becomes U+FFFD instead of vanishing.
        auto flushHigh = [&] {
            if (pendingHigh >= 0) rt::utf8::append(out, 0xFFFD);
            pendingHigh = -1;
        };
        for (;;) {
            if (atEnd()) fail("Bad String", s_.size());
            char c = s_[i_++];
            if (c == '"') break;
            if (c != '\\') {
                flushHigh();
                out += c;
                continue;
            }
            if (atEnd()) fail("Bad String", s_.size());
            char e = s_[i_++];
            if (e == 'u') {
                long cp = unicodeEscape();
                if (cp < 0) continue;
                if (cp >= 0xDC00 && cp <= 0xDFFF && pendingHigh >= 0) {
                    // Joins the pair: for D83D and DE00 this is 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    rt::utf8::append(out,
                                     static_cast<uint32_t>(0x10000 + ((pendingHigh - 0xD800) << 10) + (cp - 0xDC00)));
                    pendingHigh = -1;
                    continue;
                }
                flushHigh();
                if (cp >= 0xD800 && cp <= 0xDBFF)
                    pendingHigh = cp;
                else
                    rt::utf8::append(out, static_cast<uint32_t>(cp));
                continue;
            }
            flushHigh();
            switch (e) {
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                // Covers the quote, backslash and slash, and lets unknown escapes stand for their
                // own character: \q gives q.
                default: out += e;
            }
        }
        flushHigh();
        return rt::utf8::sanitize(out);
    }

    // Accepts hexadecimal such as 0x1F (31) or -0x10 (-16), leading zeros and a closing point, so
    // "5." is 5.
    rt::Value number() {
        size_t start = i_;
        bool negative = cur() == '-';
        if (negative) ++i_;
        double v;
        if (cur() == '0' && i_ + 1 < s_.size() && (s_[i_ + 1] == 'x' || s_[i_ + 1] == 'X')) {
            i_ += 2;
            size_t digits = i_;
            v = 0;
            while (!atEnd() && hexDigit(s_[i_]) >= 0) v = v * 16 + hexDigit(s_[i_++]);
            if (i_ == digits) fail("mal formed Hexadecimal", i_);
            if (negative) v = -v;
        } else {
            while (!atEnd() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            if (cur() == '.') {
                ++i_;
                while (!atEnd() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            }
            std::string text(s_.substr(start, i_ - start));
            if (!text.empty() && text.back() == '.') text.pop_back();
            const char* b = text.data();
            if (negative) ++b;  // from_chars reads no sign before a point
            auto [p, ec] = std::from_chars(b, text.data() + text.size(), v);
            // from_chars leaves v unset on failure, so NaN is stored to make the finite check
            // below report it. This covers a lone minus and numbers too large for a double.
            if (ec != std::errc() || b == text.data() + text.size()) v = std::numeric_limits<double>::quiet_NaN();
            if (negative) v = -v;
        }
        if (!std::isfinite(v)) fail("Bad Number", i_);
        // Whole numbers that fit 32 bits become ints, so 5.0 gives int 5 and 2147483648 stays a
        // double. Minus zero stays a double because an int would lose its sign. The range test
        // must precede the cast, which is undefined outside it.
        if (v == std::trunc(v) && v >= -2147483648.0 && v <= 2147483647.0 && !(v == 0 && std::signbit(v)))
            return rt::Value(static_cast<int>(v));
        return rt::Value(v);
    }

    // Counts open arrays and objects for as long as their entries are being read. The limit bounds
    // the recursion from value through entries and back, which deep input could otherwise run
    // until the stack is exhausted.
    struct Nest {
        size_t& d;
        Nest(size_t& depth, size_t at) : d(depth) {
            if (++d > JsonUtil::kMaxDepth) throw JsonUtil::ParseError("Nesting Too Deep", at);
        }
        ~Nest() { --d; }
    };

    // The entries between the opening mark at i_ and `close`, comma-separated,
    // each read into `into` by `entry`.
    template <class Entry>
    rt::Value entries(rt::Value into, char close, const char* bad, Entry entry) {
        Nest nest(depth_, i_);
        ++i_;
        white();
        // The closing mark is accepted here only directly after the opening one. After a comma an
        // entry must follow, so "[1,]" fails.
        if (cur() == close) {
            ++i_;
            return into;
        }
        for (;;) {
            entry(into);
            white();
            if (cur() == close) {
                ++i_;
                return into;
            }
            if (cur() != ',') fail(bad, atEnd() ? s_.size() : i_);
            ++i_;
        }
    }

    rt::Value array() {
        return entries(rt::Value::array(), ']', "Bad Array", [this](rt::Value& a) { a.push(value()); });
    }

    rt::Value object() {
        return entries(rt::Value::object(), '}', "Bad Object", [this](rt::Value& o) {
            white();
            // Keys must be in double quotes; this also stops a comma before the closing brace.
            if (cur() != '"') fail("Bad String", atEnd() ? s_.size() : i_);
            std::string key = string();
            white();
            if (cur() != ':') fail("Bad Object", atEnd() ? s_.size() : i_);
            ++i_;
            o.set(key, value());
        });
    }

    std::string_view s_;
    size_t i_ = 0;
    size_t depth_ = 0;
};

}  // namespace

// Checks the length before any reading. The values built hold their own strings, so text is needed
// only during the call.
rt::Value JsonUtil::iParse(std::string_view text) {
    if (text.size() > kMaxBytes) throw ParseError("Text Too Long", 0);
    return LenientParser(text).run();
}

// The first parser's error is dropped; a ParseError seen by the caller comes from the second pass,
// with that pass's position.
rt::Value JsonUtil::decode(std::string_view text) {
    rt::json::ParseOptions o;
    o.maxDepth = kMaxDepth;
    o.maxBytes = kMaxBytes;
    auto r = rt::json::parse(text, o);
    if (r.ok) return r.value;
    return iParse(text);
}

std::string JsonUtil::encode(const rt::Value& value) { return rt::json::stringify(value); }

// An answer that is not a string is taken as already decoded and returned unchanged. Only
// ParseError selects notJson; other exceptions pass through.
rt::Value JsonUtil::decodedOr(const rt::Value& answer, const rt::Value& notJson) {
    if (!answer.isString()) return answer;
    try {
        return decode(answer.asString());
    } catch (const ParseError&) {
        return notJson;
    }
}

// Checks the outer marks only, without parsing: "{oops}" passes, while "5" and text with a leading
// space fail. The length test also keeps front and back off an empty view.
bool JsonUtil::validate(std::string_view t) {
    if (t.size() < 2) return false;
    return (t.front() == '{' && t.back() == '}') || (t.front() == '[' && t.back() == ']');
}
