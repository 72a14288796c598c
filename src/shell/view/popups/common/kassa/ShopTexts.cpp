/*
 * Turns numbers into label text, looks up the credit packs of an offer group and makes localized
 * library tiles; the functions share no state of their own.
 */
#include "view/popups/common/kassa/ShopTexts.h"

#include <cmath>

#include "Framework.h"
#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/utils/StringUtils.h"
#include "framework/LibraryClasses.h"
#include "rt/core/Value.h"

namespace shoptexts {

std::string shortest(double v) { return std::isfinite(v) ? rt::numberToString(v) : "0"; }

std::string blanks(double v) { return Locale::formatAmount(v); }

ProductList offerList(const std::string& group) {
    return DepositsList::getListByGroupAndType(group + DepositsList::offerSuffix(), "credits");
}

rt::vector::DisplayObjectPtr localized(const std::string& symbol) {
    LibraryClassPtr cls = Framework::libraryClasses().getClassByName(symbol);
    // Covers an unknown symbol as well as a class without a factory, so a caller has to check the
    // tile for null.
    if (!cls || !cls->create) return nullptr;
    auto o = std::static_pointer_cast<rt::vector::DisplayObject>(cls->create());
    if (o) Locale::localizeContainer(o, symbol);
    return o;
}

}  // namespace shoptexts
