/*
 * Works directly on display trees and keeps nothing between calls. The two timeline calls share
 * one recursive visit, the two slicing calls share one tile cutter, and the two sprite rasterisers
 * share pictureOf. getVisibleBounds decides the area and origin that getRasterizedBitmap draws,
 * and convertDisplayObjectToBitmapOnScene relies on that placement to swap a clip for its picture.
 * Colour helpers return a filter or transform and touch no object. Timeline walks and frame
 * searches move playheads, so even a look-up can change what is shown.
 */
#include "engine/utils/GraphicUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/debug/Debug.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/vector/BitmapData.h"
#include "rt/vector/BlurFilter.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Stage.h"

namespace {

using rt::vector::Bitmap;
using rt::vector::BitmapData;
using rt::vector::Container;
using rt::vector::MovieClip;
using Matrix20 = rt::ColorMatrixFilter::Matrix20;

// Shares of red, green and blue in a pixel's luminance. They add up to 1, so a grey pixel keeps
// its value when the matrices below reduce it to luminance.
constexpr double LR = 0.212671, LG = 0.71516, LB = 0.072169;

// Halves go up: 2.5 gives 3, and -2.5 gives -2 where std::round would give -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// Four rows (red, green, blue, alpha) of five columns, the fifth being an added offset. That puts
// the diagonal at 0, 6, 12, 18 and the colour offsets at 4, 9, 14, the cells the setters below
// write.
Matrix20 identity() {
    Matrix20 m{};
    m[0] = m[6] = m[12] = m[18] = 1;
    return m;
}

GraphicUtils::ColorMatrixPtr filterOf(const Matrix20& m) { return std::make_shared<rt::ColorMatrixFilter>(m); }

// Returns a copy of the list on purpose: callers jump frames or remove children while looping,
// which could change the container's own list under the iterator.
std::vector<rt::vector::DisplayObjectPtr> childrenOf(const Container& c) { return c.children(); }

// One visit; its own errors end this subtree only.
void visit(const rt::vector::DisplayObjectPtr& mc, bool allFrames, bool start, const char* what) {
    if (!mc) return;
    auto* container = dynamic_cast<Container*>(mc.get());
    if (!container) return;
    try {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(mc)) {
            // allFrames matters for the root alone, since the recursive calls pass true. With
            // false, the root's present children are walked, but the root itself still ends on
            // frame 1.
            if (allFrames) {
                // Children may exist on some frames and not on others, so each frame is entered to
                // reach them. A child present on several frames is visited once per frame, so the
                // work multiplies with nesting: 10 frames around a 20-frame clip can mean 200
                // jumps.
                for (int n = 1; n <= clip->totalFrames(); ++n) {
                    clip->gotoAndStop(n);
                    for (const auto& child : childrenOf(*clip)) visit(child, true, start, what);
                }
            } else {
                for (const auto& child : childrenOf(*clip)) visit(child, true, start, what);
            }
            // Done after the walk, because the walk leaves the clip stopped on its last frame.
            if (start)
                clip->gotoAndPlay(1);
            else
                clip->gotoAndStop(1);
        } else {
            for (const auto& child : childrenOf(*container)) visit(child, true, start, what);
        }
    } catch (const std::exception& e) {
        Debug::log(std::string(what) + e.what());
    }
}

// The finite test comes first because NaN fails every comparison and would pass v <= 0 as
// acceptable.
bool badCut(double v) { return !std::isfinite(v) || v <= 0; }

