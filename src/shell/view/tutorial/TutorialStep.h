#pragma once
// The base of the tutorial's steps: the pieces every step shares (picture,
// click area, hand, skip button and the store of pending step timers) and the
// helpers the steps draw with.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "rt/core/Runtime.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/tutorial/TutorialModel.h"

class TutorialStep : public std::enable_shared_from_this<TutorialStep> {
public:
    static constexpr const char* LIBRARY = "Tutorial";
    static constexpr const char* NEXT_RECT_NAME = "currentStepNextRect";

    virtual ~TutorialStep() = default;

    // Makes a step: its init, then the skip button on top of the sprite.
    template <class T>
    static std::shared_ptr<TutorialStep> make() {
        std::shared_ptr<TutorialStep> step = std::make_shared<T>();
        step->MC = model ? model->MC : nullptr;
        step->init();
        if (skipButton && step->MC) step->MC->addChild(skipButton);
        return step;
    }

    virtual int id() const { return 0; }
    virtual void create() {}
    virtual void destroy();
    virtual void drawNextStepRect(double x, double y, double width, double height);
    virtual void createNextStep(double delaySeconds = 0);

    // Shared by all steps.
    static inline TutorialModel* model = nullptr;
    static inline std::shared_ptr<rt::vector::MovieClip> background;
    static inline std::shared_ptr<rt::vector::Sprite> currentStepNextRect;
    static inline std::shared_ptr<rt::vector::MovieClip> hand;
    static inline std::shared_ptr<rt::vector::Container> skipButton;
    static inline std::shared_ptr<rt::vector::DisplayObject> shadow;
    static inline std::map<std::string, rt::TimerId> timeouts;

    static void skipTextClicked();
    // A one-shot step timer under a code; a delay of 0 or less calls at once.
    static void addTimeout(const std::string& code, std::function<void()> fn, double ms);
    static void resetTimeout(const std::string& code);
    static void clearAllTimeouts();
    static void reset();

    std::shared_ptr<rt::vector::Sprite> MC;

    bool isCurrent() const;

protected:
    virtual void init() {}
    virtual void addSkipButton() {}
    virtual void showHandDelayed(double ms, double x, double y, double startAlpha = 1);
    virtual void showHand(double x, double y, double startAlpha = 1);
    virtual void hideHand();
    virtual void showArrowsDelayed(double ms, double leftX, double rightX, double y, double scale = 1, int set = 1);
    virtual void showArrows(double leftX, double rightX, double y, double scale = 1, int set = 1);
    virtual void hideArrows(int set = 1);
    virtual void alignToCell() {}
    virtual void stepBingoRollOver() {}
    virtual void stepBingoRollOut() {}
    virtual void removeMC(const rt::vector::DisplayObjectPtr& clip);
    virtual void makeButtonWithStates(const rt::vector::DisplayObjectPtr& clip, std::function<void()> fn,
                                      bool inactiveAfterUse = true);

    // A child of the picture by name, or null.
    static rt::vector::DisplayObjectPtr part(const std::string& name);
    static std::shared_ptr<rt::vector::TextField> textOf(const rt::vector::DisplayObjectPtr& clip,
                                                         const std::string& name);
    static bool smallScreen();
};
