/*
 * Declares one static maker for each kind of source, all returning the same Made type, so the
 * caller need not know the concrete handler classes. There is no object to create and no shared
 * state.
 */
#pragma once
// Every kind of source handler, made for the sources manager: the makers the
// program puts in SourceHandlerMakers at start, as the tests' main does.

#include <memory>
#include <string>
#include <vector>

#include "engine/managers/assetsloader/SourceHandlerMakers.h"

// Since these functions are put in SourceHandlerMakers, a changed parameter list has to be matched
// there and in the callers.
class SourceHandlerRegistry {
public:
    using Made = SourceHandlerMakers::Made;

    // The flags keep the order centered, fill, raw in all three image makers.
    static Made imageByCode(const std::string& uri, const std::string& alt, const std::string& code, bool centered,
                            bool fill, bool raw);
    static Made imageInVector(const std::string& uri, const std::string& alt,
                              const std::shared_ptr<rt::vector::Container>& container, bool centered, bool fill,
                              bool raw);
    // Differs from imageInVector() in the container's type, which decides the handler that is
    // made.
    static Made imageOnGpu(const std::string& uri, const std::string& alt, const rt::SpritePtr& container,
                           bool centered, bool fill, bool raw);
    static Made atf(const std::string& uri, const std::string& alt, const std::string& name);
    static Made zip(const std::string& uri, const std::string& alt, const std::string& name);
    static Made xml(const std::string& uri, const std::string& alt, const std::string& name);
    static Made fnt(const std::string& uri, const std::string& alt, const std::string& name);
    // The collection is also the sound's channel.
    static Made sound(const std::string& uri, const std::string& alt, const std::shared_ptr<SoundData>& record,
                      const std::string& collection, const std::string& instance);
    // The only maker with a number: the version travels beside the address and is not added to it
    // here.
    static Made pack(const std::string& uri, const std::string& alt, const std::string& pack, int version);
    static Made movie(const std::string& uri, const std::string& alt, const std::string& movie,
                      const std::vector<std::string>& classes);
    static Made movieFont(const std::string& uri, const std::string& alt, const std::string& movie,
                          const std::string& font);
};
