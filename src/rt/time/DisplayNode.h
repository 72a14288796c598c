#pragma once
// What the nodes of both display trees share: the one factory, the ancestor
// walk, the child lookups and, for tweens, the transform's properties by
// name, the container test and the centre pin. A node type gives x/y/scale/
// rotation/width/height/alpha accessors, name(), parent(), getBounds(self)
// and weak_from_this(); each tree keeps its own rules for what the transform
// means.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/geom/Matrix.h"
#include "rt/geom/Rect.h"
#include "rt/time/NamedProperties.h"
#include "rt/time/Tweenable.h"

namespace rt {

// The one factory for nodes: make<Sprite>(), make<Image>(texture).
template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

namespace node {

// Whether ancestor is the node itself or stands above it.
template <class T>
bool hasAncestor(const T* n, const T* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

// The topmost ancestor (the node itself without a parent).
template <class T>
T* root(T* n) {
    while (n->parent()) n = n->parent();
    return n;
}

// The first of the children with the name, or null.
template <class Ptr>
Ptr childNamed(const std::vector<Ptr>& children, const std::string& name) {
    for (const auto& c : children)
        if (c->name() == name) return c;
    return nullptr;
}

// The child's place among the children, -1 when it is none of them.
template <class Ptr, class T>
int indexOf(const std::vector<Ptr>& children, const T* child) {
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == child) return static_cast<int>(i);
    return -1;
}

// Tweenable::isInside for a node: somewhere below the container, not the container itself.
template <class T>
bool isInside(const T& node, const Tweenable* container) {
    auto* c = dynamic_cast<const T*>(container);
    return c && c != &node && hasAncestor(&node, c);
}

// The rows both trees tween: position, alpha, scale, rotation and size.
template <class T>
std::vector<typename NamedProperties<T>::Entry> transformProperties() {
    return {
        {"x", &T::x, &T::setX},
        {"y", &T::y, &T::setY},
        {"alpha", &T::alpha, &T::setAlpha},
        {"scaleX", &T::scaleX, &T::setScaleX},
        {"scaleY", &T::scaleY, &T::setScaleY},
        {"scale", &T::scaleX, &T::setScale},
        {"rotation", &T::rotation, &T::setRotation},
        {"width", &T::width, &T::setWidth},
        {"height", &T::height, &T::setHeight},
    };
}

// Tweenable::centrePin for a node whose transform in its parent matrixOf gives.
template <class T, class MatrixOf>
std::function<void()> centrePin(T& node, MatrixOf matrixOf) {
    Rect b = node.getBounds(&node);
    Point centre(b.x + b.width / 2, b.y + b.height / 2);
    Point fixed = std::invoke(matrixOf, node).transform(centre);
    std::weak_ptr<T> weak = node.weak_from_this();
    return [weak, centre, fixed, matrixOf] {
        auto o = weak.lock();
        if (!o) return;
        Point now = std::invoke(matrixOf, *o).transform(centre);
        o->setPosition(o->x() + fixed.x - now.x, o->y() + fixed.y - now.y);
    };
}

}  // namespace node
}  // namespace rt