// Cuts the picture into a grid, row by row from the top left. Part and overlap sizes are in
// displayed units and are turned into source pixels by the image's scale. The tiles carry that
// scale but no position, so the caller lays them out. Bad input is logged and gives an empty list.
std::vector<rt::vector::BitmapPtr> slice(const rt::vector::BitmapPtr& image, double pWidth, double pHeight,
                                         double overlapWidth, double overlapHeight, const char* who) {
    std::vector<rt::vector::BitmapPtr> tiles;
    const auto data = image ? image->bitmapData() : nullptr;
    if (!data || data->disposed() || data->width() <= 0 || data->height() <= 0) {
        Debug::error(std::string("GraphicUtils::") + who + " - the image has no pixels");
        return tiles;
    }
    const double sx = image->scaleX(), sy = image->scaleY();
    // The scales are divisors below, so a zero or non-finite one is refused with the part sizes. A
    // negative scale is accepted: its size is used for cutting and its sign is put back on the
    // tiles.
    if (badCut(pWidth) || badCut(pHeight) || !std::isfinite(overlapWidth) || !std::isfinite(overlapHeight) ||
        badCut(std::abs(sx)) || badCut(std::abs(sy))) {
        Debug::error(std::string("GraphicUtils::") + who + " - bad part size " + std::to_string(pWidth) + " x " +
                     std::to_string(pHeight));
        return tiles;
    }
    // A source 100 pixels wide at scale 2 shows as 200; with pWidth 50, tw is 25 source pixels and
    // cols is 200 / 50 = 4.
    const int tw = static_cast<int>(pWidth / std::abs(sx)), th = static_cast<int>(pHeight / std::abs(sy));
    if (tw < 1 || th < 1) {
        Debug::error(std::string("GraphicUtils::") + who + " - a part smaller than one pixel");
        return tiles;
    }
    const int ow = std::max(0, static_cast<int>(overlapWidth / std::abs(sx)));
    const int oh = std::max(0, static_cast<int>(overlapHeight / std::abs(sy)));
    // The displayed size, whether or not the picture has a parent yet.
    const int rows = static_cast<int>(roundHalfUp(data->height() * std::abs(sy) / pHeight));
    // Rounded, not raised, so a remainder under half a part gets no tile: 230 over 100 gives 2
    // columns and 250 gives 3. In the second case the last tile reaches past the source.
    const int cols = static_cast<int>(roundHalfUp(data->width() * std::abs(sx) / pWidth));
    int index = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Overlap is added only towards a neighbour, never on the outer edge of the grid. With
            // tw 25, ow 2 and 4 columns, column 0 starts at 0 and is 27 wide, column 1 starts at
            // 23 and is 29 wide, column 3 starts at 73 and is 27 wide.
            const int top = r > 0 ? oh : 0, bottom = r < rows - 1 ? oh : 0;
            const int left = c > 0 ? ow : 0, right = c < cols - 1 ? ow : 0;
            const int x0 = c * tw - left, y0 = r * th - top;
            const int w = tw + left + right, h = th + top + bottom;
            // Starts fully transparent, so any part of the tile that the source does not cover
            // stays clear.
            auto tile = std::make_shared<BitmapData>(w, h, true, 0);
            tile->copyPixels(*data, rt::Rect(x0, y0, w, h), rt::Point(0, 0));
            auto bmp = rt::vector::make<Bitmap>(tile, true);
            bmp->setName("part_" + std::to_string(index++));
            bmp->setScaleX(sx);
            bmp->setScaleY(sy);
            tiles.push_back(bmp);
        }
    }
    return tiles;
}

}  // namespace

// Leaves each clip that was reached without an error stopped on frame 1, not on the frame it was
// showing.
void GraphicUtils::stopAllAnimation(const DisplayObjectPtr& mc, bool allFrames) {
    visit(mc, allFrames, false, "GraphicUtils::stopAllAnimation ERROR: ");
}

// Runs through all frames before playing, so clips that first appear on a later frame are started
// as well.
void GraphicUtils::startAllAnimation(const DisplayObjectPtr& mc) {
    visit(mc, true, true, "GraphicUtils::startAllAnimation ERROR: ");
}

// Acts on a MovieClip root only; any other object passes through unchanged.
void GraphicUtils::optimizeGraphics(const DisplayObjectPtr& mc, bool stopMovies) {
    // The leaves (neither text fields nor buttons) are left as they are: the
    // software list draws them as cheaply as a picture of them would be.
    if (stopMovies && std::dynamic_pointer_cast<MovieClip>(mc)) stopAllAnimation(mc);
}

