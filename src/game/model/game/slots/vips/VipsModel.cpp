/*
 * Keeps the VIP rows in a vector indexed by status id and measures the player's points against the
 * limits of the row that the player's current status selects.
 */
#include "model/game/slots/vips/VipsModel.h"

#include <cmath>

#include "Framework.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/SetupTables.h"
#include "rt/core/StaticState.h"

static const rt::StaticState::Join joinReset{"VipsModel", &VipsModel::reset};

VipsModel::VipsModel()
    : rows_(
          SetupTables::numberedRows<VipVO>(CommonVariables::Vips, MAX_ROWS, [](const VipVO& vo) { return vo.id(); })) {}

const VipVO* VipsModel::getVip(int vipId) const { return SetupTables::numbered(rows_, vipId); }

double VipsModel::vipLevelProgress() const {
    User& user = Framework::user();
    const VipVO* r = getVip(user.vipStatus());
    // Equal limits would make the division below one by zero, so they count as no progress.
    if (!r || r->pointUpperLimit() == r->pointLowerLimit()) return 0;
    // With limits 100 and 300, 150.7 points are cut to 150 and give 0.25; the result is not
    // clamped to 0..1.
    return (std::trunc(user.vipPoints()) - r->pointLowerLimit()) /
           (static_cast<double>(r->pointUpperLimit()) - r->pointLowerLimit());
}

int VipsModel::pointsToNextLevel() const {
    User& user = Framework::user();
    const VipVO* r = getVip(user.vipStatus());
    return r ? static_cast<int>(r->pointUpperLimit() - user.vipPoints()) : 0;
}
