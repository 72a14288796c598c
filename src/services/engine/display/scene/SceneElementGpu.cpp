/*
 * Creates GPU elements registered with SceneGpu and keeps their modal quad beneath the content and
 * as large as the stage.
 */
#include "engine/display/scene/SceneElementGpu.h"

#include "engine/display/scene/SceneGpu.h"
#include "model/common/Settings.h"

SceneElementGpuPtr SceneElementGpu::create(const std::string& name, const std::string& layer, int index) {
    auto element = std::make_shared<SceneElementGpu>(name, layer, index);
    SceneGpu::registerChild(element, layer, index);
    return element;
}

SceneElementGpu::SceneElementGpu(const std::string& name, const std::string& layer, int index)
    : SceneNode(name, layer, index) {
    setTouchable(true);
}

void SceneElementGpu::addModalFon() {
    if (getChildByName("modalFon")) return;
    // A replacement quad takes over the visibility of the one before it.
    bool visible = modalFon ? modalFon->visible() : true;
    modalFon = rt::make<rt::Quad>(1, 1, 0x000000);
    modalFon->setAlpha(0.5);
    modalFon->setName("modalFon");
    modalFon->setVisible(visible);
    addChildAt(modalFon, 0);
    alignModalFon();
}

void SceneElementGpu::alignModalFon() {
    if (!modalFon) return;
    if (modalFon->isDisposed()) {
        // A released quad cannot be drawn again: a fresh one takes its place.
        if (modalFon->parent()) modalFon->removeFromParent();
        addModalFon();
        return;
    }
    double f = SceneGpu::scaleFactor();
    if (!(f > 0)) return;
    // Margins in design units: an offset of 100 at scale 2 adds 50 on each side.
    double ox = SceneGpu::offsetX() / f, oy = SceneGpu::offsetY() / f;
    modalFon->setPosition(-ox, -oy);
    modalFon->setSize(Settings::APP_WIDTH() + 2 * ox, Settings::APP_HEIGHT() + 2 * oy);
    if (!modalFon->parent()) addChildAt(modalFon, 0);
}