// Looks at direct children only, first on the frame now showing and then frame by frame. The
// playhead is not put back: it stays on the frame where the object was found, or on the last frame
// after a failed search. Returning to the old frame could take the found object off the clip
// again.
GraphicUtils::DisplayObjectPtr GraphicUtils::findObjectInFrames(const DisplayObjectPtr& mc,
                                                                const std::string& objectName) {
    auto* container = dynamic_cast<Container*>(mc.get());
    if (!container) return nullptr;
    try {
        if (auto found = container->getChildByName(objectName)) return found;
        auto clip = std::dynamic_pointer_cast<MovieClip>(mc);
        if (!clip) return nullptr;
        for (int n = 1; n <= clip->totalFrames(); ++n) {
            clip->gotoAndStop(n);
            if (auto found = clip->getChildByName(objectName)) return found;
        }
    } catch (const std::exception& e) {
        Debug::log(std::string("GraphicUtils::findObjectInFrames ERROR: ") + e.what());
    }
    return nullptr;
}

// Works in the clip's own coordinates. For a sprite it joins the boxes of its visible direct
// children, using a child's mask in place of the child, since the mask limits what shows. No
// visible content gives an empty rect.
rt::Rect GraphicUtils::getVisibleBounds(const DisplayObjectPtr& clip) {
    if (!clip) return {};
    const auto* own = clip.get();
    if (auto sprite = std::dynamic_pointer_cast<rt::vector::Sprite>(clip)) {
        bool any = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (const auto& child : sprite->children()) {
            if (!child->visible()) continue;
            rt::Rect b = child->mask() ? child->mask()->getBounds(own) : child->getBounds(own);
            if (b.isEmpty()) continue;
            // The first box sets the limits outright; starting from 0, 0 would stretch the result
            // to the origin. Children spanning x 10 to 30 and 50 to 60 give x 10 and width 50.
            if (!any) {
                x0 = b.x, y0 = b.y, x1 = b.right(), y1 = b.bottom();
                any = true;
            } else {
                x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
                x1 = std::max(x1, b.right()), y1 = std::max(y1, b.bottom());
            }
        }
        return any ? rt::Rect(x0, y0, x1 - x0, y1 - y0) : rt::Rect();
    }
    return clip->mask() ? clip->mask()->getBounds(own) : clip->getBounds(own);
}

// Draws the visible bounds at q pixels per unit and divides the scale by q again, so quality
// changes the pixel count and not the size on screen. The result is never null: a null clip gives
// an empty Bitmap and a failed drawing a 1 x 1 one, both logged.
rt::vector::BitmapPtr GraphicUtils::getRasterizedBitmap(const DisplayObjectPtr& clip, const std::string& quality,
                                                        bool smoothing) {
    if (!clip) {
        Debug::error("GraphicUtils::getRasterizedBitmap\nParameter [clip] is null");
        return rt::vector::make<Bitmap>();
    }
    // Any string other than the high and low names counts as normal.
    const double q = quality == QUALITY_HIGH ? 2 : quality == QUALITY_LOW ? 0.5 : 1;
    const rt::Rect r = getVisibleBounds(clip);
    // At least one pixel each way, so empty bounds still give a valid bitmap.
    const int w = std::max(1, static_cast<int>(r.width * q)), h = std::max(1, static_cast<int>(r.height * q));
    rt::vector::BitmapDataPtr data;
    if (w <= BitmapData::MAX_SIZE && h <= BitmapData::MAX_SIZE) {
        data = std::make_shared<BitmapData>(w, h, true, 0);
        // The translation brings the corner of the bounds to pixel 0, 0. For bounds at -10, 5
        // sized 100 x 40 and q 2, the bitmap is 200 x 80 and the shift is 20, -10, so x -10 lands
        // on -10 * 2 + 20 = 0.
        data->draw(*clip, rt::Matrix(q, 0, 0, q, -r.x * q, -r.y * q), {}, std::nullopt, smoothing);
    }
    // Reached with no data when a side exceeds MAX_SIZE; the transparent pixel stands in for the
    // picture.
    if (!data || data->width() != w || data->height() != h) {
        Debug::error("GraphicUtils::getRasterizedBitmap\nCan't create bitmapData from [clip]");
        data = std::make_shared<BitmapData>(1, 1, true, 0);
    }
    auto bmp = rt::vector::make<Bitmap>(data, smoothing);
    // Moves the bounds' corner from the clip's coordinates to its parent's, so the bitmap suits
    // the same parent as the clip.
    bmp->setX(clip->x() + r.x * clip->scaleX());
    bmp->setY(clip->y() + r.y * clip->scaleY());
    bmp->setScaleX(clip->scaleX() / q);
    bmp->setScaleY(clip->scaleY() / q);
    return bmp;
}

