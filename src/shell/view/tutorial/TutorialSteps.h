#pragma once
// The tutorial's two steps and their small-screen forms: step 1 shows the
// room picture and waits for the play button; step 2 opens a room, drops the
// first ball and shows the hint.

#include "engine/events/EventDispatcherFW.h"
#include "view/tutorial/TutorialStep.h"

class TutorialStep1 : public TutorialStep {
public:
    int id() const override { return 1; }
    void createNextStep(double delaySeconds = 0) override;

protected:
    void init() override;
    void addSkipButton() override;
    // The picture, its texts and the play button, shared by both forms.
    void addPicture(const std::string& symbol, double x);
};

class TutorialStep1Touch169 : public TutorialStep1 {
protected:
    void init() override;
    void addSkipButton() override;
};

class TutorialStep2 : public TutorialStep {
public:
    ~TutorialStep2() override;
    int id() const override { return 2; }
    void destroy() override;

protected:
    void init() override;
    void onSceneChanged();
    void onRoundStarted();

    EventToken sceneToken_{};
    int sceneChanges_ = 0;
};

class TutorialStep2Touch169 : public TutorialStep2 {};
