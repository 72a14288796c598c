#pragma once
// A dialog, panel or layer of the vector display list, put on the stage only
// through Scene under its unique name. Its logical position and scale are in
// stage pixels and design units; what is shown adds Scene's offsets and
// multiplies by its scale factor, so a resize only needs redraw().

#include <memory>
#include <string>

#include "rt/vector/Sprite.h"

class SceneElement;
using SceneElementPtr = std::shared_ptr<SceneElement>;

class SceneElement : public rt::vector::Sprite {
public:
    // Made and registered in Scene (which may refuse the name: then it stays unregistered).
    static SceneElementPtr create(const std::string& name, const std::string& layer, int index);
    SceneElement(const std::string& name, const std::string& layer, int index);

    const std::string& sceneName() const { return layer_; }
    int index() const { return index_; }

    double logicalX() const { return x_; }
    double logicalY() const { return y_; }
    double logicalScaleX() const { return scaleX_; }
    double logicalScaleY() const { return scaleY_; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);

    // Applies the logical values again with the current scaling, then the backdrop.
    void redraw();
    // Stretches a child "modalSpriteNormal" over the whole stage.
    void alignModalFon();

private:
    std::string layer_;
    int index_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
};
