#pragma once
// The later calls of a desktop stand-in: each runs on the loop, and none runs
// once the stand-in is gone.

#include <functional>
#include <memory>
#include <utility>

#include "rt/core/Runtime.h"

namespace rt {

class StandInLoop {
public:
    StandInLoop() = default;
    StandInLoop(const StandInLoop&) = delete;
    StandInLoop& operator=(const StandInLoop&) = delete;
    ~StandInLoop() { *alive_ = false; }

    // `call`, made to do nothing once the owner is gone.
    std::function<void()> guarded(std::function<void()> call) const {
        return [alive = std::weak_ptr<bool>(alive_), call = std::move(call)] {
            auto a = alive.lock();
            if (a && *a) call();
        };
    }
    // Posts `call` on the current loop; false, and nothing posted, without one.
    bool post(std::function<void()> call) const {
        if (!Runtime::hasCurrent()) return false;
        Runtime::current().post(guarded(std::move(call)));
        return true;
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
