/*
 * Encodes, splits, trims, recases and formats text, and turns numbers, prices and dates into
 * display strings. Base64 encoding can compress first, and decoding undoes whichever of these
 * steps it recognises, handing back text even when the input is not what it expects. Splitting,
 * trimming and grouping work on bytes, while the case mapping decodes UTF-8 characters of up to
 * three bytes. The methods keep no state between calls apart from the named random stream; the
 * date formatter also reads the runtime clock when it gets no usable date.
 */
#include "engine/utils/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/utils/TimeFormatter.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Utf8.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"
#include "rt/textinput/Clipboard.h"

namespace {

// The cast matters where char is signed: bytes of a multi-byte UTF-8 character would be negative
// there, compare below 32 and be trimmed away.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string removeEquals(std::string s, bool trim) {
    if (trim) std::erase(s, '=');
    return s;
}

// A whole number from 0 up to, not including, n.
int pick(int n) { return static_cast<int>(rt::Random::named("StringUtils").uniform() * n); }

double nowMs() { return rt::Runtime::wallClockMs(); }

std::string twoDigits(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

}  // namespace

std::string StringUtils::B64Encode(std::string_view text, bool compress, bool trimEquals) {
    // Works on a copy of the text, because B64EncodeBA may replace the contents of the buffer it
    // is given.
    rt::Bytes bytes(text.begin(), text.end());
    return B64EncodeBA(bytes, compress, trimEquals);
}

std::string StringUtils::B64EncodeBA(rt::Bytes& bytes, bool compress, bool trimEquals) {
    // Compression overwrites the caller's buffer, which holds the compressed bytes after the call.
    if (compress) bytes = rt::zlib::compress(bytes);
    return removeEquals(rt::base64::encode(bytes), trimEquals);
}

std::string StringUtils::B64Decode(std::string_view text) {
    if (text.empty()) return "";
    if (text == "e30=") return "{}";
    // Text already framed as a JSON object or array is taken as not encoded and passes through
    // unchanged.
    if ((text.front() == '{' && text.back() == '}') || (text.front() == '[' && text.back() == ']'))
        return std::string(text);
    std::string prepared = rt::base64::fromServerAlphabet(text);
    auto bytes = rt::base64::decode(prepared);
    // The fallback is the text after the alphabet conversion, which can differ from the argument.
    if (!bytes) return prepared;
    // Compression is optional: when inflating fails, the decoded bytes are used as they are.
    if (auto inflated = rt::zlib::inflate(*bytes)) bytes = std::move(inflated.bytes);
    std::string out(bytes->begin(), bytes->end());
    // Bytes that do not form valid UTF-8 are not handed out as text; the caller gets the prepared
    // Base64 instead.
    if (!rt::utf8::isValid(out)) return prepared;
    return out;
}

// Tests the characters and the padding, not the length. Both the "+/" and the "-_" alphabets pass,
// as do line breaks before the padding, up to two trailing "=" and the empty text.
bool StringUtils::isBase64(std::string_view text) {
    size_t end = text.size();
    size_t pad = 0;
    while (end > 0 && text[end - 1] == '=') {
        --end;
        ++pad;
    }
    if (pad > 2) return false;
    for (size_t i = 0; i < end; ++i) {
        char c = text[i];
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
                  c == '-' || c == '_' || c == '\r' || c == '\n';
        if (!ok) return false;
    }
    return true;
}

bool StringUtils::contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::vector<std::string> StringUtils::split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

std::vector<std::string> StringUtils::split(std::string_view text, std::string_view separator) {
    // An empty separator would match at the same position forever, so the text is returned whole.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        // Empty pieces are kept: "a,,b" split at a comma gives "a", "" and "b", and an empty text
        // gives one empty piece. This lets join with the same separator restore the text.
        out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return out;
}

std::string StringUtils::join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += separator;
        out += pieces[i];
    }
    return out;
}

std::string StringUtils::ltrim(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && isBlank(t[i])) ++i;
    return std::string(t.substr(i));
}

