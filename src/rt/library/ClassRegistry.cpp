/*
 * Keeps two process-wide tables by name: the classes that get looks up, and the makers that
 * ArtworkLibrary asks for through binding when it builds a symbol. registerLibrary adds all
 * symbols of a library to the first table, where a later entry replaces an earlier one of the same
 * name. reset empties both tables and is handed to StaticState.
 */
#include "rt/library/ClassRegistry.h"

#include <map>

#include "rt/core/StaticState.h"
#include "rt/library/ArtworkLibrary.h"

namespace rt::library {

namespace {
// Built on first use, so static initialisers in other files can register before this file's own
// have run.
std::map<std::string, ClassRef>& classes() {
    static std::map<std::string, ClassRef> m;
    return m;
}
std::map<std::string, ClassRegistry::Maker>& bindings() {
    static std::map<std::string, ClassRegistry::Maker> m;
    return m;
}
}  // namespace

// A null class erases the name, so no null entry is stored.
void ClassRegistry::add(const std::string& name, ClassRef cls) {
    if (cls)
        classes()[name] = std::move(cls);
    else
        classes().erase(name);
}

ClassRef ClassRegistry::add(const std::string& name, Maker maker) {
    auto cls = std::make_shared<SymbolClass>(name, [maker, name] {
        Instance i;
        if (maker) i.object = maker();
        if (i.object) i.object->setClassName(name);
        return i;
    });
    add(name, cls);
    return cls;
}

ClassRef ClassRegistry::get(const std::string& name) {
    auto it = classes().find(name);
    return it == classes().end() ? nullptr : it->second;
}

void ClassRegistry::remove(const std::string& name) { classes().erase(name); }

std::vector<std::string> ClassRegistry::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : classes()) out.push_back(k);
    return out;
}

// The makers in these classes hold the library weakly; someone else must keep it alive for them to
// give objects.
void ClassRegistry::registerLibrary(const std::shared_ptr<ArtworkLibrary>& library) {
    if (!library) return;
    for (const auto& n : library->symbolNames()) add(n, library->getDefinition(n));
}

void ClassRegistry::bind(const std::string& symbolName, Maker maker) { bindings()[symbolName] = std::move(maker); }
void ClassRegistry::unbind(const std::string& symbolName) { bindings().erase(symbolName); }

ClassRegistry::Maker ClassRegistry::binding(const std::string& symbolName) {
    auto it = bindings().find(symbolName);
    return it == bindings().end() ? nullptr : it->second;
}

void ClassRegistry::reset() {
    classes().clear();
    bindings().clear();
}

static const StaticState::Join joinReset{"rt::ClassRegistry", &ClassRegistry::reset};

}  // namespace rt::library
