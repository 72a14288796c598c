#pragma once
// The position, scale and rotation of a display node, as both trees keep
// them. Every change goes through Node::set(field, value), where each tree
// marks what a change means to it; the unit of the rotation and its setter
// are the tree's own.

namespace rt {

template <class Node>
class NodeTransform {
public:
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    void setX(double v) { node().set(x_, v); }
    void setY(double v) { node().set(y_, v); }
    void setPosition(double px, double py) { setX(px), setY(py); }
    void setScaleX(double v) { node().set(scaleX_, v); }
    void setScaleY(double v) { node().set(scaleY_, v); }
    void setScale(double v) { setScaleX(v), setScaleY(v); }

protected:
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;

private:
    Node& node() { return static_cast<Node&>(*this); }
};

}  // namespace rt
