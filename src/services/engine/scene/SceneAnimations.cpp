/*
 * Queues dialogs with their codes, the snapshot still null, and turns the end of a batch into one
 * bus event; animate is an empty hook for subclasses.
 */
#include "engine/scene/SceneAnimations.h"

#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"

void SceneAnimations::addAnimation(const UIContainer::Ptr& dialog, int code) {
    records_.push_back({dialog, nullptr, code});
}

void SceneAnimations::animate(const UIContainer::Ptr&, const rt::vector::BitmapPtr&, int) {}

void SceneAnimations::onAllAnimationsCompleted() {
    EventDispatcherFW::dispatchEventWith(FwEventType::SCENE_ANIMATIONS_COMPLETED);
}
