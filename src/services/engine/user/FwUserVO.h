#pragma once
// The own player's value object: a player's fields and the own player's.

#include <vector>

#include "engine/user/UserVO.h"

class FwUserVO : public UserVO {
public:
    FwUserVO();

    // The fields appended to a plain player's, in order.
    static const std::vector<UserVOFieldDef>& definitions();
};
