#pragma once
// What the pickers' tiles share (the avatars, the profile's avatars, the
// countries): a tile is a hand-cursor button drawn from a cached bitmap; a
// movie-clip tile shows "over" and "out" as the pointer passes, except while
// it stands at "selected".

#include <functional>

#include "rt/vector/DisplayObject.h"

namespace pickertile {

// Makes the tile a button as above; a click runs `picked`.
void arm(const rt::vector::DisplayObjectPtr& tile, std::function<void()> picked);

}  // namespace pickertile
