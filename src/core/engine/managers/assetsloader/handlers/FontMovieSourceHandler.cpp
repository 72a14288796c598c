/*
 * Replaces the base's class registration: the library goes to the font hook only if it holds a
 * font under fontName and the hook is installed.
 */
#include "engine/managers/assetsloader/handlers/FontMovieSourceHandler.h"

#include "engine/managers/assetsloader/SourcesManager.h"

void FontMovieSourceHandler::useLibrary(const rt::library::ArtworkLibraryPtr& library) {
    if (library->font(fontName) && SourcesManager::registerApplicationFont)
        SourcesManager::registerApplicationFont(library, fontName);
}
