#pragma once
// A library of the demo content registered as the game's sources manager does:
// every symbol in the class registry and among the framework's library
// classes, so dialogs find their artwork by name.

#include <memory>
#include <string>

#include "Framework.h"
#include "framework/LibraryClasses.h"
#include "rt/library/ArtworkLibrary.h"
#include "support/SourceTree.h"

namespace testsupport {

// Loads artwork/<name>.art of the demo content; registers nothing when it does
// not load (the caller asserts `ok()` and reports `error()`).
inline std::shared_ptr<rt::library::ArtworkLibrary> registerDemoLibrary(const std::string& name) {
    auto lib = rt::library::ArtworkLibrary::loadFile(contentDir() + "/artwork/" + name + ".art", name);
    if (!lib->ok()) return lib;
    for (const auto& symbol : lib->symbolNames()) {
        auto cls = lib->getDefinition(symbol);
        rt::library::ClassRegistry::add(symbol, cls);
        Framework::libraryClasses().push(
            LibraryClass::define(symbol, [cls]() -> std::shared_ptr<void> { return cls->create().object; }));
    }
    return lib;
}

}  // namespace testsupport