std::string StringUtils::rtrim(std::string_view t) {
    size_t n = t.size();
    while (n > 0 && isBlank(t[n - 1])) --n;
    return std::string(t.substr(0, n));
}

std::string StringUtils::trim(std::string_view t) { return ltrim(rtrim(t)); }

std::string StringUtils::ucfirst(std::string_view t) {
    std::string s(t);
    // Changes the first byte alone. The cast is needed because toupper is undefined for negative
    // values other than EOF.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string StringUtils::lcfirst(std::string_view t) {
    std::string s(t);
    if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

namespace {
// Takes a code point and returns its lower case, or the same value if there is none in these
// ranges. Basic Latin, Latin-1, the main Cyrillic letters and full-width Latin lie 0x20 apart;
// 0xD7 is the multiplication sign, not a letter, and is skipped.
uint32_t lowerOf(uint32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F) ||
        (c >= 0xFF21 && c <= 0xFF3A))
        return c + 0x20;
    // This Cyrillic block lies 0x50 from its lower case: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c == 0x178) return 0xFF;
    // Latin Extended-A pairs its letters: upper case on the even code points, then on the odd ones.
    if ((c >= 0x100 && c <= 0x137 && c % 2 == 0 && c != 0x130) || (c >= 0x14A && c <= 0x177 && c % 2 == 0) ||
        (c >= 0x139 && c <= 0x148 && c % 2 == 1) || (c >= 0x179 && c <= 0x17E && c % 2 == 1))
        return c + 1;
    return c;
}

// Mirrors lowerOf with the offsets reversed; a range changed in one has to be changed in the other
// to keep the pairs matching. Here 0xF7, the division sign, and 0x131, the dotless i, are left
// alone.
uint32_t upperOf(uint32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F) ||
        (c >= 0xFF41 && c <= 0xFF5A))
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c == 0xFF) return 0x178;
    if ((c >= 0x101 && c <= 0x137 && c % 2 == 1 && c != 0x131) || (c >= 0x14B && c <= 0x177 && c % 2 == 1) ||
        (c >= 0x13A && c <= 0x148 && c % 2 == 0) || (c >= 0x17A && c <= 0x17E && c % 2 == 0))
        return c - 1;
    return c;
}

// Maps every well-formed code point of up to three bytes; other bytes are copied.
std::string mapCase(std::string_view t, uint32_t (*map)(uint32_t)) {
    std::string out;
    out.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        // Checks the bound before reading, so a sequence cut off at the end of the text fails the
        // test instead of reading past it.
        auto cont = [&](size_t k) { return i + k < t.size() && (static_cast<unsigned char>(t[i + k]) & 0xC0) == 0x80; };
        uint32_t cp = 0;
        size_t n = 0;
        if (b < 0x80) {
            cp = b, n = 1;
        } else if (b >= 0xC2 && b <= 0xDF && cont(1)) {
            cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(t[i + 1]) & 0x3Fu), n = 2;
        } else if (b >= 0xE0 && b <= 0xEF && cont(1) && cont(2)) {
            cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(t[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(t[i + 2]) & 0x3Fu);
            n = 3;
            // Overlong forms and surrogates are not valid UTF-8; a length of 0 sends them to the
            // byte-copying branch.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) n = 0;
        }
        // Copies one byte and tries again at the next, so malformed input survives unchanged.
        // Four-byte characters take this way too, one byte at a time.
        if (n == 0) {
            out += t[i++];
            continue;
        }
        const uint32_t mapped = map(cp);
        if (mapped == cp)
            out.append(t.substr(i, n));
        else
            rt::utf8::append(out, mapped);
        i += n;
    }
    return out;
}
}  // namespace

std::string StringUtils::toLowerCase(std::string_view t) { return mapCase(t, &lowerOf); }

std::string StringUtils::toUpperCase(std::string_view t) { return mapCase(t, &upperOf); }

