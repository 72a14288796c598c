#include "engine/managers/assetsloader/handlers/SourceHandlerRegistry.h"

#include "engine/managers/assetsloader/SourceHandlerMakers.h"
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

namespace {

template <class Handler>
SourceHandlerMakers::Named named() {
    return [](const std::string& uri, const std::string& alt, const std::string& name) -> SourceHandlerMakers::Made {
        return std::make_shared<Handler>(uri, alt, name);
    };
}

}  // namespace

void SourceHandlerRegistry::install() {
    using Made = SourceHandlerMakers::Made;
    auto& m = SourceHandlerMakers::get();
    m.imageByCode = [](const std::string& uri, const std::string& alt, const std::string& code, bool centered,
                       bool fill, bool raw) -> Made {
        return std::make_shared<ImageSourceHandlerDispatcher>(uri, alt, code, centered, fill, raw);
    };
    m.imageInVector = [](const std::string& uri, const std::string& alt,
                         const std::shared_ptr<rt::vector::Container>& container, bool centered, bool fill,
                         bool raw) -> Made {
        return std::make_shared<ImageSourceHandler>(uri, alt, container, centered, fill, raw);
    };
    m.imageOnGpu = [](const std::string& uri, const std::string& alt, const rt::SpritePtr& container, bool centered,
                      bool fill, bool raw) -> Made {
        return std::make_shared<ImageSourceHandlerGpu>(uri, alt, container, centered, fill, raw);
    };
    m.atf = named<AtfSourceHandler>();
    m.zip = named<ZipSourceHandler>();
    m.xml = named<XMLSourceHandler>();
    m.fnt = named<FNTSourceHandler>();
    // The collection is also the sound's channel.
    m.sound = [](const std::string& uri, const std::string& alt, const std::shared_ptr<SoundData>& record,
                 const std::string& collection, const std::string& instance) -> Made {
        return std::make_shared<SoundSourceHandler>(uri, alt, record, collection, collection, instance);
    };
    m.pack = [](const std::string& uri, const std::string& alt, const std::string& pack, int version) -> Made {
        return std::make_shared<PackSourceHandler>(uri, alt, pack, version);
    };
    m.movie = [](const std::string& uri, const std::string& alt, const std::string& movie,
                 const std::vector<std::string>& classes) -> Made {
        return std::make_shared<MovieSourceHandler>(uri, alt, movie, classes);
    };
    m.movieFont = [](const std::string& uri, const std::string& alt, const std::string& movie,
                     const std::string& font) -> Made {
        return std::make_shared<FontMovieSourceHandler>(uri, alt, movie, font);
    };
}
