/*
 * Makes library symbols and finds their parts for screens that run early in the boot. Lookups give
 * null for a missing parent or part, which the frame and lookup helpers accept in turn, so calls
 * can be chained unchecked; create answers with an empty clip instead.
 */
#include "view/gui/mobile/MobileArt.h"

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/display/scene/Scene.h"
#include "framework/ApplicationDimensions.h"
#include "framework/GUIUtil.h"
#include "model/common/Settings.h"
#include "rt/library/ClassRegistry.h"
#include "rt/vector/Stage.h"

rt::vector::DisplayObjectPtr MobileArt::create(const std::string& className) {
    if (auto cls = rt::library::ClassRegistry::get(className)) {
        if (auto made = cls->create(); made.object) return made.object;
    }
    Debug::error("MobileArt::create - no art \"" + className + "\"; an empty clip stands in");
    return rt::vector::make<rt::vector::MovieClip>();
}

rt::vector::DisplayObjectPtr MobileArt::child(const rt::vector::DisplayObjectPtr& parent, const std::string& path) {
    auto container = std::dynamic_pointer_cast<rt::vector::Container>(parent);
    return container ? GUIUtil::getChildByPath(path, container) : nullptr;
}

rt::vector::MovieClipPtr MobileArt::clip(const rt::vector::DisplayObjectPtr& parent, const std::string& path) {
    // Null also when the child exists but is no MovieClip.
    return std::dynamic_pointer_cast<rt::vector::MovieClip>(child(parent, path));
}

void MobileArt::stopAtLabelOrFirst(const rt::vector::MovieClipPtr& clip, const std::string& label) {
    if (!clip) return;
    // Frames count from 1, so 0 stands for no label; a label found on frame 3 stops there, and any
    // result below 1 ends on frame 1.
    int frame = label.empty() ? 0 : clip->frameOfLabel(label);
    clip->gotoAndStop(frame > 0 ? frame : 1);
}

std::string MobileArt::language() {
    std::string lang = Settings::LANGUAGE();
    return lang.empty() ? "en" : lang;
}

double MobileArt::fullWidth() {
    double w = Framework::dimensions().fullScreenWidth();
    if (w > 0) return w;
    // Without a stage either, the size is 0, which callers that divide by it must handle.
    return Scene::stage() ? Scene::stage()->stageWidth() : 0;
}

double MobileArt::fullHeight() {
    double h = Framework::dimensions().fullScreenHeight();
    if (h > 0) return h;
    return Scene::stage() ? Scene::stage()->stageHeight() : 0;
}

rt::vector::Stage* MobileArt::stage() { return Scene::stage().get(); }
