#pragma once
// The animation layer of the flying coins, the winners' panel and the album.

#include "view/gui/common/AnimationsLayer.h"

struct AnimationsPopupsName {
    static constexpr const char* QUALIFIED_NAME = "view.gui.common::AnimationsPopups";
};
using AnimationsPopups = AnimationsLayer<AnimationsPopupsName>;
