#pragma once
// Text, number, base64 and date helpers. Texts are UTF-8; lengths and indexes
// count bytes. ucfirst and its kin touch ASCII letters only; toLowerCase and
// toUpperCase change the letters of the product's scripts.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/core/Value.h"

class StringUtils {
public:
    // Puts the text on the system clipboard (kept in the process without a display).
    static void copyTextToClipboard(const std::string& text);
    // Base64 of the UTF-8 bytes, zlib-compressed first with `compress`.
    static std::string B64Encode(std::string_view text, bool compress = false, bool trimEquals = false);
    // The same for bytes; with `compress` the caller's bytes are compressed in place.
    static std::string B64EncodeBA(rt::Bytes& bytes, bool compress = false, bool trimEquals = false);
    // Lenient decoding of server texts: JSON passes through, "-" and "_" stand
    // for "/" and "+", zlib data is inflated. Never fails: what does not
    // decode comes back as prepared.
    static std::string B64Decode(std::string_view text);
    static bool isBase64(std::string_view text);

    // Every piece between separators, empty ones included ("a,,b" gives three);
    // an empty separator leaves the text whole.
    static std::vector<std::string> split(std::string_view text, char separator);
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    // The pieces with the separator between each two ("" for none).
    static std::string join(const std::vector<std::string>& pieces, std::string_view separator);
    static bool contains(const std::vector<std::string>& list, std::string_view item);
    static std::string trim(std::string_view text);
    static std::string ltrim(std::string_view text);
    static std::string rtrim(std::string_view text);
    static std::string ucfirst(std::string_view text);
    static std::string lcfirst(std::string_view text);
    static std::string ucwords(std::string_view text);
    // Case of ASCII, Latin-1, Latin Extended-A, Cyrillic and full-width Latin
    // letters; everything else (ill-formed bytes too) passes unchanged.
    static std::string toLowerCase(std::string_view text);
    static std::string toUpperCase(std::string_view text);
    static std::string replaceAll(std::string_view text, std::string_view find, std::string_view replacement);
    static bool startsWith(std::string_view text, std::string_view value);
    static bool endsWith(std::string_view text, std::string_view value);
    // Every backslash followed by "n" becomes a line feed.
    static std::string unescapeEndLine(std::string_view text);
    // {0}, {1} ... replaced by the arguments as text; one array argument stands
    // for its elements.
    static std::string substitute(std::string_view text, const std::vector<rt::Value>& args);
    static std::string getRandomString(size_t length);
    static std::string getRandomNumberedString(size_t length);

    // Rounded, with a blank between groups of three digits; "0" for NaN.
    static std::string formatInt(double n);
    static std::string addLeadingZeros(long long n, int digits);
    static std::string numeralToStringWithSuffixEng(long long n, bool onlySuffix = false);
    static std::string separate(std::string_view text, std::string_view separator = " ", int groupSize = 3);
    static std::string formatPrice(double n, bool withDecimals = false);
    // Amount and currency.
    static std::pair<std::string, std::string> parsePrice(std::string_view text);

    // Nothing for a duration of 0 or less.
    static std::optional<std::string> getTimeString(double seconds, const std::string& pattern = "*HH*:*mm*:*ss*");
    // A date value or unix seconds; 0 and anything else that is neither a date
    // nor a positive number mean now. Pattern letters yyyy MM dd HH mm ss.
    static std::string getDateTimeString(const rt::Value& date = 0, std::string_view pattern = "yyyy-MM-dd HH:mm:ss",
                                         bool utc = false);
};
