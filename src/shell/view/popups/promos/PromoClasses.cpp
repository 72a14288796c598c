#include "view/popups/promos/PromoClasses.h"

#include <cctype>
#include <map>

namespace {
std::map<std::string, PromoClasses::Maker>& makers() {
    static std::map<std::string, PromoClasses::Maker> m;
    return m;
}
}  // namespace

PromoClasses::Join::Join(const char* className, Maker make) { join(className, std::move(make)); }

void PromoClasses::join(const std::string& className, Maker make) { makers()[className] = std::move(make); }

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
    auto it = makers().find(className);
    return it == makers().end() ? nullptr : &it->second;
}
