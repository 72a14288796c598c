/*
 * Checks the table of VIP statuses and the progress computed from the user's status and points.
 * VipsModel reads both from the shared user at each call, so player() is enough to move between
 * cases. The table itself comes from CommonVariables and is replaced by resetting the model.
 */
#include <gtest/gtest.h>

#include "Framework.h"
#include "engine/user/User.h"
#include "model/game/slots/vips/VipsModel.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"
#include "support/GameDataFixtures.h"

namespace {
// The server's statuses: 1: 0-100, 2: 100-500 (+5 %, +10 %), 3: 500-2000,
// 4: 2000-10000, 5: 10000-100000.
class VipsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        gamedatafx::useGameData(gamedatafx::serverGameData());
    }
    void TearDown() override { rt::StaticState::resetAll(); }
    void player(int status, double points) {
        Framework::user().setVipStatus(status);
        Framework::user().setVipPoints(points);
    }
    VipsModel& vips() { return VipsModel::getInstance(); }
};
}  // namespace

TEST_F(VipsModelTest, RowsByStatusAndNoneOutsideTheTable) {
    ASSERT_NE(vips().getVip(2), nullptr);
    EXPECT_EQ(vips().getVip(2)->code(), "vip_status_2");
    EXPECT_EQ(vips().getVip(2)->purchaseBonus(), 5);
    EXPECT_EQ(vips().getVip(2)->dailyBonus(), 10);
    for (int id : {0, -1, 6, 1000}) EXPECT_EQ(vips().getVip(id), nullptr) << id;
    // Five statuses give six entries: index 0 stays empty so that a status is its own index.
    ASSERT_EQ(vips().getList().size(), 6u);
    EXPECT_FALSE(vips().getList()[0].has_value());
    EXPECT_EQ(vips().getList()[5]->pointLowerLimit(), 10000);
}

TEST_F(VipsModelTest, ProgressAndPointsToTheNextStatus) {
    // For status 2 the progress is (300 - 100) / 400 = 0.5. Fractions are cut: 299.9 counts as 199
    // points above the limit, 199 / 400 = 0.4975, and the 200.1 still to go read as 200.
    struct {
        int status;
        double points;
        double progress;
        int toNext;
    } cases[] = {{2, 300, 0.5, 200},      {2, 100, 0, 400}, {2, 500, 1, 0},
                 {2, 299.9, 0.4975, 200}, {1, 0, 0, 100},   {5, 100000, 1, 0}};
    for (const auto& c : cases) {
        player(c.status, c.points);
        EXPECT_DOUBLE_EQ(vips().vipLevelProgress(), c.progress) << c.status << " " << c.points;
        EXPECT_EQ(vips().pointsToNextLevel(), c.toNext) << c.status << " " << c.points;
    }
    // At the top status there is no next one.
    EXPECT_EQ(vips().getVip(5 + 1), nullptr);
}

TEST_F(VipsModelTest, WithoutVipStatusesTheTableIsEmpty) {
    CommonVariables::reset();
    // The flag must be set before initializeVariables(), which fills the table, and the model
    // reset after it.
    Settings::VIP_ALLOWED = false;
    CommonVariables::initializeVariables();
    VipsModel::reset();
    EXPECT_EQ(vips().getVip(1), nullptr);
    // Status 2 now has no row; both getters answer 0 instead of failing.
    player(2, 300);
    EXPECT_EQ(vips().vipLevelProgress(), 0);
    EXPECT_EQ(vips().pointsToNextLevel(), 0);
}
