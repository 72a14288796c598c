#pragma once
// What the elements of both layer roots share: a name, layer and index under
// which the root registers them, and a logical position and scale in stage
// pixels and design units. What is shown adds the root's offsets and
// multiplies by its scale factor, so a resize only needs redraw(), which ends
// with the element's own alignModalFon().
//
//     class SceneElement : public SceneNode<SceneElement, rt::vector::Sprite, Scene> { ... };

#include <string>

#include "engine/display/scene/DesignScale.h"

template <class Element, class Node, class Root>
class SceneNode : public Node {
public:
    SceneNode(const std::string& name, const std::string& layer, int index) : layer_(layer), index_(index) {
        this->setName(name);
    }

    const std::string& sceneName() const { return layer_; }
    int index() const { return index_; }

    double logicalX() const { return x_; }
    double logicalY() const { return y_; }
    double logicalScaleX() const { return scaleX_; }
    double logicalScaleY() const { return scaleY_; }
    void setX(double v) {
        x_ = v;
        Node::setX(v + Scale::offsetX());
    }
    void setY(double v) {
        y_ = v;
        Node::setY(v + Scale::offsetY());
    }
    void setScaleX(double v) {
        scaleX_ = v;
        Node::setScaleX(v * Scale::scaleFactor());
    }
    void setScaleY(double v) {
        scaleY_ = v;
        Node::setScaleY(v * Scale::scaleFactor());
    }

    // Applies the logical values again with the current scaling, then the backdrop.
    void redraw() {
        setScaleX(scaleX_);
        setScaleY(scaleY_);
        setX(x_);
        setY(y_);
        static_cast<Element*>(this)->alignModalFon();
    }

private:
    using Scale = DesignScale<Root>;

    std::string layer_;
    int index_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
};
