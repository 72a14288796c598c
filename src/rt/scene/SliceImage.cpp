/*
 * Cuts a texture into up to nine parts at construction and, at render time, lays them out in a box
 * of any size. Parts are stored row by row, part r * 3 + c for row r and column c, and both loops
 * rely on that order. An invalid grid has no parts: its box stays at the texture's size, the size
 * setters do nothing and render draws the whole texture.
 */
#include "rt/scene/SliceImage.h"

#include <algorithm>

#include "rt/core/Log.h"
#include "rt/scene/Painter.h"

namespace rt {

// The middle must have a size, but the outer rows and columns may be empty, as they are in a
// three-slice grid.
bool SliceImage::Grid::valid() const {
    if (!texture) return false;
    double tw = texture->width(), th = texture->height();
    return tw > 0 && th > 0 && x0 >= 0 && x1 > x0 && x1 <= tw && y0 >= 0 && y1 > y0 && y1 <= th;
}

SliceImage::Grid SliceImage::Grid::nineSlice(const TexturePtr& texture, const Rect& centre) {
    return Grid{texture, centre.x, centre.x + centre.width, centre.y, centre.y + centre.height};
}

SliceImage::Grid SliceImage::Grid::threeSlice(const TexturePtr& texture, double first, double middle, bool vertical) {
    double tw = texture ? texture->width() : 0, th = texture ? texture->height() : 0;
    // A row with first 10 and middle 20 on a 50 x 16 texture has columns ending at 10, 30 and 50,
    // and one row from 0 to 16.
    if (vertical) return Grid{texture, 0, tw, first, first + middle};
    return Grid{texture, first, first + middle, 0, th};
}

SliceImage::SliceImage(Grid grid) : grid_(std::move(grid)) {
    if (!grid_.texture) return;
    w_ = grid_.texture->width();
    h_ = grid_.texture->height();
    if (!grid_.valid()) {
        Log::error("SliceImage - a grid without a middle cannot stretch; the texture is shown unscaled");
        return;
    }
    double xs[4] = {0, grid_.x0, grid_.x1, w_}, ys[4] = {0, grid_.y0, grid_.y1, h_};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Rect region(xs[c], ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]);
            // Cells without area stay null, and render skips them.
            if (region.width > 0 && region.height > 0) parts_[r * 3 + c] = Texture::fromTexture(grid_.texture, region);
        }
}

void SliceImage::setWidth(double w) {
    // Divides the scale out, since it is applied again when drawing: a width of 100 at scale 2
    // makes a box of 50. A zero scale counts as 1.
    if (grid_.valid()) w_ = std::max(0.0, w / (scaleX() != 0 ? scaleX() : 1));
}

void SliceImage::setHeight(double h) {
    if (grid_.valid()) h_ = std::max(0.0, h / (scaleY() != 0 ? scaleY() : 1));
}

void SliceImage::render(Painter& painter, const Matrix& m, double alpha) {
    if (!grid_.texture) return;
    if (!grid_.valid()) {
        painter.drawTexture(m, *grid_.texture, 0xffffff, alpha, &name());
        return;
    }
    double tw = grid_.texture->width(), th = grid_.texture->height();
    double left = grid_.x0, right = tw - grid_.x1, top = grid_.y0, bottom = th - grid_.y1;
    // Corners shrink together when the box is smaller than they are.
    double kx = left + right > w_ && left + right > 0 ? w_ / (left + right) : 1;
    double ky = top + bottom > h_ && top + bottom > 0 ? h_ / (top + bottom) : 1;
    // With sides of 10 and 20 in a box 15 wide, kx is 0.5 and the edges fall at 0, 5, 5 and 15, so
    // the middle column vanishes.
    double xs[4] = {0, left * kx, w_ - right * kx, w_}, ys[4] = {0, top * ky, h_ - bottom * ky, h_};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const TexturePtr& part = parts_[r * 3 + c];
            Rect to(xs[c], ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]);
            if (part && to.width > 0 && to.height > 0) painter.drawRect(m, to, part.get(), 0xffffff, alpha, &name());
        }
}

}  // namespace rt
