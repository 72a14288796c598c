/*
 * Walks a display tree and puts each node on the target, children after their parent's content and
 * so over it. drawChild() joins the node's matrix and colours to its parent's, then picks
 * drawBody() for a plain node or drawGroup() for one with a mask or filters, which is drawn on a
 * layer of its own first. With a part list set, the same walk runs on a measuring canvas and notes
 * a hash and an area for what draws, a group counting as one. base_ must match the target in use,
 * since masks are placed through it.
 */
#include "rt/vector/VectorPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "rt/vector/Container.h"

namespace rt::vector {

namespace {
// Order counts: each value is mixed into the result of those before it, so the same values in
// another order give another hash.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    Hash& add(uint64_t v) {
        h = (h ^ v) * 1099511628211ull;
        return *this;
    }
    Hash& add(double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return add(bits);
    }
    Hash& add(const Matrix& m) { return add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty); }
    Hash& add(const ColorTransform& ct) {
        return add(ct.redMultiplier)
            .add(ct.greenMultiplier)
            .add(ct.blueMultiplier)
            .add(ct.alphaMultiplier)
            .add(ct.redOffset)
            .add(ct.greenOffset)
            .add(ct.blueOffset)
            .add(ct.alphaOffset);
    }
    Hash& add(const IntRect& r) {
        return add(static_cast<uint64_t>(r.x0))
            .add(static_cast<uint64_t>(r.y0))
            .add(static_cast<uint64_t>(r.x1))
            .add(static_cast<uint64_t>(r.y1));
    }
};
}  // namespace

void VectorPainter::drawChild(DisplayObject& node, const Matrix& parentMatrix, const ColorTransform& parentCt) {
    // Taken once and cleared, so only the mask's own root skips the flags; its descendants still
    // obey theirs.
    bool top = ignoreFlags_;
    ignoreFlags_ = false;
    if (!top && (!node.visible() || node.isMask())) return;
    Matrix m = parentMatrix * node.matrix();
    ColorTransform own = node.colorTransform();
    own.alphaMultiplier *= std::clamp(node.alpha(), 0.0, 1.0);
    ColorTransform ct = parentCt.concat(own);
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    if (node.mask() || !node.filters().empty())
        drawGroup(node, m, ct);
    else
        drawBody(node, m, ct);
}

void VectorPainter::drawContent(DisplayObject& node, const Matrix& m, const ColorTransform& ct) {
    // Chosen so that base_ times the node's concatenated matrix gives m again, which puts masks
    // elsewhere in the tree in matching pixels.
    base_ = m * node.concatenatedMatrix().inverted();
    drawBody(node, m, ct);
}

void VectorPainter::drawBody(DisplayObject& node, const Matrix& m0, const ColorTransform& ct) {
    Matrix m = m0;
    IntRect saved = target_->clip();
    if (const auto& sr = node.scrollRect()) {
        target_->setClip(saved.intersect(IntRect::around(m0.transformRect(Rect(0, 0, sr->width, sr->height)))));
        // Moves the content so that the rectangle's corner lands on the node's origin: with x at
        // 30, content at 30 shows at 0.
        m = m0 * Matrix::translation(-sr->x, -sr->y);
    }
    if (!target_->clip().empty()) {
        if (parts_) {
            // Drops what earlier drawing touched, so the next take holds this node's own pixels
            // only.
            target_->takeTouched();
            node.renderContent(*this, m, ct);
            IntRect drawn = target_->takeTouched();
            if (!drawn.empty()) {
                Hash h;
                h.add(m).add(ct).add(target_->clip()).add(node.drawStamp()).add(static_cast<uint64_t>(smoothing_));
                parts_->push_back({node.serial(), h.h, drawn});
            }
        } else {
            node.renderContent(*this, m, ct);
        }
        if (auto* c = dynamic_cast<Container*>(&node)) {
            auto kids = c->children();
            for (auto& k : kids) drawChild(*k, m, ct);
        }
    }
    target_->setClip(saved);
}

