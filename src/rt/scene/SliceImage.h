#pragma once
// A texture cut into a grid whose corners keep their size while the edges and
// the middle stretch to the box: nine regions (a nine-slice grid rectangle),
// or three in a row or a column (where the first region ends and how wide the
// middle is). Width and height set the box; scale still scales it. A grid
// whose middle has no size cannot stretch: the texture is drawn as it is.

#include "rt/scene/DisplayObject.h"

namespace rt {

class SliceImage;
using SliceImagePtr = std::shared_ptr<SliceImage>;

class SliceImage : public DisplayObject {
public:
    // The texture with its grid: column edges x0 < x1 and row edges y0 < y1
    // (in the texture's points); a three-slice grid spans the whole other way.
    struct Grid {
        TexturePtr texture;
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        bool valid() const;
        static Grid nineSlice(const TexturePtr& texture, const Rect& centre);
        static Grid threeSlice(const TexturePtr& texture, double first, double middle, bool vertical);
    };

    explicit SliceImage(Grid grid);

    const Grid& grid() const { return grid_; }
    double boxWidth() const { return w_; }
    double boxHeight() const { return h_; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    void render(Painter& painter, const Matrix& m, double alpha) override;

protected:
    Rect localBounds() const override { return Rect(0, 0, w_, h_); }

private:
    Grid grid_;
    double w_ = 0, h_ = 0;
    TexturePtr parts_[9];
};

}  // namespace rt
