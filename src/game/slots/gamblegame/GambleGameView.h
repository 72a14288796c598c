#pragma once
// The gamble game's screen, built from the layout "gamble" (1128 x 600) and
// stretched over the GPU stage: the bank and the next bank, the history of
// right colours, the card, the red and black guesses, collect (while not
// lost) and close (once lost) in the same place, and the final-win panel.
// Presses while a card animation runs are ignored; otherwise the buttons
// dispatch on the view "RED_OR_BLACK_CLICK" {state}, "COLLECT_CLICK" and
// "CLOSE_CLICK".

#include <memory>

#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "rt/text/TextField.h"

class GambleGameModel;

class GambleGameView : public UISpriteSB {
public:
    static constexpr const char* RED_OR_BLACK_CLICK = "RED_OR_BLACK_CLICK";
    static constexpr const char* COLLECT_CLICK = "COLLECT_CLICK";
    static constexpr const char* CLOSE_CLICK = "CLOSE_CLICK";
    static constexpr double WIDTH = 1128, HEIGHT = 600;

    // The layout as it ships with the program.
    static std::string layout();

    explicit GambleGameView(GambleGameModel& model);
    ~GambleGameView() override;

    // Bank, next bank, then which of collect and close shows.
    void update();
    // The final-win panel with the bank.
    void showWin();
    // Stretches the view over the stage.
    void fitStage(double stageWidth, double stageHeight);
    void dispose() override;

    std::shared_ptr<rt::TextField> historyTf;
    rt::DisplayObjectPtr element(const std::string& path) const { return getDialogElement(path); }

private:
    void wire(const std::string& name, const char* type, const char* state);

    GambleGameModel& model_;
    std::vector<std::pair<rt::DisplayObjectPtr, rt::ListenerId>> buttons_;
};