void VectorPainter::drawGroup(DisplayObject& node, const Matrix& m, const ColorTransform& ct) {
    int pad = 0;
    // Filters run one after another, so their paddings add up: 4 and 6 need 10 pixels on each
    // side.
    for (const auto& f : node.filters()) pad += std::max(0, f->padding());
    IntRect area = IntRect::around(node.boundsUnder(m));
    area = {area.x0 - pad, area.y0 - pad, area.x1 + pad, area.y1 + pad};
    const IntRect& clip = target_->clip();
    // Pixels just outside the clip are kept, because a filter can carry them into view.
    area = area.intersect({clip.x0 - pad, clip.y0 - pad, clip.x1 + pad, clip.y1 + pad});
    area.x1 = std::min(area.x1, area.x0 + MAX_LAYER);
    area.y1 = std::min(area.y1, area.y0 + MAX_LAYER);
    if (area.empty()) return;
    if (target_->isMeasuring()) {
        measureGroup(node, m, ct, area);
        return;
    }

    Matrix shift = Matrix::translation(-area.x0, -area.y0);
    Canvas layer(area.x1 - area.x0, area.y1 - area.y0);
    VectorPainter sub(layer, smoothing_);
    sub.base_ = shift * base_;
    // Drawn with an identity colour transform: ct is applied once, when the finished layer goes
    // onto the target.
    sub.drawBody(node, shift * m, ColorTransform());
    for (const auto& f : node.filters()) layer = Canvas::fromPixels(f->apply(layer.toPixels()));

    if (const auto& mask = node.mask()) {
        Canvas cover(layer.width(), layer.height());
        VectorPainter mp(cover, smoothing_);
        mp.base_ = sub.base_;
        // The mask sits where its own parent puts it, not under the masked node; without a parent
        // it takes the node's matrix.
        Matrix parentM = mask->parent() ? sub.base_ * mask->parent()->concatenatedMatrix() : shift * m;
        mp.ignoreFlags_ = true;
        mp.drawChild(*mask, parentM, ColorTransform());
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                // Colour and alpha are scaled together, so a cover alpha of 0.5 halves all four
                // channels.
                float k = cover.at(x, y)[3];
                float* p = layer.at(x, y);
                for (int i = 0; i < 4; ++i) p[i] *= k;
            }
    }
    target_->drawImage(layer, Matrix::translation(area.x0, area.y0), ct, false);
}

// The group as one part: anything that changes inside it changes the whole
// area (a filter spreads a change; the mask cuts it).
void VectorPainter::measureGroup(DisplayObject& node, const Matrix& m, const ColorTransform& ct, const IntRect& area) {
    if (!parts_) return;
    Matrix shift = Matrix::translation(-area.x0, -area.y0);
    std::vector<Part> inner;
    Canvas probe = Canvas::measuring(area.x1 - area.x0, area.y1 - area.y0);
    VectorPainter sub(probe, smoothing_);
    sub.base_ = shift * base_;
    sub.parts_ = &inner;
    sub.drawBody(node, shift * m, ColorTransform());
    if (const auto& mask = node.mask()) {
        Canvas cover = Canvas::measuring(probe.width(), probe.height());
        VectorPainter mp(cover, smoothing_);
        mp.base_ = sub.base_;
        mp.parts_ = &inner;
        Matrix parentM = mask->parent() ? sub.base_ * mask->parent()->concatenatedMatrix() : shift * m;
        mp.ignoreFlags_ = true;
        mp.drawChild(*mask, parentM, ColorTransform());
        // Closes the mask's parts with its serial, so the hash also tells which mask is set, even
        // one that draws nothing.
        inner.push_back({mask->serial(), 0, IntRect()});
    }
    Hash h;
    h.add(ct).add(area).add(static_cast<uint64_t>(smoothing_));
    for (const auto& f : node.filters()) h.add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(f.get())));
    for (const Part& p : inner) h.add(p.node).add(p.signature).add(p.area);
    IntRect drawn = area.intersect(target_->clip());
    if (!drawn.empty()) parts_->push_back({node.serial(), h.h, drawn, true});
}

}  // namespace rt::vector
