#pragma once
// A filter works on the pixels of a node drawn off screen: the node is drawn
// into a buffer with room around it, the filter makes the output pixels, and
// the output is drawn in its place.

#include "rt/render/PixelBuffer.h"

namespace rt {

class FragmentFilter {
public:
    virtual ~FragmentFilter() = default;
    // Room needed on each side of the node's bounds, in pixels.
    virtual int padding() const { return 0; }
    // Output of the same size as the input.
    virtual PixelBuffer apply(const PixelBuffer& input) const = 0;
};

}  // namespace rt
