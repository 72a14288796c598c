#include "rt/vector/VectorPainter.h"

#include <algorithm>
#include <cmath>

#include "rt/vector/Container.h"

namespace rt::vector {

void VectorPainter::drawChild(DisplayObject& node, const Matrix& parentMatrix, const ColorTransform& parentCt) {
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
    base_ = m * node.concatenatedMatrix().inverted();
    drawBody(node, m, ct);
}

void VectorPainter::drawBody(DisplayObject& node, const Matrix& m0, const ColorTransform& ct) {
    Matrix m = m0;
    IntRect saved = target_->clip();
    if (const auto& sr = node.scrollRect()) {
        target_->setClip(saved.intersect(IntRect::around(m0.transformRect(Rect(0, 0, sr->width, sr->height)))));
        m = m0 * Matrix::translation(-sr->x, -sr->y);
    }
    if (!target_->clip().empty()) {
        node.renderContent(*this, m, ct);
        if (auto* c = dynamic_cast<Container*>(&node)) {
            auto kids = c->children();
            for (auto& k : kids) drawChild(*k, m, ct);
        }
    }
    target_->setClip(saved);
}

void VectorPainter::drawGroup(DisplayObject& node, const Matrix& m, const ColorTransform& ct) {
    int pad = 0;
    for (const auto& f : node.filters()) pad += std::max(0, f->padding());
    IntRect area = IntRect::around(node.boundsUnder(m));
    area = {area.x0 - pad, area.y0 - pad, area.x1 + pad, area.y1 + pad};
    const IntRect& clip = target_->clip();
    area = area.intersect({clip.x0 - pad, clip.y0 - pad, clip.x1 + pad, clip.y1 + pad});
    area.x1 = std::min(area.x1, area.x0 + MAX_LAYER);
    area.y1 = std::min(area.y1, area.y0 + MAX_LAYER);
    if (area.empty()) return;

    Matrix shift = Matrix::translation(-area.x0, -area.y0);
    Canvas layer(area.x1 - area.x0, area.y1 - area.y0);
    VectorPainter sub(layer, smoothing_);
    sub.base_ = shift * base_;
    sub.drawBody(node, shift * m, ColorTransform());
    for (const auto& f : node.filters()) layer = Canvas::fromPixels(f->apply(layer.toPixels()));

    if (const auto& mask = node.mask()) {
        Canvas cover(layer.width(), layer.height());
        VectorPainter mp(cover, smoothing_);
        mp.base_ = sub.base_;
        Matrix parentM = mask->parent() ? sub.base_ * mask->parent()->concatenatedMatrix() : shift * m;
        mp.ignoreFlags_ = true;
        mp.drawChild(*mask, parentM, ColorTransform());
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                float k = cover.at(x, y)[3];
                float* p = layer.at(x, y);
                for (int i = 0; i < 4; ++i) p[i] *= k;
            }
    }
    target_->drawImage(layer, Matrix::translation(area.x0, area.y0), ct, false);
}

}  // namespace rt::vector
