/*
 * Keeps two maps, alias to class and class to alias, filled together by registerClassAlias. A
 * lookup that finds nothing returns the name it was given, so unregistered classes travel under
 * their own names.
 */
#include "rt/codec/ClassAliases.h"

#include "rt/core/StaticState.h"

namespace rt::amf3 {

ClassAliases& ClassAliases::global() {
    static ClassAliases g;
    return g;
}

void ClassAliases::registerClassAlias(const std::string& alias, const std::string& className) {
    byAlias_[alias] = className;
    byClass_[className] = alias;
}

std::string ClassAliases::classNameFor(const std::string& alias) const {
    auto it = byAlias_.find(alias);
    return it == byAlias_.end() ? alias : it->second;
}

std::string ClassAliases::aliasFor(const std::string& className) const {
    auto it = byClass_.find(className);
    return it == byClass_.end() ? className : it->second;
}

void ClassAliases::reset() {
    byAlias_.clear();
    byClass_.clear();
}

// Hands StaticState a reset that empties the global registry.
static const StaticState::Join joinReset{"rt::amf3::ClassAliases", [] { ClassAliases::global().reset(); }};

}  // namespace rt::amf3
