/*
 * Holds makers, class records and registries in three steps. A Join stores a maker by name, define
 * creates the one shared record for a name, and LibraryClasses::push registers records so that
 * getClassByName can find them. A bare name can be pushed only after its class has been defined.
 */
#include "framework/LibraryClasses.h"

#include <stdexcept>

#include "rt/core/StaticState.h"

namespace {
// A static inside a function is built on first use, so static initialisers in other source files
// can reach it in any order. The records are held non-const here so that define can add a maker
// later, while callers get const pointers.
std::map<std::string, std::shared_ptr<LibraryClass>>& defined() {
    static std::map<std::string, std::shared_ptr<LibraryClass>> all;
    return all;
}

// Not reset: the joins are made once, at static initialisation.
std::map<std::string, std::function<std::shared_ptr<void>()>>& joins() {
    static std::map<std::string, std::function<std::shared_ptr<void>()>> all;
    return all;
}
}  // namespace

LibraryClass::Join::Join(const char* qualifiedName, std::function<std::shared_ptr<void>()> create) {
    // A second join under the same name replaces the first maker.
    joins()[qualifiedName] = std::move(create);
}

std::function<std::shared_ptr<void>()> LibraryClass::joined(const std::string& qualifiedName) {
    auto it = joins().find(qualifiedName);
    return it == joins().end() ? nullptr : it->second;
}

LibraryClassPtr LibraryClass::define(const std::string& qualifiedName, std::function<std::shared_ptr<void>()> create) {
    auto& all = defined();
    auto it = all.find(qualifiedName);
    if (it != all.end()) {
        // A class named before its module defined it (a registration by name
        // at start-up) gets its maker now; every holder sees it.
        if (!it->second->create && create) it->second->create = std::move(create);
        return it->second;
    }
    auto cls = std::make_shared<LibraryClass>(LibraryClass{qualifiedName, std::move(create)});
    all.emplace(qualifiedName, cls);
    return cls;
}

LibraryClassPtr LibraryClass::find(const std::string& qualifiedName) {
    auto& all = defined();
    auto it = all.find(qualifiedName);
    return it == all.end() ? nullptr : it->second;
}

// Records still held elsewhere live on, but a later define of the same name makes a new record.
void LibraryClass::reset() { defined().clear(); }

static const rt::StaticState::Join joinReset{"LibraryClass", &LibraryClass::reset};

// Lists are walked recursively. If a name in a list is unknown, the items before it stay
// registered. A null class pointer is skipped.
void LibraryClasses::push(const Item& item) {
    if (auto* cls = std::get_if<LibraryClassPtr>(&item)) {
        if (*cls) classes_[(*cls)->qualifiedName] = *cls;
    } else if (auto* name = std::get_if<std::string>(&item)) {
        auto cls = LibraryClass::find(*name);
        if (!cls) throw std::invalid_argument("LibraryClasses::push - no class named " + *name);
        classes_[*name] = cls;
    } else {
        for (const auto& i : std::get<Items>(item)) push(i);
    }
}

// Names are erased without looking up a definition, so dropping an unknown one does nothing rather
// than throw.
void LibraryClasses::drop(const Item& item) {
    if (auto* cls = std::get_if<LibraryClassPtr>(&item)) {
        if (*cls) classes_.erase((*cls)->qualifiedName);
    } else if (auto* name = std::get_if<std::string>(&item)) {
        classes_.erase(*name);
    } else {
        for (const auto& i : std::get<Items>(item)) drop(i);
    }
}

// Answers from the pushed classes alone; one that is merely defined gives null.
LibraryClassPtr LibraryClasses::getClassByName(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

LibraryClasses& LibraryClasses::program() {
    static LibraryClasses classes;
    return classes;
}
