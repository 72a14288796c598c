#pragma once
// Two helpers on display trees: a nested child by a dotted path of names, and
// display filters built from plain descriptor objects, scaled for phones.

#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "rt/scene/Sprite.h"
#include "rt/vector/Container.h"

class GUIUtil {
public:
    // The object at the end of "a.b.c" below the container, or null when a
    // step finds nothing (or the container is missing).
    static rt::DisplayObjectPtr getChildByPath(const std::string& path, const rt::SpritePtr& container);
    static rt::vector::DisplayObjectPtr getChildByPath(const std::string& path,
                                                       const std::shared_ptr<rt::vector::Container>& container);

    // One new filter per descriptor ({"cn": class name, property: value ...}),
    // "blurX", "blurY" and "strength" multiplied by the coefficient. The
    // descriptors are not changed. An unknown class or property throws
    // std::invalid_argument naming it.
    static std::vector<rt::vector::FilterPtr> constructFilters(const rt::Value& descriptors, double coefficient);
};
