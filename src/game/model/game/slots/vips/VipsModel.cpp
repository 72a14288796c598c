#include "model/game/slots/vips/VipsModel.h"

#include <cmath>

#include "Framework.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/SetupTables.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"VipsModel", &VipsModel::reset};

VipsModel::VipsModel() {
    const rt::Value& table = CommonVariables::Vips;
    for (const rt::Value& r : SetupTables::rows(table)) {
        if (!r.isObject()) continue;
        VipVO vo(r);
        if (vo.id() < 1 || vo.id() > MAX_ROWS) continue;
        if (rows_.size() <= static_cast<size_t>(vo.id())) rows_.resize(static_cast<size_t>(vo.id()) + 1);
        rows_[static_cast<size_t>(vo.id())] = vo;
    }
}

const VipVO* VipsModel::getVip(int vipId) const {
    if (vipId < 1 || static_cast<size_t>(vipId) >= rows_.size() || !rows_[static_cast<size_t>(vipId)]) return nullptr;
    return &*rows_[static_cast<size_t>(vipId)];
}

double VipsModel::vipLevelProgress() const {
    User& user = Framework::user();
    const VipVO* r = getVip(user.vipStatus());
    if (!r || r->pointUpperLimit() == r->pointLowerLimit()) return 0;
    return (std::trunc(user.vipPoints()) - r->pointLowerLimit()) /
           (static_cast<double>(r->pointUpperLimit()) - r->pointLowerLimit());
}

int VipsModel::pointsToNextLevel() const {
    User& user = Framework::user();
    const VipVO* r = getVip(user.vipStatus());
    return r ? static_cast<int>(r->pointUpperLimit() - user.vipPoints()) : 0;
}
