#pragma once
// A dialog, panel or layer of the vector display list, put on the stage only
// through Scene under its unique name. Its logical position and scale are in
// stage pixels and design units; what is shown adds Scene's offsets and
// multiplies by its scale factor, so a resize only needs redraw().

#include <memory>
#include <string>

#include "engine/display/scene/SceneNode.h"
#include "rt/vector/Sprite.h"

class Scene;
class SceneElement;
using SceneElementPtr = std::shared_ptr<SceneElement>;

class SceneElement : public SceneNode<SceneElement, rt::vector::Sprite, Scene> {
public:
    // Made and registered in Scene (which may refuse the name: then it stays unregistered).
    static SceneElementPtr create(const std::string& name, const std::string& layer, int index);
    using SceneNode::SceneNode;

    // Stretches a child "modalSpriteNormal" over the whole stage.
    void alignModalFon();
};
