/*
 * Holds a shared pointer to bitmap data and a smoothing flag, from which size, hits, drawing and
 * the stamp are worked out. Pixels may change behind the pointer without a setter being called,
 * which is why the stamp takes in the data's own.
 */
#pragma once
// Shows bitmap data, with or without smoothing; hit on its whole rectangle.

#include "rt/vector/BitmapData.h"
#include "rt/vector/DisplayObject.h"

namespace rt::vector {

class Bitmap;
using BitmapPtr = std::shared_ptr<Bitmap>;

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing) {}

    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr d);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);

    Rect contentBounds() const override;
    // Transparent pixels count as hits too.
    bool hitContent(const Point& p) const override { return contentBounds().contains(p); }
    void renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) override;
    uint64_t drawStamp() const override;

protected:
    const char* kindName() const override { return "rt.vector::Bitmap"; }

private:
    BitmapDataPtr data_;
    bool smoothing_;
};

}  // namespace rt::vector
