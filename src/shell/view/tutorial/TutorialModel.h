#pragma once
// The running tutorial's state: the sprite the steps draw in, the step
// classes still to run and the current step.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/vector/Sprite.h"

class TutorialStep;

class TutorialModel {
public:
    using StepFactory = std::function<std::shared_ptr<TutorialStep>()>;

    int skipped = 0;
    std::shared_ptr<rt::vector::Sprite> MC;
    std::vector<StepFactory> steps;
    std::shared_ptr<TutorialStep> currentStep;
    int currentStepId = 0;
    // The owner's next step (the tutorial's createStep).
    std::function<void()> createStep;
    // The owner's end (the tutorial's finishTutor).
    std::function<void(bool skipped)> finishTutor;

    std::string currentStepString() const {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", currentStepId);
        return buf;
    }
};
