#pragma once
// Slides, one after another, each reel of one line that shows a slide
// symbol, one place in the symbol's direction (shown only: the evaluation and
// the report stay as they were). Machines 8 and 17: ids above 100 whose rest
// by 100 is not 0, code 2 down, any other up. Machine 12: ids 11..99 ending in
// 2 (down) or 8 (up).

#include <vector>

#include "engine/events/EventDispatcher.h"
#include "slots/core/tasks/Task.h"

class TaskSlider : public Task {
public:
    TaskSlider(int lineId, std::vector<int> spinRes)
        : Task(false, false), lineId(lineId), spinRes(std::move(spinRes)) {}
    void start() override;
    void finish() override;
    void destroy() override;

private:
    void startSlide();
    void unlisten();

    int lineId;
    std::vector<int> spinRes;
    std::vector<int> winIdsLineArr;
    int SLIDE_UP = 1;
    int SLIDE_DOWN = 2;
    int SLIDE_TYPE = 0;
    EventToken stopReelToken;
};