std::string StringUtils::ucwords(std::string_view t) {
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t sp = t.find(' ', start);
        // Consecutive spaces give empty words, which ucfirst accepts, so the spacing of the text
        // is preserved.
        out += ucfirst(t.substr(start, sp == std::string_view::npos ? std::string_view::npos : sp - start));
        if (sp == std::string_view::npos) break;
        out += ' ';
        start = sp + 1;
    }
    return out;
}

std::string StringUtils::replaceAll(std::string_view t, std::string_view find, std::string_view repl) {
    // An empty search text would be found again at the same place without end.
    if (find.empty()) return std::string(t);
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t at = t.find(find, start);
        if (at == std::string_view::npos) break;
        out.append(t.substr(start, at - start));
        out.append(repl);
        // The search resumes behind the match in the source, so inserted text is not searched
        // again: replacing "a" by "aa" ends normally.
        start = at + find.size();
    }
    out.append(t.substr(start));
    return out;
}

bool StringUtils::startsWith(std::string_view t, std::string_view v) { return t.starts_with(v); }
bool StringUtils::endsWith(std::string_view t, std::string_view v) { return t.ends_with(v); }

std::string StringUtils::unescapeEndLine(std::string_view t) { return replaceAll(t, "\\n", "\n"); }

std::string StringUtils::substitute(std::string_view text, const std::vector<rt::Value>& args) {
    // A single array argument supplies its elements as the arguments, so a caller may pass either
    // a list or one array.
    if (args.size() == 1 && args[0].isArray()) {
        std::vector<rt::Value> elements;
        for (size_t i = 0; i < args[0].size(); ++i) elements.push_back(args[0].at(i));
        return substitute(text, elements);
    }
    std::string out(text);
    // Placeholders are numbered from 0: "{0} of {1}" with 3 and 10 gives "3 of 10". A number
    // without an argument stays in the text.
    for (size_t i = 0; i < args.size(); ++i) out = replaceAll(out, "{" + std::to_string(i) + "}", args[i].toString());
    return out;
}

std::string StringUtils::getRandomString(size_t length) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string s;
    // The bound 52 is the number of letters and leaves out the array's terminating zero; it must
    // change along with the alphabet.
    for (size_t i = 0; i < length; ++i) s += letters[pick(52)];
    return s;
}

std::string StringUtils::getRandomNumberedString(size_t length) {
    std::string s;
    // Adding 0 to 8 to '1' gives the digits 1 to 9, so the result has no zeros.
    for (size_t i = 0; i < length; ++i) s += static_cast<char>('1' + pick(9));
    return s;
}

std::string StringUtils::formatInt(double n) {
    if (std::isnan(n)) return "0";
    // Rounds to the nearest whole number with halves going up: 2.5 gives 3 and -2.5 gives -2.
    double r = std::floor(n + 0.5);
    std::string digits = rt::numberToString(r);
    bool negative = !digits.empty() && digits[0] == '-';
    // The sign is taken off before grouping, otherwise it would count as a digit and -123 would
    // come out as "- 123".
    if (negative) digits.erase(0, 1);
    // Text with anything besides digits, such as an exponent or an infinity, is returned without
    // grouping.
    if (digits.find_first_not_of("0123456789") != std::string::npos) return (negative ? "-" : "") + digits;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes where the number of digits left is a multiple of three, so 1234567 becomes
        // "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return (negative ? "-" : "") + out;
}

std::string StringUtils::addLeadingZeros(long long n, int digits) {
    if (digits <= 0) return "";
    // Prepends the full count of zeros and keeps the last characters: 7 with three digits gives
    // "007", while 12345 gives "345".
    std::string s = std::string(static_cast<size_t>(digits), '0') + std::to_string(n);
    return s.substr(s.size() - static_cast<size_t>(digits));
}

