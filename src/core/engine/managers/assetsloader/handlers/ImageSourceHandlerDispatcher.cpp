/*
 * Announces a loaded picture on the event bus instead of placing it. The bitmap is filed in a map
 * shared by all instances under md5Source, and the event carries that key for a listener to pass
 * to bitmapOf(). The map does not keep bitmaps alive, so bitmapOf() gives null for an expired one
 * as for an unknown key.
 */
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerDispatcher.h"

#include <map>

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "rt/core/StaticState.h"

namespace {
// The bitmaps announced so far, by source identifier, held weakly (the asset owns them).
std::map<std::string, std::weak_ptr<rt::vector::BitmapData>>& announced() {
    static std::map<std::string, std::weak_ptr<rt::vector::BitmapData>> m;
    return m;
}
const rt::StaticState::Join joinReset{"ImageSourceHandlerDispatcher", [] { announced().clear(); }};
}  // namespace

void ImageSourceHandlerDispatcher::addImageToContainer(const rt::vector::BitmapDataPtr& bitmap) {
    auto& m = announced();
    std::erase_if(m, [](const auto& p) { return p.second.expired(); });
    // Filed before the dispatch, so a listener can already look the bitmap up while handling the
    // event.
    m[md5Source] = bitmap;
    EventDispatcherFW::dispatchEventWith(FwEventType::SOURCE_LOADED,
                                         rt::Value::object({{"code", code_}, {"content", md5Source}}));
}

rt::vector::BitmapDataPtr ImageSourceHandlerDispatcher::bitmapOf(const rt::Value& content) {
    auto it = announced().find(content.toString());
    return it == announced().end() ? nullptr : it->second.lock();
}
