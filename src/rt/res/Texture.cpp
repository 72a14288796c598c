/*
 * Makes textures as light views (region, frame, rotation, scale) onto shared pixel data, and
 * manages how long that data stays in memory. The factories end in fromPixels, which wraps a new
 * store through makeData, or in fromTexture, which shares the parent's store. Pictures with an
 * origin are tracked in a list; releaseIdle, called once per frame, empties those not read lately,
 * and read() decodes them again on demand. The counters and the list are plain globals without a
 * lock.
 */
#include "rt/res/Texture.h"

#include <cmath>
#include <vector>

#include "rt/core/Log.h"
#include "rt/core/Numeric.h"
#include "rt/core/StaticState.h"
#include "rt/core/Value.h"

namespace rt {

namespace {
// Starts at 1, so the default id 0 of a TextureData is not given to any store made here.
uint64_t nextDataId = 1;
size_t liveData = 0;
// Frames counted by releaseIdle, and the pictures from files that may be let go.
uint64_t frameTick = 0;
// Weak pointers, so being listed does not keep a picture alive; releaseIdle drops the entries
// whose data has gone.
std::vector<std::weak_ptr<TextureData>>& fromFiles() {
    static std::vector<std::weak_ptr<TextureData>> v;
    return v;
}
const StaticState::Join joinReset{"rt::Texture", [] { fromFiles().clear(); }};

std::shared_ptr<TextureData> makeData(PixelBuffer px) {
    ++liveData;
    // The deleter lowers the count when the last texture or other holder lets the store go, which
    // keeps liveCount right without a destructor in TextureData.
    std::shared_ptr<TextureData> d(new TextureData(), [](TextureData* p) {
        --liveData;
        delete p;
    });
    // Origin and size are taken before px is moved away below. Pixels without an origin are not
    // listed, as nothing could make them again.
    if (px.origin() && !px.empty()) {
        d->origin = px.origin();
        d->originWidth = px.width(), d->originHeight = px.height();
        d->lastRead = frameTick;
        fromFiles().push_back(d);
    }
    d->pixels = std::move(px);
    d->id = nextDataId++;
    return d;
}
}  // namespace

// Const to its callers though it may refill the store, which is why pixels and lastRead are
// mutable. Each call also marks the picture as used in this frame, so releaseIdle starts counting
// afresh.
const PixelBuffer& TextureData::read() const {
    lastRead = frameTick;
    if (!released()) return pixels;
    PixelBuffer again = (*origin)();
    // The size must match the first decode, because texture regions are held in pixels of that
    // picture.
    if (again.width() == originWidth && again.height() == originHeight) {
        // release() compares the buffer's origin with the store's, so without this the picture
        // could not be let go a second time.
        again.setOrigin(origin);
        pixels = std::move(again);
    } else {
        Log::error("Texture - a picture let go could not be decoded again; drawn as missing");
        pixels = PixelBuffer(originWidth, originHeight, 0xffff00ff);
    }
    return pixels;
}

void TextureData::release() const {
    if (origin && pixels.origin() == origin) pixels = PixelBuffer();
}

size_t Texture::liveCount() { return liveData; }

size_t Texture::releaseIdle(uint64_t idleFrames) {
    // The tick moves on before ages are measured. With idleFrames 300, a picture last read at tick
    // 10 is kept at tick 310 (age 300) and let go at 311.
    ++frameTick;
    size_t let = 0;
    auto& v = fromFiles();
    std::erase_if(v, [&](const std::weak_ptr<TextureData>& w) {
        auto d = w.lock();
        if (!d) return true;
        if (!d->released() && frameTick - d->lastRead > idleFrames) {
            d->release();
            // release() may decline when the buffer no longer carries the store's origin, so only
            // pictures really emptied are counted.
            let += d->released() ? 1 : 0;
        }
        return false;
    });
    return let;
}

PixelBuffer& Texture::pixels() {
    // Must come before the origin is reset, since a picture let go needs it to be decoded.
    // Clearing both origins then keeps release() from throwing away what the caller writes. The
    // version is not raised here; a writer reports its change with changed() or changedIn().
    data_->read();
    data_->origin.reset();
    data_->pixels.setOrigin(nullptr);
    return data_->pixels;
}

TexturePtr Texture::fromPixels(PixelBuffer pixels, double scale) {
    auto t = std::make_shared<Texture>();
    // The size is read before the move on the next line takes the pixels away.
    t->region_ = Rect(0, 0, pixels.width(), pixels.height());
    t->data_ = makeData(std::move(pixels));
    t->scale_ = scale > 0 ? scale : 1;
    return t;
}

TexturePtr Texture::fromBytes(const uint8_t* bytes, size_t size, const std::string& name, double scale) {
    PixelBuffer px;
    std::string error;
    if (!PixelBuffer::decode(bytes, size, px, error)) {
        Log::error("Texture - cannot decode image " + name + ": " + error);
        return placeholder();
    }
    return fromPixels(std::move(px), scale);
}

TexturePtr Texture::fromColor(int width, int height, uint32_t argb, double scale) {
    return fromPixels(PixelBuffer(width, height, argb), scale);
}

TexturePtr Texture::placeholder() {
    auto t = fromColor(8, 8, 0xffff00ff);
    t->placeholder_ = true;
    return t;
}

// Turns the region from the parent's points into root pixels, so a part of a part needs no chain
// of parents. With a parent at x 100 and scale 2, a region at x 10, width 30 starts at pixel 120
// and is 60 wide. The parent must not be null; its data is shared, not copied.
TexturePtr Texture::fromTexture(const TexturePtr& parent, const Rect& region, const std::optional<Rect>& frame,
                                bool rotated) {
    auto t = std::make_shared<Texture>();
    t->data_ = parent->data_;
    t->scale_ = parent->scale_;
    t->placeholder_ = parent->placeholder_;
    double s = parent->scale_;
    t->region_ =
        Rect(parent->region_.x + region.x * s, parent->region_.y + region.y * s, region.width * s, region.height * s);
    t->frame_ = frame;
    t->rotated_ = rotated;
    return t;
}

double Texture::width() const {
    if (frame_) return frame_->width;
    // A rotated region lies on its side in the image, so its sides swap: 20 x 50 pixels at scale 2
    // reads as 25 x 10 points.
    return (rotated_ ? region_.height : region_.width) / scale_;
}

double Texture::height() const {
    if (frame_) return frame_->height;
    return (rotated_ ? region_.width : region_.height) / scale_;
}

Rect Texture::drawnArea() const {
    double w = (rotated_ ? region_.height : region_.width) / scale_;
    double h = (rotated_ ? region_.width : region_.height) / scale_;
    // Frame offsets are negative, so a frame x of -3 puts the drawn part 3 points in from the
    // left.
    if (frame_) return Rect(-frame_->x, -frame_->y, w, h);
    return Rect(0, 0, w, h);
}

void Texture::cornerPixels(Point out[4]) const {
    const Rect& r = region_;
    Point tl(r.x, r.y), tr(r.right(), r.y), br(r.right(), r.bottom()), bl(r.x, r.bottom());
    if (!rotated_) {
        out[0] = tl, out[1] = tr, out[2] = br, out[3] = bl;
    } else {
        // Stored turned 90 degrees clockwise: the image's top row is the region's right column.
        out[0] = tr, out[1] = br, out[2] = bl, out[3] = tl;
    }
}

PixelBuffer Texture::copyPixels() const {
    // Rounds to the nearest pixel and gives -1 for a side that is no valid image size, which the
    // check below turns into an empty result.
    auto side = [](double v) {
        auto i = integerOf<int>(v + 0.5);
        return i && *i >= 0 && *i <= PixelBuffer::kMaxSide ? *i : -1;
    };
    int w = side(width() * scale_), h = side(height() * scale_);
    if (w < 0 || h < 0) {
        Log::error("Texture - a copy of " + numberToString(width() * scale_) + " x " +
                   numberToString(height() * scale_) + " pixels is too large; nothing copied");
        return PixelBuffer();
    }
    PixelBuffer out(w, h);
    const PixelBuffer& source = data_->read();
    Point c[4];
    cornerPixels(c);
    Rect area = drawnArea();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres, then places the point between the corners, which undoes a
            // rotation. For a rotated 4 x 8 region at 0,0 and scale 1, output pixel 0,0 has fu
            // 0.0625 and fv 0.125, giving source 3.5, 0.5: the region's top right pixel.
            double u = (x + 0.5) / scale_ - area.x, v = (y + 0.5) / scale_ - area.y;
            // Pixels in the trimmed margin are skipped and keep the value the new buffer gave
            // them.
            if (u < 0 || v < 0 || u >= area.width || v >= area.height) continue;
            double fu = u / area.width, fv = v / area.height;
            double px = c[0].x + (c[1].x - c[0].x) * fu + (c[3].x - c[0].x) * fv;
            double py = c[0].y + (c[1].y - c[0].y) * fu + (c[3].y - c[0].y) * fv;
            // Corners from a region that is not a number give no pixel (the cast would be undefined).
            if (!(std::isfinite(px) && std::isfinite(py) && std::abs(px) < 1e9 && std::abs(py) < 1e9)) continue;
            out.setPixel(x, y, source.pixel(static_cast<int>(px), static_cast<int>(py)));
        }
    return out;
}

}  // namespace rt
