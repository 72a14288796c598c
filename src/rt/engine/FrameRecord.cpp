/*
 * Records a frame's clips and quads as a Renderer, so it can be replayed into a target or compared
 * with the frame before. draw() stores with each quad its clip, texture version, pixel box and
 * hash; the comparisons rely on these rather than on the live texture. changedSince() lines up the
 * quads of two records, gathers the boxes of the unmatched ones into a few areas, and grows those
 * until they are fit to repaint. A record must be reset() before a new frame is drawn into it, or
 * the commands pile up.
 */
#include "rt/engine/FrameRecord.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "rt/res/Texture.h"

namespace rt {

namespace {
// Beyond this many quads changed each way the frame is painted whole rather
// than lined up quad by quad.
constexpr size_t kMostPairs = 256 * 256;

bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

// The multiplication carries bits upward only; adding the shifted old value brings high bits back
// down.
uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull + (h >> 29); }
// Doubles go in by their bits, so 0.0 and -0.0 hash apart. sameQuad() then calls such quads
// different, which costs a repaint but loses no change.
uint64_t mix(uint64_t h, double v) { return mix(h, std::bit_cast<uint64_t>(v)); }

// Boxes are half open (right and bottom excluded), so two that merely share an edge do not
// intersect.
bool intersects(const int a[4], const int b[4]) { return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]; }
bool inside(const int a[4], const int b[4]) { return a[0] >= b[0] && a[1] >= b[1] && a[2] <= b[2] && a[3] <= b[3]; }
bool empty(const int a[4]) { return a[2] <= a[0] || a[3] <= a[1]; }
long long areaOf(const int a[4]) { return empty(a) ? 0 : static_cast<long long>(a[2] - a[0]) * (a[3] - a[1]); }
void unite(int into[4], const int a[4]) {
    // An empty box still has coordinates; they must not stretch the union.
    if (empty(a)) return;
    if (empty(into)) {
        std::copy(a, a + 4, into);
        return;
    }
    into[0] = std::min(into[0], a[0]), into[1] = std::min(into[1], a[1]);
    into[2] = std::max(into[2], a[2]), into[3] = std::max(into[3], a[3]);
}
struct Box {
    int v[4];
};
// Joining two areas costs the pixels the union adds; painting them apart
// costs a pass over the quads, worth it for a 64 x 64 square or a 64th of the target.
constexpr long long kWorthApart = 64 * 64;
constexpr size_t kMostAreas = 4;

// Pixels the union covers beyond the two areas: 10 x 10 boxes at x 0 and x 20 unite to 30 x 10, so
// 300 - 200 = 100. Overlap can make it negative.
long long waste(const Box& a, const Box& b) {
    Box u = a;
    unite(u.v, b.v);
    return areaOf(u.v) - areaOf(a.v) - areaOf(b.v);
}

// Joins the areas that overlap; true when any did.
bool mergeOverlapping(std::vector<Box>& areas) {
    bool any = false;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j)
            if (intersects(areas[i].v, areas[j].v)) {
                unite(areas[i].v, areas[j].v);
                areas.erase(areas.begin() + static_cast<long>(j));
                // The grown area may now reach boxes already passed over, so the inner scan starts
                // again just after i.
                j = i;
                any = true;
            }
    // True also tells changedSince() to go round again, which catches an area that grew over one
    // earlier in the list.
    return any;
}

// Takes a changed box into the areas: joined with one it is near, and the
// areas kept few.
void add(std::vector<Box>& areas, const int box[4], long long worthApart) {
    if (empty(box)) return;
    Box b{{box[0], box[1], box[2], box[3]}};
    for (Box& a : areas)
        if (intersects(a.v, b.v) || waste(a, b) < worthApart) {
            unite(a.v, b.v);
            mergeOverlapping(areas);
            return;
        }
    areas.push_back(b);
    // Over the limit, the pair whose union wastes least is joined, until few enough are left.
    while (areas.size() > kMostAreas) {
        size_t bi = 0, bj = 1;
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                if (waste(areas[i], areas[j]) < waste(areas[bi], areas[bj])) bi = i, bj = j;
        unite(areas[bi].v, areas[bj].v);
        // bj is greater than bi, so erasing it leaves bi's place in the list valid.
        areas.erase(areas.begin() + static_cast<long>(bj));
        mergeOverlapping(areas);
    }
}
}  // namespace

void FrameRecord::reset(int width, int height, uint32_t clear) {
    width_ = width, height_ = height, clear_ = clear;
    clip_.reset();
    commands_.clear();
    quads_.clear();
}

