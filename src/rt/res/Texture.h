#pragma once
// A texture: a region of shared pixel data, with an optional trim frame and
// a 90-degree rotation as atlases store them. Pixels made here stay in
// memory, so a renderer that loses its copies uploads them again; a picture
// decoded from a file is let go once no one has read it for a while (the
// renderers hold their own copies) and decoded again when read.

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
    // Read through read(): a picture let go is decoded again on the way.
    mutable PixelBuffer pixels;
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

    // The pixels to read; a picture let go is decoded again from its file,
    // and one whose file no longer decodes reads as magenta of its size (logged).
    const PixelBuffer& read() const;
    // The size, also while let go.
    int width() const { return pixels.empty() && origin ? originWidth : pixels.width(); }
    int height() const { return pixels.empty() && origin ? originHeight : pixels.height(); }
    // Whether the pixels are let go now.
    bool released() const { return pixels.empty() && origin; }
    // Lets the pixels go where they can be made again (unchanged since decoded).
    void release() const;

    // Where let-go pixels come from; set from the pixels' own origin when made.
    std::shared_ptr<const PixelBuffer::Origin> origin;
    int originWidth = 0, originHeight = 0;
    mutable uint64_t lastRead = 0;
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
    // One frame drawn: pictures from files no one has read for `idleFrames`
    // such calls are let go. The number let go.
    static size_t releaseIdle(uint64_t idleFrames = kIdleFrames);
    static constexpr uint64_t kIdleFrames = 300;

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
    // For writing: a picture let go comes back first, and stays (no longer the file's).
    PixelBuffer& pixels();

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
