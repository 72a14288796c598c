/*
 * Opens a loaded artwork file as a library, passes it to useLibrary(), stores its bytes in the
 * device cache and then reports success. useLibrary() is the step a subclass can replace; here it
 * registers the requested classes, so they can be found by the time sourceReady() runs.
 */
#include "engine/managers/assetsloader/handlers/MovieSourceHandler.h"

#include "engine/managers/assetsloader/MovieAsset.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "rt/library/ClassRegistry.h"

AssetPtr MovieSourceHandler::createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                                         std::shared_ptr<rt::Bytes> bytes) const {
    return std::make_shared<MovieAsset>(id, url, urlAlt, "", std::move(bytes));
}

long long MovieSourceHandler::measuredLength(const AssetPtr& loaded) const {
    return loaded->bytes() ? static_cast<long long>(loaded->bytes()->size()) : -1;
}

void MovieSourceHandler::processSource(const AssetPtr& loaded) {
    if (switchedOnLength(loaded)) return;
    auto movie = std::dynamic_pointer_cast<MovieAsset>(loaded);
    if (!movie || !movie->library()) {
        sourceFailed();
        return;
    }
    useLibrary(movie->library());
    // Reached only when the library opened, so a file that yields none is not cached here. An
    // asset without bytes still succeeds, with nothing to store.
    if (movie->bytes()) keepInCache(*movie->bytes());
    sourceReady();
}

void MovieSourceHandler::useLibrary(const rt::library::ArtworkLibraryPtr& library) {
    // With an empty class list nothing is registered and the load still succeeds.
    for (const auto& name : classes) {
        auto cls = library->getDefinition(name);
        if (!cls) continue;
        // Findable by name on the display list, and in the framework's class library.
        rt::library::ClassRegistry::add(name, cls);
        if (SourcesManager::registerLibraryClass) SourcesManager::registerLibraryClass(name, cls);
    }
}
