#pragma once
// What the display tree is drawn through: a frame of textured quads with clip
// rectangles and blend modes. The window, the off-screen software renderer and
// the recording renderer of the tests all take the same commands.

#include <cstdint>
#include <optional>
#include <string>

#include "rt/geom/Point.h"
#include "rt/geom/Rect.h"
#include "rt/render/BlendMode.h"
#include "rt/render/PixelBuffer.h"

namespace rt {

struct TextureData;

struct DrawQuad {
    // Corners in target pixels: top left, top right, bottom right, bottom left.
    Point pos[4];
    // Corners in the texture's root pixels (ignored without texture).
    Point uv[4];
    // Null draws a solid colour.
    const TextureData* texture = nullptr;
    uint32_t color = 0xffffff;  // RGB tint (multiplied), or the solid colour
    double alpha = 1;
    std::string blendMode = BlendMode::NORMAL;
    // Debug label for recordings (texture or node name).
    const std::string* label = nullptr;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Starts a frame cleared to the colour (0xAARRGGBB).
    virtual void begin(uint32_t clearArgb) = 0;
    // Whether the target keeps the last frame's pixels, so that a frame can
    // be painted over it within a rectangle (beginWithin).
    virtual bool keepsFrame() const { return false; }
    // Starts a frame that paints only within the rectangle of whole target
    // pixels, cleared there to the colour; the rest keeps the last frame.
    // Called again before end() for each further rectangle of the frame.
    virtual void beginWithin(uint32_t clearArgb, const Rect& area) { begin(clearArgb); }
    // Whether the quad under the clip paints, within any rectangle holding its
    // bounds, the same pixels it paints without that rectangle.
    virtual bool cutExactly(const DrawQuad& quad, const std::optional<Rect>& clip) const { return false; }
    // Limits drawing to the rectangle in target pixels; nullopt lifts the limit.
    virtual void setClip(const std::optional<Rect>& clip) = 0;
    virtual void draw(const DrawQuad& quad) = 0;
    // Ends the frame (presents it in a window).
    virtual void end() = 0;
    // The last frame's pixels, where the renderer can read them back.
    virtual bool readPixels(PixelBuffer& out) { return false; }
    // Drops every GPU copy of textures; they are uploaded again when next drawn.
    virtual void releaseTextures() {}
    // Drops the copies of textures whose pixels are gone (also between frames not drawn).
    virtual void dropDeadTextures() {}
};

}  // namespace rt
