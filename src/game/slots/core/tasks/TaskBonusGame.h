#pragma once
// Shows the bonus wheel of a bonus line: the line is shown as a win, and once
// the field's first showing of the winning lines is over
// ("FIELD::FAST_ANIM_END_EVENT") the wheel comes up; the task ends on
// "ApplicationEventType::BONUS_GAME_OVER". The wheel's reward is already in
// the spin's total.

#include <memory>

#include "engine/events/EventDispatcher.h"
#include "slots/core/LineResult.h"
#include "slots/core/tasks/Task.h"

class IBonusView;

class TaskBonusGame : public Task {
public:
    static constexpr const char* FAST_ANIM_END_EVENT = "FIELD::FAST_ANIM_END_EVENT";

    explicit TaskBonusGame(LineResult bonusGame) : Task(false, false), bonusGame(std::move(bonusGame)) {}
    void start() override;
    void finish() override;
    void destroy() override;

private:
    void showWheel();
    void unlisten();

    LineResult bonusGame;
    std::shared_ptr<IBonusView> _view;
    EventToken fastAnimToken;
    EventToken overToken;
};
