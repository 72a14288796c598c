#pragma once
// The side borders of screens wider than 16:9, on the lowest layer
// "UNDERLAYING": one border picture drawn just left of the centred 16:9 band
// and mirrored just right of it, scaled to the stage height. The picture
// comes through Background's listener of announced pictures. No pointer input.

#include <memory>

#include "engine/display/DialogOf.h"
#include "engine/display/EmptyUIContainerDisplayList.h"
#include "engine/display/scene/SceneElement.h"
#include "rt/vector/BitmapData.h"

class BackgroundEars : public DialogOf<BackgroundEars, EmptyUIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::BackgroundEars";
    static constexpr const char* BORDER_CODE = "leftBorder";
    // The layer root, once the layer is made.
    static inline SceneElementPtr container;

    explicit BackgroundEars(bool flag);

    bool interactive() const override { return false; }
    // Shows the layer and asks for the border picture.
    void update();
    void drawMirroredEars(const rt::vector::BitmapDataPtr& bitmap);
    // One picture over the design width, scaled to the stage height.
    void drawBackBack(const rt::vector::BitmapDataPtr& bitmap);

    static void reset();
};
