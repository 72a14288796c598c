#pragma once
// The layer root of the vector display list. Every dialog, panel and layer of
// that list is a SceneElement registered here under a unique name, a layer and
// an index; on the stage they stand in ascending order of composite index
// (layer base + index). Scene also keeps the design-size scaling state, makes
// the cast (while a popup is open, the layers behind it replaced by one
// darkened picture of themselves and of the GPU tree, the sound volume
// halved) and screenshots of both trees.
//
// Among elements of equal composite index the one placed last lies lowest: a
// new element goes directly below the first whose index is equal or greater.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/scene/DesignScale.h"
#include "engine/display/scene/SceneElement.h"
#include "rt/core/Value.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/Stage.h"

namespace rt {
class RuntimeStage;
}

class Scene : public DesignScale<Scene> {
public:
    static constexpr int FPS = 60;
    // The layer bases; an unknown layer has none.
    static std::optional<int> layerBase(const std::string& layer);
    static const std::vector<std::string>& layers();

    // Design sizes (the entry classes set this product's).
    static inline double WIDTH_43 = 800;
    static inline double HEIGHT_43 = 600;
    static inline double WIDTH_169 = 1066;
    static inline double HEIGHT_169 = 600;
    // While set, castUndo does nothing (nothing in this product sets it).
    static inline bool lockCast = false;

    // The application's stage (`Framework::stage`): the framework installs it
    // before it keeps any stage, and no reset takes it back.
    static inline std::function<rt::RuntimeStage*()> applicationStage;

    // The vector stage the elements go on (the framework sets it at start).
    static void setStage(rt::vector::StagePtr stage);
    static const rt::vector::StagePtr& stage();

    // Stage size in design units: max(1, stage side / scaleFactor).
    static double width();
    static double height();
    static double dragPrecision();

    static const rt::vector::BitmapPtr& castBitmap();

    static void registerChild(const SceneElementPtr& element, const std::string& layer, int index);
    static void unregisterChild(const std::string& name);
    static void moveElementToLayer(const SceneElementPtr& element, const std::string& layer = "", int index = -1);
    static void showChild(const std::string& name);
    static void hideChild(const std::string& name);
    static bool checkChildVisibility(const SceneElement* element);
    static SceneElementPtr getChild(const std::string& name);
    // The composite index of a registered name, if it has one.
    static std::optional<int> compositeIndex(const std::string& name);
    static int getPreviousChildrenIndex(int compositeIndex);
    static void alignChildren();

    // Both trees at design resolution, at most WIDTH_169 wide, centred.
    static rt::vector::BitmapPtr makeScreenShot();
    static void castDo(const std::vector<std::string>& layers, const std::vector<std::string>& keepOnStage = {},
                       bool blur = false, bool blackout = false);
    static void updateCast();
    static void castUndo();
    static void disposeCastBitmap();
    static bool inCast();
    static const std::vector<std::string>& castLayers();
    static rt::vector::BitmapPtr createCastBitmap(rt::vector::DisplayObject& container, bool blur = false,
                                                  bool blackout = true);

    // Desktop full screen; phone builds (`MOBILE`) ignore all four. Entering
    // interactive full screen shows the full-screen background, leaving it
    // hides the background a second later; both toggle the scale.
    static constexpr double FULL_SCREEN_HIDE_MS = 1000;
    static void onFullscreenEvent(const rt::Value& data);
    static void fullScreenInteractiveAccepted();
    static void fullScreenHide();
    // The display list's root: back to scale 1 and x 0, or, on a full
    // screen taller than 4:3, shrunk and moved to stay whole.
    static void updateScale();
    // The scale and x updateScale gives for a full-screen size, from the
    // current scale; none when nothing changes.
    static std::optional<std::pair<double, double>> toggledScale(double currentScaleX, double fullWidth,
                                                                 double fullHeight);

    static void reset();

private:
    static void renderCast();
    static void placeOnStage(const rt::vector::DisplayObjectPtr& object, int compositeIndex);
    static void endCast();
};
