/*
 * Builds the handler for each kind of source and hands it back as a Made. The makers keep no state
 * and do not start anything: a handler begins its work when load() is called on it. They use
 * make_shared because SourceHandler calls shared_from_this() while it loads and reports, which
 * needs a shared owner.
 */
#include "engine/managers/assetsloader/handlers/SourceHandlerRegistry.h"

#include "engine/managers/assetsloader/handlers/AtfSourceHandler.h"
#include "engine/managers/assetsloader/handlers/FNTSourceHandler.h"
#include "engine/managers/assetsloader/handlers/FontMovieSourceHandler.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandler.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerDispatcher.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerGpu.h"
#include "engine/managers/assetsloader/handlers/MovieSourceHandler.h"
#include "engine/managers/assetsloader/handlers/PackSourceHandler.h"
#include "engine/managers/assetsloader/handlers/SoundSourceHandler.h"
#include "engine/managers/assetsloader/handlers/XMLSourceHandler.h"
#include "engine/managers/assetsloader/handlers/ZipSourceHandler.h"

using Made = SourceHandlerRegistry::Made;

// The only image maker that gets a code in place of a container; the dispatcher receives it
// unchanged. The three flags are all bool, so a swapped pair would still compile.
Made SourceHandlerRegistry::imageByCode(const std::string& uri, const std::string& alt, const std::string& code,
                                        bool centered, bool fill, bool raw) {
    return std::make_shared<ImageSourceHandlerDispatcher>(uri, alt, code, centered, fill, raw);
}

// For a container of the vector display list; imageOnGpu() is its counterpart for a sprite.
Made SourceHandlerRegistry::imageInVector(const std::string& uri, const std::string& alt,
                                          const std::shared_ptr<rt::vector::Container>& container, bool centered,
                                          bool fill, bool raw) {
    return std::make_shared<ImageSourceHandler>(uri, alt, container, centered, fill, raw);
}

Made SourceHandlerRegistry::imageOnGpu(const std::string& uri, const std::string& alt, const rt::SpritePtr& container,
                                       bool centered, bool fill, bool raw) {
    return std::make_shared<ImageSourceHandlerGpu>(uri, alt, container, centered, fill, raw);
}

Made SourceHandlerRegistry::atf(const std::string& uri, const std::string& alt, const std::string& name) {
    return std::make_shared<AtfSourceHandler>(uri, alt, name);
}

// The handler keeps the archive's bytes in the device cache unchanged.
Made SourceHandlerRegistry::zip(const std::string& uri, const std::string& alt, const std::string& name) {
    return std::make_shared<ZipSourceHandler>(uri, alt, name);
}

// Takes the same arguments as fnt(), but the handler class differs, and with it what happens once
// the text is loaded.
Made SourceHandlerRegistry::xml(const std::string& uri, const std::string& alt, const std::string& name) {
    return std::make_shared<XMLSourceHandler>(uri, alt, name);
}

Made SourceHandlerRegistry::fnt(const std::string& uri, const std::string& alt, const std::string& name) {
    return std::make_shared<FNTSourceHandler>(uri, alt, name);
}

Made SourceHandlerRegistry::sound(const std::string& uri, const std::string& alt,
                                  const std::shared_ptr<SoundData>& record, const std::string& collection,
                                  const std::string& instance) {
    // The constructor takes the channel before the collection, so the name is passed twice: "ui"
    // gives channel "ui" and collection "ui". All of these are strings, so the compiler would not
    // notice a changed order.
    return std::make_shared<SoundSourceHandler>(uri, alt, record, collection, collection, instance);
}

// The pack's name and version go to the handler as given; neither is checked here.
Made SourceHandlerRegistry::pack(const std::string& uri, const std::string& alt, const std::string& pack, int version) {
    return std::make_shared<PackSourceHandler>(uri, alt, pack, version);
}

Made SourceHandlerRegistry::movie(const std::string& uri, const std::string& alt, const std::string& movie,
                                  const std::vector<std::string>& classes) {
    return std::make_shared<MovieSourceHandler>(uri, alt, movie, classes);
}

// The movie comes before the font, both as strings, so callers have to keep that order.
Made SourceHandlerRegistry::movieFont(const std::string& uri, const std::string& alt, const std::string& movie,
                                      const std::string& font) {
    return std::make_shared<FontMovieSourceHandler>(uri, alt, movie, font);
}
