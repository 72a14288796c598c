/*
 * Reads a reward from the promotion record's custom settings: getItemsCode finds which setting is
 * present, and getItemsCount parses its text.
 */
#include "view/popups/promos/VideoSpotsPromo.h"

#include <cctype>
#include <climits>

#include "model/promos/PromoData.h"
#include "view/popups/promos/PromoClasses.h"

// Each promotion class of this file joins the scheduler's classes (PromoClasses).
namespace {
const PromoClasses::Join joinVideoSpotsPromo{"VideoSpotsPromo", &promoInstanceOf<VideoSpotsPromo>};
}  // namespace

namespace {
constexpr const char* ITEM_CODES[] = {"credits", "boosters", "coins"};
}  // namespace

std::string VideoSpotsPromo::getItemsCode() const {
    if (!_promoData) return "";
    // The array order decides: a record with both "coins" and "credits" gives "credits".
    for (const char* code : ITEM_CODES)
        if (_promoData->hasCustomSetting(code)) return code;
    return "";
}

int VideoSpotsPromo::getItemsCount() const {
    const std::string code = getItemsCode();
    if (code.empty()) return 0;
    // _promoData needs no test here, since a non-empty code can only come from an existing record.
    const std::string text = _promoData->getCustomSetting(code).toString();
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long n = 0;
    // Capping at INT_MAX after each digit keeps long input from overflowing. " -12abc" gives -12.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        n = std::min<long long>(n * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<int>(negative ? -n : n);
}
