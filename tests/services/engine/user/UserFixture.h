#pragma once
// A fresh run on the virtual clock at noon of 15 June 2026, with a plain
// player and the own player's model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/user/FwUserVO.h"
#include "engine/user/User.h"
#include "engine/user/UserConsts.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "support/CoreState.h"
#include "support/VirtualRuntime.h"

class UserFixture : public ::testing::Test {
protected:
    static constexpr double kNoon15June2026 = 1781524800000;

    void SetUp() override {
        rt::StaticState::resetAll();
        resetCoreState();
        Debug::setEcho(false);
        run = std::make_unique<rt::Runtime>(testsupport::virtualClock(kNoon15June2026));
    }
    void TearDown() override {
        Framework::setUser(nullptr);
        run.reset();
    }

    // Records every change event of a player as "field=value".
    std::vector<std::string>& watch(User& user) {
        user.addEventListener(UserConsts::EVENT_VALUE_CHANGED, [this](const FwEvent& e) {
            changes.push_back(e.data["field"].toString() + "=" + e.data["value"].toString());
        });
        return changes;
    }
    bool logged(const std::string& text) const { return Debug::getAllLog("\n").find(text) != std::string::npos; }

    std::unique_ptr<rt::Runtime> run;
    std::vector<std::string> changes;
};
