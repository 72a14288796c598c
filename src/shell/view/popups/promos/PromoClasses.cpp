/*
 * Keeps two tables of makers by class name and turns promo codes into the names they are looked up
 * by. Joins made through the Join struct stay for good, while those made through the static join
 * last until reset.
 */
#include "view/popups/promos/PromoClasses.h"

#include <cctype>
#include <map>

#include "rt/core/StaticState.h"

namespace {
using Makers = std::map<std::string, PromoClasses::Maker>;

// Built on first use, because other files join during static initialisation, whose order between
// files is not fixed.
Makers& joined() {
    static Makers m;
    return m;
}

Makers& standIns() {
    static Makers m;
    return m;
}

const rt::StaticState::Join joinReset{"PromoClasses", &PromoClasses::reset};
}  // namespace

PromoClasses::Join::Join(const char* className, Maker make) { joined()[className] = std::move(make); }

void PromoClasses::join(const std::string& className, Maker make) { standIns()[className] = std::move(make); }

void PromoClasses::reset() { standIns().clear(); }

std::string PromoClasses::classNameOf(const std::string& code) {
    std::string out;
    bool wordStart = true;
    for (char c : code) {
        if (c == '_' || c == ' ') {
            wordStart = true;
            continue;
        }
        out += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return out + "Promo";
}

const PromoClasses::Maker* PromoClasses::find(const std::string& className) {
    for (Makers* makers : {&standIns(), &joined()}) {
        auto it = makers->find(className);
        if (it != makers->end()) return &it->second;
    }
    return nullptr;
}
