/*
 * Maps qualified names to makers; a later join under a name replaces the earlier one.
 */
#include "engine/display/DialogClasses.h"

#include <map>

namespace {
std::map<std::string, DialogClasses::Maker>& makers() {
    // Built on first use, so joins during static initialisation find it ready.
    static std::map<std::string, DialogClasses::Maker> m;
    return m;
}
}  // namespace

DialogClasses::Join::Join(const char* qualifiedName, Maker instance) { makers()[qualifiedName] = std::move(instance); }

const DialogClasses::Maker* DialogClasses::find(const std::string& qualifiedName) {
    auto it = makers().find(qualifiedName);
    return it == makers().end() ? nullptr : &it->second;
}
