#pragma once
// A dialog, panel or layer of the GPU tree, put into SceneGpu's layer
// container only through SceneGpu under its unique name; the GPU twin of
// SceneElement. Its optional modal quad ("modalFon", black at alpha 0.5)
// lies under its content and covers the whole stage, margins included.

#include <memory>
#include <string>

#include "engine/display/scene/SceneNode.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Sprite.h"

class SceneGpu;
class SceneElementGpu;
using SceneElementGpuPtr = std::shared_ptr<SceneElementGpu>;

class SceneElementGpu : public SceneNode<SceneElementGpu, rt::Sprite, SceneGpu> {
public:
    static SceneElementGpuPtr create(const std::string& name, const std::string& layer, int index);
    SceneElementGpu(const std::string& name, const std::string& layer, int index);

    rt::QuadPtr modalFon;
    void addModalFon();
    void alignModalFon();
};
