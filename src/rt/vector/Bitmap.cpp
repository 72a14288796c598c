/*
 * Draws bitmap data as a display object's content and reports its size; missing or empty data has
 * empty bounds and draws nothing.
 */
#include "rt/vector/Bitmap.h"

#include "rt/vector/Revision.h"
#include "rt/vector/VectorPainter.h"

namespace rt::vector {

void Bitmap::setBitmapData(BitmapDataPtr d) {
    data_ = std::move(d);
    noteChange();
}

void Bitmap::setSmoothing(bool on) {
    smoothing_ = on;
    noteChange();
}

Rect Bitmap::contentBounds() const {
    if (!data_ || data_->canvas().empty()) return Rect();
    return Rect(0, 0, data_->width(), data_->height());
}

// Mixes the data's address with its stamp, so the value follows both which data is shown and its
// pixels; doubling leaves the lowest bit for smoothing.
uint64_t Bitmap::drawStamp() const {
    uint64_t h = reinterpret_cast<uintptr_t>(data_.get());
    if (data_) h = h * 1099511628211ull ^ data_->stamp();
    return h * 2 + (smoothing_ ? 1 : 0);
}

void Bitmap::renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) {
    if (!data_ || data_->canvas().empty()) return;
    painter.target().drawImage(data_->canvas(), m, ct, smoothing_ || painter.smoothing(), painter.mask());
}

}  // namespace rt::vector