namespace {

// Draws the whole clip at one pixel per unit and positions the result in the clip's own
// coordinates, so it belongs inside the clip or a sprite taking its place. A side above MAX_SIZE
// is cropped to the limit, unlike getRasterizedBitmap, which gives up the picture.
rt::vector::BitmapPtr pictureOf(rt::vector::Sprite& clip) {
    const rt::Rect b = clip.getBounds(&clip);
    const int w = std::max(1, static_cast<int>(b.width)), h = std::max(1, static_cast<int>(b.height));
    auto data =
        std::make_shared<BitmapData>(std::min(w, BitmapData::MAX_SIZE), std::min(h, BitmapData::MAX_SIZE), true, 0);
    data->draw(clip, rt::Matrix::translation(-b.x, -b.y), {}, std::nullopt, true);
    auto bmp = rt::vector::make<Bitmap>(data, true);
    bmp->setPosition(b.x, b.y);
    return bmp;
}

}  // namespace

// Flattens the sprite in place: the object, its position and its parent stay, and only its content
// is replaced.
void GraphicUtils::Rasterize(const rt::vector::SpritePtr& clip) {
    if (!clip) return;
    // Must come before the clearing below, or there would be nothing left to draw.
    auto bmp = pictureOf(*clip);
    clip->removeChildren();
    clip->graphics().clear();
    clip->addChild(bmp);
}

// Leaves the source untouched. The new sprite does not take over the clip's position or scale, and
// a null clip gives an empty sprite.
rt::vector::SpritePtr GraphicUtils::getRasterizedSprite(const rt::vector::SpritePtr& clip) {
    auto out = rt::vector::make<rt::vector::Sprite>();
    if (clip) out->addChild(pictureOf(*clip));
    return out;
}

void GraphicUtils::convertDisplayObjectToBitmapOnScene(const DisplayObjectPtr& clip) {
    if (!clip || !clip->parent()) return;
    try {
        auto* parent = clip->parent();
        // Read before the removal, so the bitmap takes the same depth. For the topmost of three
        // children, index 2 is still valid once two are left, as it then means the end.
        const int index = parent->getChildIndex(clip.get());
        // The picture stays where getRasterizedBitmap puts it, over the clip's
        // visible content, so content that starts off the clip's origin does not jump.
        auto bmp = getRasterizedBitmap(clip);
        // The name is carried over so that later look-ups by name find the bitmap.
        bmp->setName(clip->name());
        bmp->setVisible(clip->visible());
        parent->removeChild(clip.get());
        parent->addChildAt(bmp, index);
    } catch (const std::exception&) {
        // Any failure leaves the clip in place, as the caller expects.
    }
}