void FrameRecord::setClip(const std::optional<Rect>& clip) {
    Command c;
    c.isClip = true;
    c.clip = clip;
    // Kept as state too, so that each later quad carries its own clip and can be compared without
    // looking back for the clip command.
    clip_ = clip;
    commands_.push_back(std::move(c));
}

void FrameRecord::draw(const DrawQuad& quad) {
    Command c;
    c.quad = quad;
    c.clip = clip_;
    // Id and version are copied now. Read through the quad at comparison time, a texture altered
    // since would show its new version for the old frame as well.
    if (quad.texture) c.textureId = quad.texture->id, c.textureVersion = quad.texture->version;
    // The corners' box, a pixel wider each way for the renderers' rounding,
    // under the clip and on the target.
    double l = quad.pos[0].x, t = quad.pos[0].y, r = l, b = t;
    for (const Point& p : quad.pos)
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    // The clip is rounded outward, so pixels it covers in part stay in the box.
    if (clip_) {
        l = std::max(l, std::floor(clip_->x)), t = std::max(t, std::floor(clip_->y));
        r = std::min(r, std::ceil(clip_->right())), b = std::min(b, std::ceil(clip_->bottom()));
    }
    auto whole = [](double v, double lo, double hi) { return static_cast<int>(std::clamp(v, lo, hi)); };
    const double w = width_, h = height_;
    // A quad from 10.2 to 19.5 gives 9 to 21, then is held to the target. One well outside the
    // clip ends up with right before left, which empty() recognises.
    c.box[0] = whole(std::floor(l) - 1, 0, w), c.box[1] = whole(std::floor(t) - 1, 0, h);
    c.box[2] = whole(std::ceil(r) + 1, 0, w), c.box[3] = whole(std::ceil(b) + 1, 0, h);
    // A clip of no size at x 5 would still come out as 4 to 6 after the widening, so the box is
    // emptied here.
    if (clip_ && (clip_->width <= 0 || clip_->height <= 0)) c.box[2] = c.box[0], c.box[3] = c.box[1];
    // The hash takes in the fields sameQuad() compares. A field added to one belongs in the other,
    // or changes go unseen or equal quads look different.
    uint64_t hh = mix(mix(mix(0xcbf29ce484222325ull, c.textureId), c.textureVersion), uint64_t{quad.color});
    hh = mix(mix(hh, quad.alpha), uint64_t{std::hash<std::string>()(quad.blendMode)});
    for (int k = 0; k < 4; ++k) hh = mix(mix(mix(mix(hh, quad.pos[k].x), quad.pos[k].y), quad.uv[k].x), quad.uv[k].y);
    if (clip_) hh = mix(mix(mix(mix(hh, clip_->x), clip_->y), clip_->width), clip_->height);
    c.hash = hh;
    quads_.push_back(commands_.size());
    commands_.push_back(std::move(c));
}

// Commands go out in recorded order, which overlapping quads depend on. begin() and end() on the
// target are left to the caller.
void FrameRecord::replay(Renderer& target) const {
    for (const Command& c : commands_)
        if (c.isClip)
            target.setClip(c.clip);
        else
            target.draw(c.quad);
}

bool FrameRecord::Command::sameQuad(const Command& o) const {
    // Unequal hashes settle most differing pairs cheaply; equal ones are still compared field by
    // field, since hashes can collide.
    if (hash != o.hash || textureId != o.textureId || textureVersion != o.textureVersion) return false;
    const DrawQuad &p = quad, &q = o.quad;
    if (p.color != q.color || p.alpha != q.alpha || p.blendMode != q.blendMode || !sameClip(clip, o.clip)) return false;
    for (int k = 0; k < 4; ++k)
        if (p.pos[k].x != q.pos[k].x || p.pos[k].y != q.pos[k].y || p.uv[k].x != q.uv[k].x || p.uv[k].y != q.uv[k].y)
            return false;
    return true;
}

// Stricter than changedSince(): clip commands must match by position too, so an additional
// setClip() makes the records differ even where the quads are the same.
bool FrameRecord::sameAs(const FrameRecord& o) const {
    if (width_ != o.width_ || height_ != o.height_ || clear_ != o.clear_ || commands_.size() != o.commands_.size())
        return false;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command &a = commands_[i], &b = o.commands_[i];
        if (a.isClip != b.isClip) return false;
        if (a.isClip ? !sameClip(a.clip, b.clip) : !a.sameQuad(b)) return false;
    }
    return true;
}

