/*
 * Draws the seven pictures of the splash with vector shapes and text, builds its skeleton and
 * timelines as a tree of Values, and hands both to a SkeletalBundleWriter. Everything is tied
 * together by name: a slot names its bone and its region, bone timelines (scale, rotate,
 * translate) are keyed by bone name and colour timelines by slot name, so a rename has to be made
 * in each of these places. Slots are added from the glow at the back to the banner, title and
 * sparkles. Times are in seconds from 0 to DURATION, and positions are relative to the parent
 * bone.
 */
#include "content/BigWinBundle.h"

#include <cmath>
#include <numbers>

#include "rt/vector/BitmapData.h"
#include "rt/vector/Shape.h"
#include "rt/vector/TextField.h"

namespace content {

namespace {
using rt::Value;
using rt::vector::Shape;
constexpr double kPi = std::numbers::pi;

// Renders onto a fully transparent bitmap, so whatever the shape leaves uncovered keeps alpha 0.
// The shape has to lie within 0..w by 0..h, because the bitmap cuts off the rest.
rt::PixelBuffer draw(rt::vector::DisplayObject& o, int w, int h) {
    rt::vector::BitmapData bd(w, h, true, 0);
    bd.draw(o, rt::Matrix(), {}, std::nullopt, true);
    return bd.toPixels();
}

// Adds the outline only; the caller begins the fill before it and ends it after. The vertices
// alternate between the outer and inner radius, starting straight up: 5 points give 10 vertices,
// 36 degrees apart.
void star(rt::vector::Graphics& g, double cx, double cy, int points, double outer, double inner) {
    for (int i = 0; i < points * 2; ++i) {
        double a = -kPi / 2 + i * kPi / points;
        double r = i % 2 ? inner : outer;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            g.moveTo(x, y);
        else
            g.lineTo(x, y);
    }
    // Closes the outline at the first vertex, which lies at angle -90 degrees and so at (cx, cy -
    // outer).
    g.lineTo(cx, cy - outer);
}

rt::PixelBuffer glow() {
    Shape s;
    auto& g = s.graphics();
    // The 32 faint discs shrink from radius 128 to 4 and add up towards the middle. The rim has
    // one layer, 3.5% opaque; the centre has all 32, about 68% (1 - 0.965^32).
    for (int r = 128; r > 0; r -= 4) {
        g.beginFill(0xffb347, 0.035);
        g.drawCircle(128, 128, r);
        g.endFill();
    }
    return draw(s, 256, 256);
}

rt::PixelBuffer rays() {
    Shape s;
    auto& g = s.graphics();
    // Twelve rays start 30 degrees apart and each is 12 degrees wide (180 / 12 * 0.8), leaving
    // gaps of 18. The number has to stay even for the two colours to alternate all the way round.
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        double a0 = i * 2 * kPi / n, a1 = a0 + kPi / n * 0.8;
        g.beginFill(i % 2 ? BigWinBundle::WARM : BigWinBundle::GOLD, 0.30);
        g.moveTo(200, 200);
        g.lineTo(200 + 200 * std::cos(a0), 200 + 200 * std::sin(a0));
        g.lineTo(200 + 200 * std::cos(a1), 200 + 200 * std::sin(a1));
        g.lineTo(200, 200);
        g.endFill();
    }
    return draw(s, 400, 400);
}

// Concentric discs make the rim and the face, then come the star and a pale highlight, each
// painted over the one before. The outer radius of 35 around (36, 36) leaves a clear pixel on each
// side of the 72-pixel region.
rt::PixelBuffer coin() {
    Shape s;
    auto& g = s.graphics();
    g.beginFill(0x9c5d00);
    g.drawCircle(36, 36, 35);
    g.endFill();
    g.beginFill(0xe0a21a);
    g.drawCircle(36, 36, 31);
    g.endFill();
    g.beginFill(BigWinBundle::GOLD);
    g.drawCircle(36, 36, 25);
    g.endFill();
    g.beginFill(0xb87400);
    star(g, 36, 37, 5, 15, 6.5);
    g.endFill();
    g.beginFill(0xffffff, 0.45);
    g.drawEllipse(16, 12, 22, 12);
    g.endFill();
    return draw(s, 72, 72);
}

// The smaller star is painted over the larger one around the same centre, so the larger shows as a
// rim, 5 pixels deep at the tips (27 - 22).
rt::PixelBuffer starRegion() {
    Shape s;
    auto& g = s.graphics();
    g.beginFill(BigWinBundle::WARM);
    star(g, 28, 29, 5, 27, 12);
    g.endFill();
    g.beginFill(0xffe066);
    star(g, 28, 29, 5, 22, 9.5);
    g.endFill();
    return draw(s, 56, 56);
}

// The four tips have radius 16 and so reach the edges of the 32-pixel region; a larger radius
// would be cut off.
rt::PixelBuffer sparkle() {
    Shape s;
    auto& g = s.graphics();
    g.beginFill(0xffe9a0, 0.5);
    g.drawCircle(16, 16, 6);
    g.endFill();
    g.beginFill(0xfffbe8);
    star(g, 16, 16, 4, 16, 3);
    g.endFill();
    return draw(s, 32, 32);
}

// The dark plate ends at y 120 and the gold one at 112, so 8 pixels of the dark one stay visible
// below as a thick edge. The purple field is inset by 8 to leave a gold frame, and a lighter band
// covers its upper part.
rt::PixelBuffer banner() {
    Shape s;
    auto& g = s.graphics();
    g.beginFill(0x9c5d00);
    g.drawRoundRect(0, 4, 440, 116, 60);
    g.endFill();
    g.beginFill(BigWinBundle::GOLD);
    g.drawRoundRect(0, 0, 440, 112, 60);
    g.endFill();
    g.beginFill(0x4a1273);
    g.drawRoundRect(8, 8, 424, 96, 48);
    g.endFill();
    g.beginFill(0x6d2aa8, 0.8);
    g.drawRoundRect(14, 12, 412, 40, 36);
    g.endFill();
    return draw(s, 440, 120);
}

rt::PixelBuffer title() {
    const int w = 380, h = 96;
    rt::vector::BitmapData bd(w, h, true, 0);
    // Draws the same words once more into the shared bitmap, moved by (dx, dy). Each field is as
    // large as the bitmap and centred, so the passes line up except for that offset, and later
    // passes cover earlier ones.
    auto text = [&](uint32_t color, double dx, double dy) {
        rt::vector::TextField t(w, h);
        rt::vector::TextFormat f;
        f.size = 72;
        f.bold = true;
        f.color = color;
        f.align = "center";
        t.setDefaultTextFormat(f);
        t.setText("BIG WIN");
        bd.draw(t, rt::Matrix::translation(dx, dy), {}, std::nullopt, true);
    };
    // A dark outline and a warm drop, then the gold face.
    for (int i = 0; i < 8; ++i) text(0x5a2600, 3 * std::cos(i * kPi / 4), 3 * std::sin(i * kPi / 4) + 1);
    text(BigWinBundle::WARM, 0, 4);
    text(0xffe066, 0, 0);
    return bd.toPixels();
}

// Builds one timeline key from the animated members plus its time. The curve is written only when
// given; no track here gives one to its last key, which has nothing after it to ease towards.
Value key(double time, std::initializer_list<rt::Member> members, const char* curve = nullptr) {
    Value k = Value::object(members);
    k.set("time", time);
    if (curve) k.set("curve", curve);
    return k;
}

// Writes only what differs from the plain pose (offset 0, scale 1), so most bones are just a name
// and a parent. A null parent marks the root. The one scale goes to both axes.
Value bone(const std::string& name, const char* parent, double x = 0, double y = 0, double scale = 1) {
    Value b = Value::object({{"name", name}});
    if (parent) b.set("parent", parent);
    if (x) b.set("x", x);
    if (y) b.set("y", y);
    if (scale != 1) {
        b.set("scaleX", scale);
        b.set("scaleY", scale);
    }
    return b;
}

// Visible from `in` to `out`, faded over `fade` seconds at both ends.
Value fadeInOut(double in, double out, double fade) {
    Value keys = Value::array();
    // A late start gets an extra clear key at 0, so that the track covers the time before it; with
    // in = 0 that key would only repeat the next one. fadeInOut(0.05, 2.4, 0.3) gives keys at 0,
    // 0.05, 0.35, 2.1 and 2.4. The keys stay in order only while out - in is at least twice the
    // fade.
    if (in > 0) keys.push(key(0, {{"color", "ffffff00"}}));
    keys.push(key(in, {{"color", "ffffff00"}}));
    keys.push(key(in + fade, {{"color", "ffffffff"}}));
    keys.push(key(out - fade, {{"color", "ffffffff"}}));
    keys.push(key(out, {{"color", "ffffff00"}}));
    return keys;
}
}  // namespace

