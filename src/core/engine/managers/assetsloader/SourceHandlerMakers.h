#pragma once
// How the sources manager makes the handler of each kind of request. The
// handlers use the manager, so the manager does not name them: the handlers'
// makers (SourceHandlerRegistry) fill these once at start. Each
// maker takes the request's address and alternate address first. They are
// program wiring rather than state: the one reset leaves them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/scene/Sprite.h"
#include "rt/vector/Container.h"

class SoundData;
class SourceHandler;

struct SourceHandlerMakers {
    using Made = std::shared_ptr<SourceHandler>;
    using Named = std::function<Made(const std::string& uri, const std::string& uriAlt, const std::string& name)>;

    std::function<Made(const std::string& uri, const std::string& uriAlt, const std::string& code, bool centered,
                       bool fill, bool raw)>
        imageByCode;
    std::function<Made(const std::string& uri, const std::string& uriAlt,
                       const std::shared_ptr<rt::vector::Container>& container, bool centered, bool fill, bool raw)>
        imageInVector;
    std::function<Made(const std::string& uri, const std::string& uriAlt, const rt::SpritePtr& container, bool centered,
                       bool fill, bool raw)>
        imageOnGpu;
    Named atf, zip, xml, fnt;
    std::function<Made(const std::string& uri, const std::string& uriAlt, const std::shared_ptr<SoundData>& record,
                       const std::string& collection, const std::string& instance)>
        sound;
    std::function<Made(const std::string& uri, const std::string& uriAlt, const std::string& pack, int version)> pack;
    std::function<Made(const std::string& uri, const std::string& uriAlt, const std::string& movie,
                       const std::vector<std::string>& classes)>
        movie;
    std::function<Made(const std::string& uri, const std::string& uriAlt, const std::string& movie,
                       const std::string& font)>
        movieFont;

    static SourceHandlerMakers& get() {
        static SourceHandlerMakers makers;
        return makers;
    }
};