std::optional<std::vector<Rect>> FrameRecord::changedSince(const FrameRecord& last, const Renderer& target) const {
    if (width_ != last.width_ || height_ != last.height_ || clear_ != last.clear_) return std::nullopt;
    // The quads both frames draw in the same order paint the same pixels in
    // both; a pixel that none of the others touches is unchanged.
    const auto &was = last.quads_, &now = quads_;
    auto same = [&](size_t i, size_t j) { return last.commands_[was[i]].sameQuad(commands_[now[j]]); };
    // Marks the quads matched in both frames; whatever stays 0 counts as changed.
    std::vector<char> keptWas(was.size()), keptNow(now.size());
    size_t head = 0;
    while (head < was.size() && head < now.size() && same(head, head)) keptWas[head] = keptNow[head] = 1, ++head;
    size_t tail = 0;
    // Subtracting head keeps a quad from being matched from both ends, as when A A becomes A A A.
    while (tail < was.size() - head && tail < now.size() - head && same(was.size() - 1 - tail, now.size() - 1 - tail))
        keptWas[was.size() - 1 - tail] = keptNow[now.size() - 1 - tail] = 1, ++tail;
    // Only the middles need the table: A B C D to A X C D has head 1 and tail 2, leaving n and m
    // at 1.
    const size_t n = was.size() - head - tail, m = now.size() - head - tail;
    if (n > 0 && m > 0) {
        // This bounds the table's memory and time, and also keeps the shared length, at most the
        // smaller of n and m, within uint16_t.
        if (n * m > kMostPairs) return std::nullopt;
        // The longest run of quads the middles share in order.
        std::vector<uint16_t> len((n + 1) * (m + 1), 0);
        // The additional row and column stay 0 and stand for an exhausted side, so i + 1 and j + 1
        // need no bounds check.
        auto at = [&](size_t i, size_t j) -> uint16_t& { return len[i * (m + 1) + j]; };
        // Filled from the end: at(i, j) is the longest match possible from i and j onward, which
        // the forward walk below then follows.
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                at(i, j) = same(head + i, head + j) ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                                                    : std::max(at(i + 1, j), at(i, j + 1));
        for (size_t i = 0, j = 0; i < n && j < m;) {
            if (same(head + i, head + j))
                keptWas[head + i] = keptNow[head + j] = 1, ++i, ++j;
            else if (at(i + 1, j) >= at(i, j + 1))
                ++i;
            else
                ++j;
        }
    }
    std::vector<Box> areas;
    // Small targets get a lower limit: 320 x 200 gives 64000 / 64 = 1000 pixels instead of 4096.
    const long long worthApart = std::min(kWorthApart, static_cast<long long>(width_) * height_ / 64);
    // A quad that went leaves its old place to repaint and one that came adds its new place; a
    // moved quad does both.
    for (size_t i = 0; i < was.size(); ++i)
        if (!keptWas[i]) add(areas, last.commands_[was[i]].box, worthApart);
    for (size_t j = 0; j < now.size(); ++j)
        if (!keptNow[j]) add(areas, commands_[now[j]].box, worthApart);
    // Growing an area can make it cut another quad or overlap another area, so this repeats until
    // nothing moves. It ends because boxes lie on the target and areas only grow or merge.
    for (bool changed = true; changed;) {
        changed = false;
        // A quad the target would paint otherwise when cut takes an area over it whole.
        for (Box& area : areas)
            for (size_t j : now) {
                // Kept quads are looked at as well, since they are painted again wherever an area
                // covers them.
                const Command& c = commands_[j];
                if (empty(c.box) || !intersects(c.box, area.v) || inside(c.box, area.v) ||
                    target.cutExactly(c.quad, c.clip))
                    continue;
                unite(area.v, c.box);
                changed = true;
            }
        changed = mergeOverlapping(areas) || changed;
    }
    // The areas no longer overlap here, so the sum counts no pixel twice.
    long long changedPixels = 0;
    std::vector<Rect> out;
    for (const Box& a : areas) {
        changedPixels += static_cast<long long>(a.v[2] - a.v[0]) * (a.v[3] - a.v[1]);
        out.emplace_back(a.v[0], a.v[1], a.v[2] - a.v[0], a.v[3] - a.v[1]);
    }
    // Past three quarters of the target a whole paint is chosen: at 800 x 600, more than 360000
    // changed pixels.
    if (changedPixels * 4 > static_cast<long long>(width_) * height_ * 3) return std::nullopt;
    return out;
}

}  // namespace rt