// Collects bones, slots, attachments and the two timeline maps side by side, adding each part of
// the splash to all that concern it, and joins them into one skeleton at the end.
SkeletalBundleWriter BigWinBundle::writer() {
    SkeletalBundleWriter w;
    w.addRegion("glow", glow());
    w.addRegion("rays", rays());
    w.addRegion("coin", coin());
    w.addRegion("star", starRegion());
    w.addRegion("sparkle", sparkle());
    w.addRegion("banner", banner());
    w.addRegion("title", title());

    // The root carries the offset to the centre, so the other bones can use offsets from the
    // middle of the splash. A parent is pushed before its children throughout.
    Value bones = Value::array({bone("root", nullptr, CENTRE_X, CENTRE_Y), bone("glow", "root"), bone("rays", "root")});
    Value slots = Value::array();
    Value attachments = Value::object();
    Value boneTl = Value::object();
    Value slotTl = Value::object();
    // Adds a slot and its single attachment, which is named after the region. Several slots may
    // share a region: coin0 to coin9 all show "coin", so the picture is packed once.
    auto addSlot = [&](const std::string& slot, const std::string& boneName, const std::string& region) {
        slots.push(Value::object({{"name", slot}, {"bone", boneName}, {"attachment", region}}));
        attachments.set(slot, Value::object({{region, Value::object({{"region", region}})}}));
    };

    addSlot("glow", "glow", "glow");
    boneTl.set("glow", Value::object({{"scale", Value::array({key(0, {{"x", 0.2}, {"y", 0.2}}, "easeOut"),
                                                              key(0.35, {{"x", 1.5}, {"y", 1.3}}, "easeInOut"),
                                                              key(1.4, {{"x", 1.3}, {"y", 1.15}}, "easeInOut"),
                                                              key(DURATION, {{"x", 1.5}, {"y", 1.3}})})}}));
    slotTl.set("glow", Value::object({{"color", fadeInOut(0, DURATION, 0.25)}}));

    addSlot("rays", "rays", "rays");
    boneTl.set("rays",
               Value::object({{"rotate", Value::array({key(0, {{"angle", 0}}), key(DURATION, {{"angle", 45}})})},
                              {"scale", Value::array({key(0, {{"x", 0.1}, {"y", 0.1}}, "easeOutBack"),
                                                      key(0.5, {{"x", 1.1}, {"y", 1.1}})})}}));
    slotTl.set("rays", Value::object({{"color", fadeInOut(0.05, DURATION, 0.3)}}));

    // The burst: coins fly out on a wide ellipse and fall a little, stars closer in.
    for (int i = 0; i < 10; ++i) {
        std::string n = "coin" + std::to_string(i);
        // Ten directions, 36 degrees apart; the extra 8 keep the coins off the exact horizontal
        // and vertical axes.
        double a = (i * 36 + 8) * kPi / 180;
        // Varies the ellipse so the coins do not land on one line. Coin 1 has rx 280, ry 170 and
        // angle 44 degrees, so it flies to about (201, 118) and drifts on to about (232, 200) by
        // the end.
        double rx = 250 + 30 * (i % 3), ry = 150 + 20 * (i % 2);
        double x = rx * std::cos(a), y = ry * std::sin(a);
        // Staggers the take-off in groups of four: 0, 0.04, 0.08 and 0.12 s.
        double start = 0.04 * (i % 4);
        bones.push(bone(n, "root", 0, 0, 0.8 + 0.1 * (i % 3)));
        addSlot(n, n, "coin");
        // Squeezing x to 0.25 and back while y stays 1 makes a coin look as if it turns edge-on.
        // The turns run in sequence: coin 0 is narrowest at 1.0 s, coin 9 at 1.9 s and wide again
        // at 2.1 s. The growth ends by 0.62 s at the latest, which keeps the scale keys in time
        // order.
        boneTl.set(
            n, Value::object(
                   {{"translate",
                     Value::array({key(0, {{"x", 0}, {"y", 0}}), key(start, {{"x", 0}, {"y", 0}}, "easeOut"),
                                   key(start + 0.9, {{"x", x}, {"y", y}}, "easeIn"),
                                   key(DURATION, {{"x", x * 1.15}, {"y", y * 1.1 + 70}})})},
                    {"rotate", Value::array({key(0, {{"angle", 0}}), key(DURATION, {{"angle", i % 2 ? 300 : -300}})})},
                    {"scale", Value::array({key(start, {{"x", 0.2}, {"y", 0.2}}, "easeOut"),
                                            key(start + 0.5, {{"x", 1}, {"y", 1}}),
                                            key(1.0 + 0.1 * i, {{"x", 0.25}, {"y", 1}}, "easeInOut"),
                                            key(1.2 + 0.1 * i, {{"x", 1}, {"y", 1}})})}}));
        // The coins are fully clear 0.05 s before the animation ends.
        slotTl.set(n, Value::object({{"color", fadeInOut(start, DURATION - 0.05, 0.12)}}));
    }
    for (int i = 0; i < 6; ++i) {
        std::string n = "star" + std::to_string(i);
        double a = (i * 60 + 30) * kPi / 180;
        // This ellipse is smaller than the smallest of the coins (250 by 150), which keeps the
        // stars inside the ring of coins.
        double x = 175 * std::cos(a), y = 105 * std::sin(a);
        bones.push(bone(n, "root"));
        addSlot(n, n, "star");
        // The turn of 144 degrees is two fifths of a circle, so a five-pointed star ends in the
        // same outline it began with.
        boneTl.set(n,
                   Value::object({{"translate", Value::array({key(0.1, {{"x", 0}, {"y", 0}}, "easeOutBack"),
                                                              key(0.8, {{"x", x}, {"y", y}})})},
                                  {"rotate", Value::array({key(0, {{"angle", 0}}), key(DURATION, {{"angle", 144}})})},
                                  {"scale", Value::array({key(0.1, {{"x", 0.1}, {"y", 0.1}}, "easeOut"),
                                                          key(0.8, {{"x", 1.2}, {"y", 1.2}}, "easeInOut"),
                                                          key(1.5, {{"x", 0.9}, {"y", 0.9}}, "easeInOut"),
                                                          key(DURATION, {{"x", 1.1}, {"y", 1.1}})})}}));
        slotTl.set(n, Value::object({{"color", fadeInOut(0.1, DURATION, 0.2)}}));
    }

    bones.push(bone("banner", "root"));
    // As a child of the banner's bone the title grows and pulses with it; its own scale track only
    // adds a bump from 0.6 s, when the banner has reached full size.
    bones.push(bone("title", "banner", 0, -2));
    addSlot("banner", "banner", "banner");
    addSlot("title", "title", "title");
    boneTl.set("banner", Value::object({{"scale", Value::array({key(0, {{"x", 0}, {"y", 0}}),
                                                                key(0.15, {{"x", 0}, {"y", 0}}, "easeOutBack"),
                                                                key(0.6, {{"x", 1}, {"y", 1}}, "easeInOut"),
                                                                key(1.3, {{"x", 1.06}, {"y", 1.06}}, "easeInOut"),
                                                                key(2.0, {{"x", 1}, {"y", 1}})})}}));
    slotTl.set("banner", Value::object({{"color", fadeInOut(0.15, DURATION, 0.2)}}));
    boneTl.set("title", Value::object({{"scale", Value::array({key(0.6, {{"x", 1}, {"y", 1}}, "easeOut"),
                                                               key(0.75, {{"x", 1.12}, {"y", 1.12}}, "easeOutBack"),
                                                               key(1.0, {{"x", 1}, {"y", 1}})})}}));
    slotTl.set("title", Value::object({{"color", fadeInOut(0.15, DURATION, 0.2)}}));

    // Sparkles blink on the banner's rim, one after another.
    const double spots[6][2] = {{-200, -50}, {185, -55}, {-120, 58}, {150, 52}, {-30, -62}, {60, 60}};
    // The spots are offsets from the root and lie near the edges of the 440 by 120 banner, which
    // reaches 220 to each side and 60 up and down.
    for (int i = 0; i < 6; ++i) {
        std::string n = "sparkle" + std::to_string(i);
        bones.push(bone(n, "root", spots[i][0], spots[i][1]));
        addSlot(n, n, "sparkle");
        // Starts run from 0.5 to 1.75 s and a blink lasts 0.6 s, so neighbours overlap and the
        // last one ends at 2.35 s, just within DURATION. The sparkles have no colour track: scale
        // 0 hides them before and after.
        double t0 = 0.5 + 0.25 * i;
        boneTl.set(n,
                   Value::object(
                       {{"scale", Value::array({key(0, {{"x", 0}, {"y", 0}}), key(t0, {{"x", 0}, {"y", 0}}, "easeOut"),
                                                key(t0 + 0.25, {{"x", 1.3}, {"y", 1.3}}, "easeIn"),
                                                key(t0 + 0.6, {{"x", 0}, {"y", 0}})})},
                        {"rotate", Value::array({key(t0, {{"angle", 0}}), key(t0 + 0.6, {{"angle", 90}})})}}));
    }

    // The maps are put in only once they are complete, so it does not matter whether a Value is
    // shared or copied here.
    Value anim = Value::object({{"duration", DURATION}, {"bones", boneTl}, {"slots", slotTl}});
    w.setSkeleton(Value::object(
        {{"skeleton", Value::object({{"name", NAME}, {"version", "1"}, {"width", 640}, {"height", 400}, {"fps", 60}})},
         {"bones", bones},
         {"slots", slots},
         {"attachments", attachments},
         {"animations", Value::object({{ANIMATION, anim}})}}));
    return w;
}

// Draws and builds everything anew on each call. NAME becomes the base name of the three entries
// and is also the name inside the skeleton.
rt::Bytes BigWinBundle::zip() { return writer().zip(NAME); }

}  // namespace content