// Blends each channel with the pixel's luminance: t 0 leaves colours alone, t 1 gives grey, and a
// negative t strengthens them. At t 1 pure red 255 becomes about 54 in all three channels.
GraphicUtils::ColorMatrixPtr GraphicUtils::filterDesaturation(double t, double brightness, double rBrightness,
                                                              double gBrightness, double bBrightness) {
    double oR = brightness, oG = brightness, oB = brightness;
    // A non-zero rBrightness switches to the three separate offsets, and brightness is then
    // ignored.
    if (rBrightness != 0) oR = rBrightness, oG = gBrightness, oB = bBrightness;
    const double i = 1 - t;
    return filterOf(Matrix20{LR * t + i, LG * t,     LB * t,     0, oR,  //
                             LR * t,     LG * t + i, LB * t,     0, oG,  //
                             LR * t,     LG * t,     LB * t + i, 0, oB,  //
                             0,          0,          0,          1, 0});
}

// Value -100 gives t 1, full grey; 0 changes nothing; 100 gives t -1, which pushes channels away
// from the luminance.
GraphicUtils::ColorMatrixPtr GraphicUtils::setSaturation(double value) { return filterDesaturation(-value / 100); }

// Adds the same offset to the three colours: value 50 adds 51.
GraphicUtils::ColorMatrixPtr GraphicUtils::setBrightness(double value) {
    Matrix20 m = identity();
    m[4] = m[9] = m[14] = value * 1.02;
    return filterOf(m);
}

// Scales around the middle value 128. For value 50, s is 1.5 and the offset -64, so 128 stays 128
// while 200 becomes 236. At -100 every colour ends at 128.
GraphicUtils::ColorMatrixPtr GraphicUtils::setContrast(double value) {
    const double s = value / 100 + 1;
    Matrix20 m = identity();
    m[0] = m[6] = m[12] = s;
    m[4] = m[9] = m[14] = 128 * (1 - s);
    return filterOf(m);
}

// Multiplies the pixel's luminance by the colour and mixes that with the original by alpha, so
// light and dark areas stay distinct. With 0xff0000 and alpha 1, white becomes pure red and black
// stays black. Bits above the lower 24 are ignored.
GraphicUtils::ColorMatrixPtr GraphicUtils::colorize(uint32_t color, double alpha) {
    const double r = ((color >> 16) & 0xff) / 255.0, g = ((color >> 8) & 0xff) / 255.0, b = (color & 0xff) / 255.0;
    const double m = 1 - alpha;
    return filterOf(Matrix20{alpha * r * LR + m,
                             alpha * r * LG,
                             alpha * r * LB,
                             0,
                             0,  //
                             alpha * g * LR,
                             alpha * g * LG + m,
                             alpha * g * LB,
                             0,
                             0,  //
                             alpha * b * LR,
                             alpha * b * LG,
                             alpha * b * LB + m,
                             0,
                             0,  //
                             0,
                             0,
                             0,
                             1,
                             0});
}

// Mixes towards a flat colour, without the luminance step of colorize: at alpha 1 all pixels take
// the colour itself. With 0xff0000 and alpha 0.5, black gets red 127.5. The pixel's own
// transparency is unchanged.
rt::vector::ColorTransform GraphicUtils::tint(uint32_t color, double alpha) {
    const double k = 1 - alpha;
    return rt::vector::ColorTransform(k, k, k, 1, alpha * ((color >> 16) & 0xff), alpha * ((color >> 8) & 0xff),
                                      alpha * (color & 0xff), 0);
}

// A single filter is returned as the same shared object, not a copy, so changing the result
// changes the input. Two or more build a new filter and leave the inputs alone; null entries then
// count as no change.
GraphicUtils::ColorMatrixPtr GraphicUtils::concatColorMatrixFilters(const std::vector<ColorMatrixPtr>& filters) {
    if (filters.empty()) return nullptr;
    if (filters.size() == 1) return filters.front();
    auto out = std::make_shared<rt::ColorMatrixFilter>(filters.front() ? filters.front()->matrix() : identity());
    for (size_t i = 1; i < filters.size(); ++i)
        if (filters[i]) out->concat(filters[i]->matrix());
    return out;
}

