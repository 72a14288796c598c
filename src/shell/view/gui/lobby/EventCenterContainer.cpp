/*
 * Keeps the event-center layer in place on the stage: the position is worked out in design units,
 * scaled by the scene's factor, and computed again on construction, on show and on resize. A join
 * registered at start-up ties the reset of the static position to the runtime's static state.
 */
#include "view/gui/lobby/EventCenterContainer.h"

#include "Framework.h"
#include "engine/display/scene/Scene.h"
#include "framework/ApplicationDimensions.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"EventCenterContainer", &EventCenterContainer::reset};
}  // namespace

EventCenterContainer::EventCenterContainer(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    enableCommonSounds = false;
    onResize();
}

void EventCenterContainer::show(bool fromPopupManager) {
    EmptyUIContainerDisplayList::show(fromPopupManager);
    onResize();
}

void EventCenterContainer::hide(bool fromPopupManager) {
    EmptyUIContainerDisplayList::hide(fromPopupManager);
    dispose();
}

void EventCenterContainer::onResize() {
    if (!dialogList) return;
    double s = Scene::scaleFactor();
    // A factor of zero, below zero or NaN leaves the old position and keeps the division below
    // defined.
    if (!(s > 0)) return;
    double x = POS_X * s;
    double y = POS_Y * s;
    double w = Framework::dimensions().stageWidth() / s;
    // Half of the surplus width is added: with a band of 1000 units, w 1200 and s 2, x grows by
    // 100 * 2 = 200. A surplus of up to one unit is ignored.
    if (w > Scene::WIDTH_169 + 1) x += (w - Scene::WIDTH_169) / 2 * s;
    // The element adds the scene's centring offsets; the layer is measured from the stage's corner.
    dialogList->setX(x - Scene::offsetX());
    dialogList->setY(y - Scene::offsetY());
}

void EventCenterContainer::reset() {
    POS_X = 0;
    POS_Y = 70;
}

std::optional<double> EventCenterContainer::scaledWidth() {
    auto layer = getInstance()->dialogList;
    if (!layer) return std::nullopt;
    return layer->width() * Scene::scaleFactor();
}
