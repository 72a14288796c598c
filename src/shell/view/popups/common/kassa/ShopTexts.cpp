#include "view/popups/common/kassa/ShopTexts.h"

#include <cmath>

#include "engine/billing/DepositsList.h"
#include "engine/classes/Locale.h"
#include "engine/utils/StringUtils.h"
#include "rt/core/Value.h"

namespace shoptexts {

std::string shortest(double v) { return std::isfinite(v) ? rt::numberToString(v) : "0"; }

std::string blanks(double v) { return Locale::formatAmount(v); }

ProductList offerList(const std::string& group) {
    return DepositsList::getListByGroupAndType(group + DepositsList::offerSuffix(), "credits");
}

}  // namespace shoptexts
