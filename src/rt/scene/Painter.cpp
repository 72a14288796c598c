/*
 * Walks a display tree depth first: drawChild works out a node's matrix, alpha, blend mode and
 * clip, then calls the node's render, which comes back through drawChild for children or drawRect
 * for content. The clip stack and current blend mode are shared by the whole walk, so each
 * drawChild puts back what it changed before returning. A filtered node takes a detour through an
 * off-screen renderer and returns as a single quad.
 */
#include "rt/scene/Painter.h"

#include <cmath>

#include "rt/filter/FragmentFilter.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/res/Texture.h"
#include "rt/scene/DisplayObject.h"
#include "rt/scene/Sprite.h"

namespace rt {

namespace {
// Filter passes larger than this (per side) are cut to the target.
constexpr int kMaxFilterSize = 4096;
}  // namespace

void Painter::renderFrame(DisplayObject& root, uint32_t clearArgb, const Matrix& m) {
    drawCount_ = 0;
    renderer_.begin(clearArgb);
    drawNode(root, m);
    renderer_.end();
}

// Starts from a clean state, with no clips and normal blending, but leaves the draw count running;
// only renderFrame resets it.
void Painter::drawNode(DisplayObject& node, const Matrix& m, double alpha) {
    base_ = m;
    clips_.clear();
    renderer_.setClip(std::nullopt);
    blend_ = BlendMode::NORMAL;
    drawChild(node, m, alpha);
}

void Painter::drawChild(DisplayObject& child, const Matrix& parentMatrix, double parentAlpha) {
    if (!child.visible() || child.alpha() <= 0 || child.scaleX() == 0 || child.scaleY() == 0) return;
    Matrix m = parentMatrix * child.transformationMatrix();
    double alpha = parentAlpha * child.alpha();
    std::string savedBlend = blend_;
    // An AUTO node inherits its parent's mode. The saved value is restored at the end, so a node's
    // mode reaches its subtree but not its siblings.
    if (child.blendMode() != BlendMode::AUTO) blend_ = child.blendMode();

    bool clipped = false;
    if (const auto& mask = child.mask()) {
        Matrix mm = mask->parent() ? base_ * mask->getTransformationMatrix(nullptr) : m * mask->transformationMatrix();
        Rect r = mask->boundsUnder(mm);
        // The clip is the mask's bounding rectangle, not its outline.
        pushClip(r);
        clipped = true;
    }
    if (!clipped || !clips_.back().isEmpty()) {
        if (child.filter() && !walkOnly_)
            drawFiltered(child, m, alpha);
        else
            child.render(*this, m, alpha);
    }
    if (clipped) popClip();
    blend_ = savedBlend;
}

void Painter::drawFiltered(DisplayObject& child, const Matrix& m, double alpha) {
    const FragmentFilter& filter = *child.filter();
    Rect b = child.boundsUnder(m);
    int pad = std::max(0, filter.padding());
    // Rounded outwards to whole pixels, then padded: a span from 10.4 to 20.2 with padding 2
    // covers 8 to 23.
    Rect area(std::floor(b.x) - pad, std::floor(b.y) - pad, std::ceil(b.right()) - std::floor(b.x) + 2 * pad,
              std::ceil(b.bottom()) - std::floor(b.y) + 2 * pad);
    // The limit is the target grown by the padding, so content just outside the edge can still
    // spread into view.
    Rect target(-pad, -pad, renderer_.width() + 2.0 * pad, renderer_.height() + 2.0 * pad);
    area = area.intersection(target);
    int w = std::min(kMaxFilterSize, static_cast<int>(area.width));
    int h = std::min(kMaxFilterSize, static_cast<int>(area.height));
    if (w <= 0 || h <= 0) return;

    SoftwareRenderer off(w, h);
    if (!off.ok()) return;
    off.begin(0x00000000);
    Painter sub(off);
    sub.blend_ = BlendMode::NORMAL;
    // Shifted so the area's corner lands on pixel 0,0. Alpha is 1 here because the node's alpha is
    // applied once, to the finished quad below.
    child.render(sub, Matrix::translation(-area.x, -area.y) * m, 1.0);
    off.end();
    PixelBuffer input;
    if (!off.readPixels(input)) return;

    auto& cache = child.filterCache();
    if (!cache) {
        auto holder = Texture::fromPixels(PixelBuffer());
        cache = holder->data();
    }
    cache->pixels = filter.apply(input);
    cache->changed();

    DrawQuad q;
    q.pos[0] = Point(area.x, area.y);
    q.pos[1] = Point(area.x + w, area.y);
    q.pos[2] = Point(area.x + w, area.y + h);
    q.pos[3] = Point(area.x, area.y + h);
    q.uv[0] = Point(0, 0);
    q.uv[1] = Point(w, 0);
    q.uv[2] = Point(w, h);
    q.uv[3] = Point(0, h);
    // The quad holds a plain pointer; the node's cache owns the pixels, so they outlive this call.
    q.texture = cache.get();
    q.alpha = alpha;
    q.blendMode = blend_;
    q.label = &child.name();
    renderer_.draw(q);
    ++drawCount_;
}

void Painter::drawRect(const Matrix& m, const Rect& r, const Texture* tex, uint32_t color, double alpha,
                       const std::string* label) {
    if (alpha <= 0) return;
    DrawQuad q;
    q.pos[0] = m.transform(r.x, r.y);
    q.pos[1] = m.transform(r.right(), r.y);
    q.pos[2] = m.transform(r.right(), r.bottom());
    q.pos[3] = m.transform(r.x, r.bottom());
    if (tex) {
        tex->cornerPixels(q.uv);
        q.texture = tex->data().get();
    }
    q.color = color;
    q.alpha = alpha;
    q.blendMode = blend_;
    q.label = label;
    renderer_.draw(q);
    ++drawCount_;
}

void Painter::drawTexture(const Matrix& m, const Texture& tex, uint32_t color, double alpha, const std::string* label) {
    drawRect(m, tex.drawnArea(), &tex, color, alpha, label);
}

void Painter::pushClip(const Rect& r) {
    // Intersecting with the clip below means a nested mask can narrow the visible area but never
    // widen it.
    Rect c = clips_.empty() ? r : clips_.back().intersection(r);
    clips_.push_back(c);
    renderer_.setClip(c);
}

void Painter::popClip() {
    clips_.pop_back();
    renderer_.setClip(clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()));
}

}  // namespace rt
