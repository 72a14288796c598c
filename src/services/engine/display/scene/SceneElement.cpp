/*
 * Creates vector elements registered with Scene and fits their modal child to the stage.
 */
#include "engine/display/scene/SceneElement.h"

#include "engine/display/scene/Scene.h"
#include "model/common/Settings.h"

SceneElementPtr SceneElement::create(const std::string& name, const std::string& layer, int index) {
    auto element = std::make_shared<SceneElement>(name, layer, index);
    Scene::registerChild(element, layer, index);
    return element;
}

void SceneElement::alignModalFon() {
    auto fon = getChildByName("modalSpriteNormal");
    if (!fon) return;
    double f = Scene::scaleFactor();
    if (!(f > 0)) return;
    // Undoes the offset in the element's own units: offsetX 100 at scale 2 gives x -50 and 100
    // extra width.
    fon->setPosition(-Scene::offsetX() / f, -Scene::offsetY() / f);
    fon->setWidth(Settings::APP_WIDTH() + 2 * Scene::offsetX() / f);
    fon->setHeight(Settings::APP_HEIGHT() + 2 * Scene::offsetY() / f);
}
