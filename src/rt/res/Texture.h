#pragma once
// A texture: a region of shared pixel data, with an optional trim frame and
// a 90-degree rotation as atlases store them. The pixels stay in memory, so
// a renderer that loses its GPU copies uploads them again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "rt/geom/Point.h"
#include "rt/geom/Rect.h"
#include "rt/render/PixelBuffer.h"

namespace rt {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// The pixels behind one or more textures; version grows with every change.
struct TextureData : std::enable_shared_from_this<TextureData> {
    PixelBuffer pixels;
    uint64_t id = 0;
    uint64_t version = 1;
    bool smoothing = true;
    void changed() { ++version; }
    // Changed only within a rectangle of pixels since the version before
    // (a renderer holding that version uploads the rectangle alone).
    void changedIn(int x, int y, int w, int h) {
        ++version;
        dirtyVersion = version;
        dirtyX = x, dirtyY = y, dirtyW = w, dirtyH = h;
    }
    uint64_t dirtyVersion = 0;
    int dirtyX = 0, dirtyY = 0, dirtyW = 0, dirtyH = 0;
};

class Texture {
public:
    static TexturePtr fromPixels(PixelBuffer pixels, double scale = 1);
    // PNG or JPEG bytes. Bad data logs an error naming `name` and gives a placeholder.
    static TexturePtr fromBytes(const uint8_t* bytes, size_t size, const std::string& name, double scale = 1);
    static TexturePtr fromColor(int width, int height, uint32_t argb, double scale = 1);
    // A part of `parent`: region in the parent's points; frame is the trim frame
    // (x, y negative offsets, full width and height) in points.
    static TexturePtr fromTexture(const TexturePtr& parent, const Rect& region,
                                  const std::optional<Rect>& frame = std::nullopt, bool rotated = false);
    // Magenta square shown where an image could not be had.
    static TexturePtr placeholder();
    // Pixel stores alive now, made by these factories (the runtime's own texture count).
    static size_t liveCount();

    // Size in points (the trim frame's size when trimmed).
    double width() const;
    double height() const;
    double scale() const { return scale_; }
    bool isPlaceholder() const { return placeholder_; }
    bool rotated() const { return rotated_; }
    const std::optional<Rect>& frame() const { return frame_; }
    // The region in the root pixels.
    const Rect& region() const { return region_; }
    const std::shared_ptr<TextureData>& data() const { return data_; }
    PixelBuffer& pixels() { return data_->pixels; }

    // Texture coordinates in root pixels of the drawn area's corners:
    // top left, top right, bottom right, bottom left.
    void cornerPixels(Point out[4]) const;
    // The drawn area in the texture's own points (offset by a trim frame).
    Rect drawnArea() const;
    // A copy of just this texture's pixels.
    PixelBuffer copyPixels() const;

private:
    std::shared_ptr<TextureData> data_;
    Rect region_;
    std::optional<Rect> frame_;
    bool rotated_ = false;
    bool placeholder_ = false;
    double scale_ = 1;
};

}  // namespace rt
