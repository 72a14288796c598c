// A frame painted over the last one only where it changed must be the very
// picture a whole repaint of the same trees makes: nothing left where a
// picture moved, went or changed, and SDL's own scaling untouched by the cut.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessEngine.h"
#include "rt/engine/FrameRecord.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/res/Texture.h"
#include "rt/scene/Image.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Sprite.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"

using namespace rt;

namespace {

// Every kind of pixel: a gradient, a see-through band and a clear corner.
TexturePtr picture(int w, int h, bool opaque, uint32_t seed = 0) {
    PixelBuffer px(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // In a picture that is not opaque the top third is solid. Below it the left quarter is
            // clear and the rest grows more solid to the right. At 20 x 16, rows 0 to 4 have alpha
            // 255, then columns 0 to 4 have 0, column 5 has 90 and column 19 has 230.
            uint32_t a = opaque ? 255u : y < h / 3 ? 255u : x < w / 4 ? 0u : static_cast<uint32_t>(40 + 200 * x / w);
            // Red grows to the right and green downwards, so a picture painted one pixel off shows
            // up in the comparison. The seed shifts the blue, which makes pictures of equal size
            // differ.
            uint32_t r = static_cast<uint32_t>(255 * x / w), g = static_cast<uint32_t>(255 * y / h),
                     b = static_cast<uint32_t>((x * 37 + y * 11 + seed) & 0xff);
            px.setPixel(x, y, (a << 24) | (r << 16) | (g << 8) | b);
        }
    return Texture::fromPixels(std::move(px));
}

// A stage of pictures drawn each way the renderer knows: scaled once and
// kept, copied 1:1, scaled by SDL (not smoothed), turned, under a clip, solid.
struct Scene {
    // Members are destroyed in reverse order, so the engine, declared first, outlives the
    // pictures, the layer and the handle below.
    Headless h;
    // The handle is a member so that it is held as long as the scene, over all the frames that are
    // read back.
    std::shared_ptr<void> reading = h.engine.readFrames();
    TexturePtr backPicture = picture(50, 25, true), sharpPicture = picture(12, 10, false, 7);
    ImagePtr back = make<Image>(backPicture);
    ImagePtr opaque = make<Image>(picture(14, 12, true, 3));
    ImagePtr clear = make<Image>(picture(20, 16, false, 5));
    ImagePtr sharp = make<Image>(sharpPicture);
    ImagePtr turned = make<Image>(picture(16, 8, false, 9));
    QuadPtr solid = make<Quad>(9, 7, 0x40c080);
    SpritePtr clipped = make<Sprite>();
    ImagePtr inClip = make<Image>(picture(18, 18, false, 11));
    std::shared_ptr<vector::Stage> layer = vector::make<vector::Stage>(100, 50);
    std::shared_ptr<vector::Sprite> dot = vector::make<vector::Sprite>();