// With a parent, the mask is placed at obj's x and y once and does not follow later moves, so
// parent should share obj's coordinate space. Without one it becomes a child of obj at 0, 0, and
// an obj that cannot hold children gets no mask.
void GraphicUtils::AddMask(const DisplayObjectPtr& obj, double maskWidth, double maskHeight,
                           const std::shared_ptr<Container>& parent, double ellipseWidth, double ellipseHeight) {
    if (!obj) return;
    auto mask = rt::vector::make<rt::vector::Sprite>();
    mask->graphics().beginFill(0x000000);
    if (ellipseWidth == 0 && ellipseHeight == 0)
        mask->graphics().drawRect(0, 0, maskWidth, maskHeight);
    else
        mask->graphics().drawRoundRect(0, 0, maskWidth, maskHeight, ellipseWidth, ellipseHeight);
    mask->graphics().endFill();
    if (!parent) {
        auto* inside = dynamic_cast<Container*>(obj.get());
        if (!inside) return;
        inside->addChild(mask);
    } else {
        mask->setPosition(obj->x(), obj->y());
        parent->addChild(mask);
        // The listener lives on obj, so it holds the mask weakly and does not itself keep it
        // alive.
        std::weak_ptr<rt::vector::Sprite> weakMask = mask;
        obj->addEventListener(
            rt::Event::REMOVED_FROM_STAGE,
            [weakMask](rt::Event&) {
                // The mask may already be gone or detached by the time obj leaves the stage, hence
                // both checks.
                auto m = weakMask.lock();
                if (m && m->parent()) m->parent()->removeChild(m.get());
            },
            mask);
    }
    obj->setCacheAsBitmap(true);
    mask->setCacheAsBitmap(true);
    obj->setMask(mask);
}

void GraphicUtils::addMaskHole(const DisplayObjectPtr& obj, const std::vector<std::vector<double>>& masksArray,
                               double maskBlur) {
    auto* inside = dynamic_cast<Container*>(obj.get());
    if (!inside) return;
    // Keeps at most one hole mask per object. It also runs before the size is read below, so an
    // old hole does not count in obj's width and height.
    removeMaskHole(obj);
    auto hole = rt::vector::make<rt::vector::Sprite>();
    // This name is the only link to removeMaskHole; renaming obj between the two calls makes the
    // hole impossible to find.
    hole->setName(obj->name() + "_maskHole");
    auto& g = hole->graphics();
    // The outer rectangle and the entries share one fill, so the entries cut openings out of it.
    // Ending the fill in between would paint them solid.
    g.beginFill(0x000000);
    g.drawRect(0, 0, obj->width(), obj->height());
    for (const auto& e : masksArray) {
        // Entries with fewer than four numbers are skipped; a fifth number alone serves as both
        // corner width and height.
        if (e.size() < 4) continue;
        if (e.size() >= 6)
            g.drawRoundRect(e[0], e[1], e[2], e[3], e[4], e[5]);
        else if (e.size() == 5)
            g.drawRoundRect(e[0], e[1], e[2], e[3], e[4], e[4]);
        else
            g.drawRect(e[0], e[1], e[2], e[3]);
    }
    g.endFill();
    if (maskBlur != 0) hole->setFilters({std::make_shared<rt::vector::BlurFilter>(maskBlur, maskBlur, 1)});
    obj->setCacheAsBitmap(true);
    hole->setCacheAsBitmap(true);
    inside->addChild(hole);
    obj->setMask(hole);
}

void GraphicUtils::removeMaskHole(const DisplayObjectPtr& obj) {
    auto* inside = dynamic_cast<Container*>(obj.get());
    if (!inside) return;
    auto hole = inside->getChildByName(obj->name() + "_maskHole");
    // With no hole found, the mask is left as it is, so one set by AddMask survives this call.
    if (!hole) return;
    inside->removeChild(hole.get());
    obj->setMask(nullptr);
}

