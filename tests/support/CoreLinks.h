#pragma once
// The core's seams as the program's wiring fills them, for the tests of the
// layers that do not link the shell: the sources manager's kinds of handler.

#include "engine/managers/assetsloader/SourceHandlerMakers.h"
#include "engine/managers/assetsloader/handlers/SourceHandlerRegistry.h"

namespace testsupport {

inline void sourceHandlers() {
    SourceHandlerMakers& m = SourceHandlerMakers::get();
    m.imageByCode = &SourceHandlerRegistry::imageByCode;
    m.imageInVector = &SourceHandlerRegistry::imageInVector;
    m.imageOnGpu = &SourceHandlerRegistry::imageOnGpu;
    m.atf = &SourceHandlerRegistry::atf;
    m.zip = &SourceHandlerRegistry::zip;
    m.xml = &SourceHandlerRegistry::xml;
    m.fnt = &SourceHandlerRegistry::fnt;
    m.sound = &SourceHandlerRegistry::sound;
    m.pack = &SourceHandlerRegistry::pack;
    m.movie = &SourceHandlerRegistry::movie;
    m.movieFont = &SourceHandlerRegistry::movieFont;
}

}  // namespace testsupport