    Scene() {
        Stage& stage = h.engine.stage();
        // At 1.8 the 50 x 25 picture covers 90 x 45, which leaves strips 10 wide and 5 high. One
        // of the cases moves a see-through picture there.
        back->setScale(1.8);  // the clear colour bare at the right and the bottom
        stage.addChild(back);
        opaque->setPosition(6, 4);
        clear->setPosition(30, 20);
        // Smoothing belongs to the texture's data, not to the image, so it is switched off through
        // the picture before the first frame is drawn.
        sharpPicture->data()->smoothing = false;
        sharp->setPosition(52, 6);
        sharp->setScale(2.5);
        turned->setPosition(20, 30);
        turned->setRotation(0.4);
        solid->setPosition(40, 2);
        clipped->setPosition(70, 20);
        clipped->setMask(make<Quad>(20, 20));
        inClip->setPosition(4, 6);
        clipped->addChild(inClip);
        for (const DisplayObjectPtr& o : std::vector<DisplayObjectPtr>{opaque, clear, sharp, turned, solid, clipped})
            stage.addChild(o);
        dot->graphics().beginFill(0xff0000, 0.8);
        dot->graphics().drawRect(0, 0, 5, 5);
        dot->graphics().endFill();
        dot->setPosition(4, 40);
        layer->addChild(dot);
        h.engine.setVectorLayer(layer.get());
        h.engine.start();
        // Lets the engine paint before a case makes its change, so that there is a last frame to
        // paint over.
        h.runtime.advance(40);
    }
    // The engine holds a bare pointer to the layer. This body runs before any member is destroyed,
    // so the pointer is gone before the layer is.
    ~Scene() { h.engine.setVectorLayer(nullptr); }
};

// Counts the pixels that are not exactly equal. Pictures of different size give the largest
// size_t, which can never pass for the 0 the tests expect.
size_t differing(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.width() != b.width() || a.height() != b.height()) return static_cast<size_t>(-1);
    size_t n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

TEST(Repaint, AFramePaintedWhereItChangedIsTheWholeRepaint) {
    struct Case {
        const char* name;
        // One step of the change; each step is followed by a frame.
        std::function<void(Scene&, int step)> change;
        bool inPart = true;  // whether the frame is painted in part (else whole)
    } cases[] = {
        {"a picture copied as it is moves", [](Scene& s, int k) { s.opaque->setX(6 + 3.5 * k); }},
        {"a see-through picture moves over others", [](Scene& s, int k) { s.clear->setPosition(30 - 4 * k, 20 - k); }},
        {"a see-through picture moves over the bare clear colour",
         [](Scene& s, int k) { s.clear->setPosition(78 + 3 * k, 36 - k); }},
        {"a picture is hidden and shown", [](Scene& s, int k) { s.clear->setVisible(k % 2 == 0); }},
        {"pictures are removed",
         [](Scene& s, int k) {
             // Steps run from 1 to 3, so k - 1 picks one picture for each step, and the earlier
             // ones stay gone.
             const DisplayObjectPtr gone[] = {s.opaque, s.clear, s.inClip};
             gone[k - 1]->removeFromParent();
         }},
        {"a picture's pixels change",
         [](Scene& s, int k) {
             // The largest step gives 0x302010 * 3 = 0x906030, which does not carry into the alpha
             // byte, so the picture stays opaque. The pixels are written in place under the same
             // texture, and the call to changed() follows the write to report it.
             s.opaque->texture()->pixels().fill(0xff000000u | (0x302010u * static_cast<uint32_t>(k)));
             s.opaque->texture()->data()->changed();
         }},
        {"a picture changes to another", [](Scene& s, int k) { s.clear->setTexture(picture(20, 16, false, k)); }},
        {"fades and tints", [](Scene& s, int k) { s.clear->setAlpha(1 - 0.2 * k), s.opaque->setColor(0xff8040); }},
        {"a picture moves across the edge of one SDL scales",
         [](Scene& s, int k) { s.solid->setPosition(46 + 4 * k, 4 + k); }},
        {"a picture moves across a turned one", [](Scene& s, int k) { s.opaque->setPosition(14 + 2 * k, 26); }},
        {"the picture SDL scales moves and grows",
         [](Scene& s, int k) { s.sharp->setPosition(52 - 3 * k, 6 + 0.5 * k), s.sharp->setScale(2.5 + 0.3 * k); }},
        {"a picture moves under a clip and out of it",
         [](Scene& s, int k) { s.inClip->setPosition(4 + 5 * k, 6 - 3 * k); }},
        {"the clip moves", [](Scene& s, int k) { s.clipped->mask()->setX(-3.0 * k); }},
        {"two pictures swap places in the order",
         [](Scene& s, int k) { s.h.engine.stage().swapChildren(s.clear, s.opaque), s.opaque->setPosition(28, 18); }},
        {"changes far apart", [](Scene& s, int k) { s.opaque->setX(6 + k), s.inClip->setY(6 + k); }},
        {"the vector layer's picture moves", [](Scene& s, int k) { s.dot->setPosition(4 + 6 * k, 40 - k); }},
        {"the background moves: most of the frame", [](Scene& s, int k) { s.back->setX(-3.0 * k); }, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh scene, while the steps within a case build on one another. Steps
        // 2 and 3 thus paint over a frame that may itself have been painted in part.
        Scene s;
        for (int step = 1; step <= 3; ++step) {
            // The counters are read before the change, so their growth tells whether a frame was
            // painted and which way.
            const uint64_t painted = s.h.engine.framesPainted(), inPart = s.h.engine.framesPaintedInPart();
            c.change(s, step);
            s.h.runtime.advance(20);
            // Without a new frame the checks below would say nothing about this change, so the
            // test stops here.
            ASSERT_GT(s.h.engine.framesPainted(), painted) << c.name << ", step " << step;
            // The pixel check alone would also pass if every frame were painted whole. This one
            // makes sure the short way was really taken, or, for the moved background, that it was
            // not.
            EXPECT_EQ(s.h.engine.framesPaintedInPart() > inPart, c.inPart) << c.name << ", step " << step;
            PixelBuffer px;
            ASSERT_TRUE(s.h.engine.renderer().readPixels(px));
            // The frame on the target is compared with the same trees drawn afresh, with no
            // tolerance for a single pixel.
            EXPECT_EQ(differing(px, s.h.engine.drawToPixels(1)), 0u) << c.name << ", step " << step;
        }
    }
}

// After a lost device the frame is painted whole.
TEST(Repaint, AFrameAfterADeviceResetIsPaintedWhole) {
    Scene s;
    // A small move like this one is painted in part in the table above, so only the reset can be
    // the reason for a whole repaint.
    s.opaque->setX(9);
    s.h.engine.deviceReset();
    const uint64_t inPart = s.h.engine.framesPaintedInPart();
    s.h.runtime.advance(20);
    EXPECT_EQ(s.h.engine.framesPaintedInPart(), inPart);
    PixelBuffer px;
    ASSERT_TRUE(s.h.engine.renderer().readPixels(px));
    EXPECT_EQ(differing(px, s.h.engine.drawToPixels(1)), 0u);
}

namespace {
// The corners go round from the top left by way of the top right. No texture is set, so the quad
// is plain colour.
DrawQuad solidAt(double x, double y, double w, double h, uint32_t color) {
    DrawQuad q;
    q.pos[0] = Point(x, y), q.pos[1] = Point(x + w, y), q.pos[2] = Point(x + w, y + h), q.pos[3] = Point(x, y + h);
    q.color = color;
    return q;
}

// One rectangle has to cover r by itself. If two cover it only together, or the list is empty, the
// answer is false.
bool holds(const std::vector<Rect>& areas, const Rect& r) {
    for (const Rect& a : areas)
        if (a.x <= r.x && a.y <= r.y && a.right() >= r.right() && a.bottom() >= r.bottom()) return true;
    return false;
}
}  // namespace

// What the record says needs painting again: nothing for the same frame, the
// places left and taken, the whole frame for another size or clear colour.
TEST(Repaint, TheRecordTellsWhereAFrameChanged) {
    SoftwareRenderer target(100, 50);
    // The defaults let each case name just what differs between its two frames.
    struct Frame {
        int width = 100, height = 50;
        uint32_t clear = 0xff000000;
        std::vector<DrawQuad> quads;
        std::optional<Rect> clip = std::nullopt;
    };
    // The clip is set before the quads are drawn so that it applies to them, and the reset comes
    // first to begin the new frame.
    auto record = [](FrameRecord& r, const Frame& f) {
        r.reset(f.width, f.height, f.clear);
        r.setClip(f.clip);
        for (const DrawQuad& q : f.quads) r.draw(q);
    };
    const DrawQuad a = solidAt(10, 10, 8, 8, 0xff0000), b = solidAt(60, 30, 10, 6, 0x00ff00);
    // b spans x 60 to 70 and y 30 to 36, and bMoved 64 to 74 and 32 to 38. Old and new place
    // together make the expected Rect(60, 30, 14, 8).
    const DrawQuad bMoved = solidAt(64, 32, 10, 6, 0x00ff00), big = solidAt(0, 0, 100, 50, 0x0000ff);
    // These two share x 30 to 40 and y 15 to 30. Swapping them changes the picture only there,
    // hence Rect(30, 15, 10, 15).
    const DrawQuad under = solidAt(20, 10, 20, 20, 0xffff00), over = solidAt(30, 15, 20, 20, 0x00ffff);
    struct Case {
        const char* name;
        Frame before, after;
        std::optional<std::vector<Rect>> within;  // nullopt: whole; else rectangles each held
    } cases[] = {
        {"nothing changed", {.quads = {a, b}}, {.quads = {a, b}}, std::vector<Rect>{}},
        {"one quad moved", {.quads = {a, b}}, {.quads = {a, bMoved}}, std::vector<Rect>{Rect(60, 30, 14, 8)}},
        {"one quad gone", {.quads = {a, b}}, {.quads = {b}}, std::vector<Rect>{Rect(10, 10, 8, 8)}},
        {"two overlapping swapped in order",
         {.quads = {a, under, over}},
         {.quads = {a, over, under}},
         std::vector<Rect>{Rect(30, 15, 10, 15)}},
        {"cut by another clip",
         {.quads = {a, b}, .clip = Rect(0, 0, 50, 50)},
         {.quads = {a, b}, .clip = Rect(0, 0, 40, 50)},
         std::vector<Rect>{Rect(10, 10, 8, 8)}},
        {"another size", {.quads = {a}}, {.width = 120, .quads = {a}}, std::nullopt},
        {"another clear colour", {.quads = {a}}, {.clear = 0xff102030, .quads = {a}}, std::nullopt},
        {"most of the frame", {.quads = {a}}, {.quads = {a, big}}, std::nullopt},
    };
    // In the clip case a lies inside both clips and looks the same, yet its place is expected: a
    // quad under another clip counts as changed. b lies outside both and adds nothing.
    for (const Case& c : cases) {
        FrameRecord was, now;
        record(was, c.before);
        record(now, c.after);
        auto within = now.changedSince(was, target);
        ASSERT_EQ(within.has_value(), c.within.has_value()) << c.name;
        if (!within) continue;
        // An empty expectation needs its own check, since the loop over its rectangles would have
        // nothing to test.
        if (c.within->empty()) {
            EXPECT_TRUE(within->empty()) << c.name;
        }
        for (const Rect& r : *c.within) EXPECT_TRUE(holds(*within, r)) << c.name;
        long long pixels = 0;
        for (const Rect& r : *within) pixels += static_cast<long long>(r.width * r.height);
        // The answer may be larger than the places expected, but has to stay under 1250 pixels, a
        // quarter of the frame. Otherwise a single rectangle over everything would pass.
        // Overlapping rectangles are counted twice.
        EXPECT_LT(pixels, 100 * 50 / 4) << c.name;
    }
}
