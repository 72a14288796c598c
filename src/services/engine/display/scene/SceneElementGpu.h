#pragma once
// A dialog, panel or layer of the GPU tree, put into SceneGpu's layer
// container only through SceneGpu under its unique name; the GPU twin of
// SceneElement. Its optional modal quad ("modalFon", black at alpha 0.5)
// lies under its content and covers the whole stage, margins included.

#include <memory>
#include <string>

#include "rt/scene/Quad.h"
#include "rt/scene/Sprite.h"

class SceneElementGpu;
using SceneElementGpuPtr = std::shared_ptr<SceneElementGpu>;

class SceneElementGpu : public rt::Sprite {
public:
    static SceneElementGpuPtr create(const std::string& name, const std::string& layer, int index);
    SceneElementGpu(const std::string& name, const std::string& layer, int index);

    const std::string& sceneName() const { return layer_; }
    int index() const { return index_; }

    double logicalX() const { return x_; }
    double logicalY() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void redraw();

    rt::QuadPtr modalFon;
    void addModalFon();
    void alignModalFon();

private:
    std::string layer_;
    int index_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
};
