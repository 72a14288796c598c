#pragma once
// Static helpers over the vector display list: timeline control of a whole
// tree, rasterising, colour matrices (as rt::ColorMatrixFilter) and one colour
// transform, masks, tiles and pie segments, and look-ups of children and of
// classes in a clip's own artwork library. No state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/filter/ColorMatrixFilter.h"
#include "rt/library/ClassRegistry.h"
#include "rt/vector/Bitmap.h"
#include "rt/vector/ColorTransform.h"
#include "rt/vector/Sprite.h"

class GraphicUtils {
public:
    using DisplayObjectPtr = rt::vector::DisplayObjectPtr;
    using ColorMatrixPtr = std::shared_ptr<rt::ColorMatrixFilter>;

    static constexpr const char* QUALITY_HIGH = "QUALITY_HIGH";
    static constexpr const char* QUALITY_NORMAL = "QUALITY_NORMAL";
    static constexpr const char* QUALITY_LOW = "QUALITY_LOW";

    // Timelines.
    static void stopAllAnimation(const DisplayObjectPtr& mc, bool allFrames = true);
    static void startAllAnimation(const DisplayObjectPtr& mc);
    static void optimizeGraphics(const DisplayObjectPtr& mc, bool stopMovies = true);
    static DisplayObjectPtr findObjectInFrames(const DisplayObjectPtr& mc, const std::string& objectName);

    // Rasterising.
    static rt::vector::BitmapPtr getRasterizedBitmap(const DisplayObjectPtr& clip,
                                                     const std::string& quality = QUALITY_NORMAL,
                                                     bool smoothing = true);
    static rt::Rect getVisibleBounds(const DisplayObjectPtr& clip);
    static void Rasterize(const rt::vector::SpritePtr& clip);
    static rt::vector::SpritePtr getRasterizedSprite(const rt::vector::SpritePtr& clip);
    static void convertDisplayObjectToBitmapOnScene(const DisplayObjectPtr& clip);

    // Colour.
    static ColorMatrixPtr filterDesaturation(double t, double brightness = 0, double rBrightness = 0,
                                             double gBrightness = 0, double bBrightness = 0);
    static ColorMatrixPtr setSaturation(double value);
    static ColorMatrixPtr setBrightness(double value);
    static ColorMatrixPtr setContrast(double value);
    static ColorMatrixPtr colorize(uint32_t color, double alpha = 1);
    static rt::vector::ColorTransform tint(uint32_t color, double alpha = 1);
    // Null for none; the first is applied first.
    static ColorMatrixPtr concatColorMatrixFilters(const std::vector<ColorMatrixPtr>& filters);

    // Masks. A null parent puts the mask inside obj.
    static void AddMask(const DisplayObjectPtr& obj, double maskWidth, double maskHeight,
                        const std::shared_ptr<rt::vector::Container>& parent = nullptr, double ellipseWidth = 0,
                        double ellipseHeight = 0);
    // Each hole: x, y, width, height and optional corner width and height.
    static void addMaskHole(const DisplayObjectPtr& obj, const std::vector<std::vector<double>>& masksArray,
                            double maskBlur = 0);
    static void removeMaskHole(const DisplayObjectPtr& obj);

    // Look-ups.
    static void removeChildByName(const DisplayObjectPtr& haystack, const std::string& needleName,
                                  bool partially = false);
    static rt::library::ClassRef getClassForElementFromMC(const DisplayObjectPtr& MC, const std::string& className);
    static DisplayObjectPtr getClassedElementFromMC(const DisplayObjectPtr& MC, const std::string& className);

    // Drawing and tiles. Angles in degrees, 0 at the top, clockwise.
    static void drawSegment(rt::vector::Sprite& holder, double startAngle, double endAngle, double segmentRadius,
                            double centerX, double centerY, uint32_t fillColor, double alpha = 1,
                            bool clearGraphics = true);
    static std::vector<rt::vector::BitmapPtr> sliceImage(const rt::vector::BitmapPtr& image, double pWidth,
                                                         double pHeight);
    static std::vector<rt::vector::BitmapPtr> sliceImageOverlap(const rt::vector::BitmapPtr& image, double pWidth,
                                                                double pHeight, double overlapWidth = 0,
                                                                double overlapHeight = 0);
};
