// The software renderer's shortcuts (a scaled quad scaled once and kept, an
// opaque picture copied instead of blended) must paint exactly what SDL
// paints for the same commands without them.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rt/render/SoftwareRenderer.h"
#include "rt/res/Texture.h"

using namespace rt;

namespace {

constexpr int W = 96, H = 64;

// A picture with every kind of pixel: a gradient, a see-through band and a clear corner.
TexturePtr picture(int w, int h, bool opaque) {
    PixelBuffer px(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = opaque ? 255u : y < h / 3 ? 255u : x < w / 4 ? 0u : static_cast<uint32_t>(40 + 200 * x / w);
            uint32_t r = static_cast<uint32_t>(255 * x / w), g = static_cast<uint32_t>(255 * y / h),
                     b = static_cast<uint32_t>((x * 37 + y * 11) & 0xff);
            px.setPixel(x, y, (a << 24) | (r << 16) | (g << 8) | b);
        }
    return Texture::fromPixels(std::move(px));
}

struct Draw {
    const TexturePtr* texture;
    Rect part;  // in the picture's pixels
    Rect at;    // in target pixels
    double alpha = 1;
    uint32_t tint = 0xffffff;
    std::optional<Rect> clip = std::nullopt;
};

DrawQuad quadOf(const Draw& d) {
    DrawQuad q;
    const Rect &a = d.at, &p = d.part;
    q.pos[0] = Point(a.x, a.y), q.pos[1] = Point(a.right(), a.y), q.pos[2] = Point(a.right(), a.bottom()),
    q.pos[3] = Point(a.x, a.bottom());
    q.uv[0] = Point(p.x, p.y), q.uv[1] = Point(p.right(), p.y), q.uv[2] = Point(p.right(), p.bottom()),
    q.uv[3] = Point(p.x, p.bottom());
    q.texture = (*d.texture)->data().get();
    q.alpha = d.alpha;
    q.color = d.tint;
    return q;
}

// The frame drawn over a background picture with the shortcuts on or off.
PixelBuffer paint(SoftwareRenderer& r, const TexturePtr& back, const std::vector<Draw>& draws) {
    r.begin(0xff102030);
    r.draw(quadOf({&back, Rect(0, 0, W, H), Rect(0, 0, W, H), 0.8}));
    for (const Draw& d : draws) {
        r.setClip(d.clip);
        r.draw(quadOf(d));
    }
    r.setClip(std::nullopt);
    r.end();
    PixelBuffer out;
    r.readPixels(out);
    return out;
}

int differing(const PixelBuffer& a, const PixelBuffer& b) {
    int n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

TEST(SoftwareRendererShortcuts, PaintWhatSdlPaintsWithoutThem) {
    const TexturePtr back = picture(W, H, false), opaque = picture(30, 20, true), clear = picture(30, 20, false);
    const TexturePtr wide = picture(60, 40, false);
    auto sharp = picture(30, 20, false);
    sharp->data()->smoothing = false;
    const Rect whole(0, 0, 30, 20);
    struct Case {
        const char* name;
        std::vector<Draw> draws;
    } cases[] = {
        {"opaque, scaled up", {{&opaque, whole, Rect(5, 5, 71, 43)}}},
        {"opaque, drawn as it is", {{&opaque, whole, Rect(10, 12, 30, 20)}}},
        {"opaque, scaled down, faded", {{&opaque, whole, Rect(3, 4, 17, 11), 0.5}}},
        {"opaque, scaled, tinted", {{&opaque, whole, Rect(20, 8, 45, 31), 1, 0x80c0ff}}},
        {"see-through, scaled, faded and tinted", {{&clear, whole, Rect(7, 3, 61, 50), 0.6, 0xff8040}}},
        {"a part, scaled at a fractional place", {{&clear, Rect(4, 3, 19, 12), Rect(12.6, 9.3, 40.2, 27.7)}}},
        {"reaching off the frame", {{&opaque, whole, Rect(-13, 40, 70, 41)}, {&clear, whole, Rect(60, -9, 50, 30)}}},
        {"cut by a clip", {{&opaque, whole, Rect(5, 5, 71, 43), 1, 0xffffff, Rect(20, 10, 30, 30)}}},
        {"inside a clip", {{&clear, whole, Rect(25, 15, 40, 30), 1, 0xffffff, Rect(20, 10, 60, 45)}}},
        {"see-through, as it is: its opaque rows copied, its clear columns skipped",
         {{&wide, Rect(0, 0, 60, 40), Rect(20, 10, 60, 40)}, {&wide, Rect(0, 0, 60, 40), Rect(-7.4, -11.6, 60, 40)}}},
        {"see-through, as it is, faded", {{&wide, Rect(0, 0, 60, 40), Rect(30, 20, 60, 40), 0.5}}},
        {"see-through, a part, under a clip",
         {{&wide, Rect(10, 5, 45, 30), Rect(12, 8, 45, 30), 1, 0xffffff, Rect(0, 0, 40, 30)}}},
        {"not smoothed", {{&sharp, whole, Rect(4, 6, 67, 45)}, {&sharp, whole, Rect(50, 30, 30, 20)}}},
        {"the same part at two sizes",
         {{&clear, whole, Rect(0, 0, 45, 30)},
          {&clear, whole, Rect(40, 20, 56, 40)},
          {&opaque, whole, Rect(0, 30, 45, 30)}}},
    };
    SoftwareRenderer fast(W, H), plain(W, H);
    plain.setShortcuts(false);
    for (const Case& c : cases) {
        // Twice: the second frame draws from what the first kept.
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_EQ(differing(paint(fast, back, c.draws), paint(plain, back, c.draws)), 0)
                << c.name << ", frame " << frame;
    }
    EXPECT_EQ(plain.scaledCount(), 0u);
}

// A scaled copy follows its picture: a change is scaled again, a picture
// gone takes its copy with it, and a part is held at two sizes at most.
TEST(SoftwareRendererShortcuts, ScaledCopiesFollowTheirPicture) {
    SoftwareRenderer r(W, H);
    auto tex = Texture::fromColor(4, 4, 0xffff0000);
    const Rect part(0, 0, 4, 4);
    auto frame = [&](const Rect& at) {
        r.begin(0xff000000);
        r.draw(quadOf({&tex, part, at}));
        r.end();
        PixelBuffer out;
        r.readPixels(out);
        return out;
    };
    EXPECT_EQ(frame(Rect(0, 0, 40, 40)).pixel(20, 20), 0xffff0000u);
    EXPECT_EQ(r.scaledCount(), 1u);
    tex->pixels().fill(0xff0000ff);
    tex->data()->changed();
    EXPECT_EQ(frame(Rect(0, 0, 40, 40)).pixel(20, 20), 0xff0000ffu);
    // A part of it changed alone is scaled again too.
    tex->pixels().setPixel(0, 0, 0x8000ff00);
    tex->data()->changedIn(0, 0, 1, 1);
    EXPECT_NE(frame(Rect(0, 0, 40, 40)).pixel(2, 2), 0xff0000ffu);
    // A growing quad: two copies of the part at most.
    for (int size = 41; size < 50; ++size) frame(Rect(0, 0, size, size));
    EXPECT_EQ(r.scaledCount(), 2u);
    EXPECT_EQ(frame(Rect(0, 0, 60, 60)).pixel(55, 55), 0xff0000ffu);
    tex.reset();
    r.dropDeadTextures();
    EXPECT_EQ(r.scaledCount(), 0u);
    EXPECT_EQ(r.textureCount(), 0u);
    // A lost device takes the copies; the next frame makes them again.
    auto again = Texture::fromColor(4, 4, 0xff00ff00);
    tex = again;
    frame(Rect(0, 0, 40, 40));
    r.releaseTextures();
    EXPECT_EQ(r.scaledCount(), 0u);
    EXPECT_EQ(frame(Rect(0, 0, 40, 40)).pixel(20, 20), 0xff00ff00u);
}

// The picture turning see-through after it was drawn copied is blended again.
TEST(SoftwareRendererShortcuts, APictureThatStopsBeingOpaqueIsBlendedAgain) {
    SoftwareRenderer r(W, H);
    auto tex = Texture::fromColor(8, 8, 0xffffffff);
    const Rect part(0, 0, 8, 8);
    for (const Rect& at : {Rect(0, 0, 8, 8), Rect(0, 0, 32, 32)}) {
        tex->pixels().fill(0xffffffff);
        tex->data()->changed();
        r.begin(0xff0000ff);
        r.draw(quadOf({&tex, part, at}));
        r.end();
        tex->pixels().fill(0x00ffffff);
        tex->data()->changed();
        r.begin(0xff0000ff);
        r.draw(quadOf({&tex, part, at}));
        r.end();
        PixelBuffer out;
        r.readPixels(out);
        EXPECT_EQ(out.pixel(4, 4), 0xff0000ffu) << at.width;
    }
}