std::string StringUtils::numeralToStringWithSuffixEng(long long n, bool onlySuffix) {
    long long a = n < 0 ? -n : n;
    const char* suffix = "th";
    // Numbers whose tens digit is 1 keep "th": 112 has 11 tens, whose last digit is 1, so it gives
    // "112th", whereas 22 gives "22nd".
    if ((a / 10) % 10 != 1) {
        switch (a % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
        }
    }
    return onlySuffix ? suffix : std::to_string(n) + suffix;
}

std::string StringUtils::separate(std::string_view text, std::string_view sep, int groupSize) {
    // A group size below 1 is raised to 1, which also prevents a division by zero in the remainder
    // below.
    size_t g = groupSize < 1 ? 1 : static_cast<size_t>(groupSize);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Groups are counted from the right, so a short group comes first: "1234567" with "," and
        // 3 gives "1,234,567".
        if (i > 0 && (text.size() - i) % g == 0) out.append(sep);
        out += text[i];
    }
    return trim(out);
}

std::string StringUtils::formatPrice(double n, bool withDecimals) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", n);
    std::string s = b;
    // Drops the decimals only when both are zero: 2 gives "2", but 2.5 stays "2.50".
    if (!withDecimals && s.ends_with(".00")) s.resize(s.size() - 3);
    return s;
}

// Returns the amount, still as text, and the currency. "1 234,50 €" gives "1234,50" and "€"; the
// currency may stand on either side. Without an amount character the original text comes back with
// an empty currency.
std::pair<std::string, std::string> StringUtils::parsePrice(std::string_view text) {
    // Blanks, and the no-break space that price texts often carry.
    std::string s = replaceAll(replaceAll(text, " ", ""), "\xC2\xA0", "");
    auto isAmount = [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == '.'; };
    size_t start = 0;
    while (start < s.size() && !isAmount(s[start])) ++start;
    if (start == s.size()) return {std::string(text), ""};
    size_t end = start;
    while (end < s.size() && isAmount(s[end])) ++end;
    std::string currency;
    for (char c : s)
        if (!isAmount(c) && !isBlank(c)) currency += c;
    return {s.substr(start, end - start), currency};
}

std::optional<std::string> StringUtils::getTimeString(double seconds, const std::string& pattern) {
    return TimeFormatter(pattern).format(std::trunc(seconds));
}

// A date value carries milliseconds, and a positive number is read as seconds since 1970. Other
// values, including 0 and null, stand for the current time.
std::string StringUtils::getDateTimeString(const rt::Value& date, std::string_view pattern, bool utc) {
    double ms;
    if (date.isDate())
        ms = date.dateMs();
    else if (date.isNumber() && date.asNumber() > 0)
        ms = date.asNumber() * 1000;
    else
        ms = nowMs();
    // Rounding down keeps times before 1970 in the right second; the cast alone would cut toward
    // zero, turning -500 ms into second 0 instead of -1.
    std::time_t t = static_cast<std::time_t>(std::floor(ms / 1000));
    std::tm tm{};
    if (utc)
        gmtime_r(&t, &tm);
    else
        localtime_r(&t, &tm);
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        // Moves past the token only on a match, so the chain below tries the tokens in turn at one
        // position. Case decides between "MM" for months and "mm" for minutes; characters that
        // start no token are copied, as the dots in "dd.MM.yyyy".
        auto take = [&](std::string_view token) {
            if (pattern.substr(i, token.size()) != token) return false;
            i += token.size();
            return true;
        };
        if (take("yyyy"))
            out += std::to_string(tm.tm_year + 1900);
        else if (take("MM"))
            out += twoDigits(tm.tm_mon + 1);
        else if (take("dd"))
            out += twoDigits(tm.tm_mday);
        else if (take("HH"))
            out += twoDigits(tm.tm_hour);
        else if (take("mm"))
            out += twoDigits(tm.tm_min);
        else if (take("ss"))
            out += twoDigits(tm.tm_sec);
        else
            out += pattern[i++];
    }
    return out;
}

void StringUtils::copyTextToClipboard(const std::string& text) { rt::textinput::Clipboard::setText(text); }