// Removes every direct child that matches, not just the first. With partially set, an empty
// needleName matches all children.
void GraphicUtils::removeChildByName(const DisplayObjectPtr& haystack, const std::string& needleName, bool partially) {
    auto* c = dynamic_cast<Container*>(haystack.get());
    if (!c) return;
    for (const auto& child : childrenOf(*c)) {
        const auto& n = child->name();
        if (n == needleName || (partially && n.find(needleName) != std::string::npos)) c->removeChild(child.get());
    }
}

// Searches the library that MC itself came from. A null MC, no library and an unknown name all end
// in the same warning and a null result.
rt::library::ClassRef GraphicUtils::getClassForElementFromMC(const DisplayObjectPtr& MC, const std::string& className) {
    auto lib = MC ? MC->library() : nullptr;
    auto cls = lib ? lib->getDefinition(className) : nullptr;
    if (!cls)
        Debug::warn("GraphicUtils::getClassForElementFromMC - not found class " + className + " in " +
                    (MC ? MC->className() : std::string("null")) + "!");
    return cls;
}

// Makes a new instance on each call and adds it to no parent; placing it is up to the caller.
GraphicUtils::DisplayObjectPtr GraphicUtils::getClassedElementFromMC(const DisplayObjectPtr& MC,
                                                                     const std::string& className) {
    auto lib = MC ? MC->library() : nullptr;
    auto cls = lib ? lib->getDefinition(className) : nullptr;
    if (!cls) {
        Debug::warn("GraphicUtils::getClassedElementFromMC - not found class " + className + " in " +
                    (MC ? MC->className() : std::string("null")) + "!");
        return nullptr;
    }
    return cls->create().object;
}

void GraphicUtils::drawSegment(rt::vector::Sprite& holder, double startAngle, double endAngle, double segmentRadius,
                               double centerX, double centerY, uint32_t fillColor, double alpha, bool clearGraphics) {
    auto& g = holder.graphics();
    // Clears before the angle check, so a non-finite angle leaves the holder empty instead of
    // showing the previous segment.
    if (clearGraphics) g.clear();
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
    // From 350 to 10 becomes 350 to 370, a 20 degree slice.
    if (startAngle > endAngle) endAngle += 360;  // through the top
    auto at = [&](double degrees) {
        // The 90 degree turn puts 0 at the top, because y grows downwards: 0 gives cos 0 and sin
        // -1.
        const double a = (degrees - 90) * std::numbers::pi / 180;
        return rt::Point(centerX + segmentRadius * std::cos(a), centerY + segmentRadius * std::sin(a));
    };
    g.beginFill(fillColor, alpha);
    g.moveTo(centerX, centerY);
    // At most one turn of one-degree steps.
    const double end = std::min(endAngle, startAngle + 360);
    for (double a = startAngle; a < end; a += 1) {
        auto p = at(a);
        g.lineTo(p.x, p.y);
    }
    // The loop stops short of the end, so the exact end point is added here. For 0 to 90.5 the
    // steps reach 90 and this adds 90.5.
    auto last = at(end);
    g.lineTo(last.x, last.y);
    g.lineTo(centerX, centerY);
    g.endFill();
}

// Parts without overlap; leftovers and bad input follow the rules of slice.
std::vector<rt::vector::BitmapPtr> GraphicUtils::sliceImage(const rt::vector::BitmapPtr& image, double pWidth,
                                                            double pHeight) {
    return slice(image, pWidth, pHeight, 0, 0, "sliceImage");
}

// The overlap is in displayed units, like the part size; a negative one counts as 0.
std::vector<rt::vector::BitmapPtr> GraphicUtils::sliceImageOverlap(const rt::vector::BitmapPtr& image, double pWidth,
                                                                   double pHeight, double overlapWidth,
                                                                   double overlapHeight) {
    return slice(image, pWidth, pHeight, overlapWidth, overlapHeight, "sliceImageOverlap");
}
