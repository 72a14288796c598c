#pragma once
// The VIP statuses: the table's rows by status id and the player's progress
// within the current status. The server decides the status; nothing here
// works one out from the points.

#include <memory>
#include <optional>
#include <vector>

#include "model/game/slots/vips/VipVO.h"
#include "rt/core/Singleton.h"

class VipsModel : public rt::Singleton<VipsModel> {
public:
    // Status ids above this are not table rows (a guard against bad data).
    static constexpr int MAX_ROWS = 10000;

    // Built once from the game data's VIP table (empty unless VIP statuses are allowed).
    VipsModel();

    // The row of that status; none for 0, negative ids and ids past the table.
    const VipVO* getVip(int vipId) const;
    // Index = status id; index 0 empty.
    const std::vector<std::optional<VipVO>>& getList() const { return rows_; }
    // Without a row for the player's status both give 0.
    double vipLevelProgress() const;
    int pointsToNextLevel() const;

private:
    std::vector<std::optional<VipVO>> rows_;
};
