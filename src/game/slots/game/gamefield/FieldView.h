#pragma once
// The reel field's view: the machine's field layout file ("slot3", or
// "slot3_<id>" for the machines that have their own), masked to the reel
// window, with the win-line overlay that wipes in from the left and fades.
// A layout file that is missing or does not build is logged and the field
// is built in code instead (FieldLayout), so the machine still plays.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "engine/events/EventDispatcher.h"
#include "rt/scene/Quad.h"
#include "rt/scene/Sprite.h"
#include "rt/time/FrameClock.h"
#include "slots/core/LineResult.h"

class GameModel;

class FieldView : public UISpriteSB {
public:
    // Line button n of "WinLines": it shows n and a touch on it selects n lines
    // (the controller keeps "WinLines" from touches, so in play they only show).
    static constexpr const char* BUTTON_LINE = "buttonLine";

    explicit FieldView(GameModel& model);
    ~FieldView() override;

    // The field layout of a machine id.
    static std::string layoutFor(int gameId);
    const std::string& dialogLayoutSB() const { return layout_; }

    const rt::SpritePtr& root() const { return root_; }
    // Whether the tree came from the layout file.
    bool fromLayoutFile() const { return fromFile_; }
    // The field's width at scale 1 (its main background's).
    double designWidth() const;
    // Element by "|" path below the view's tree ("root|glass").
    rt::DisplayObjectPtr getDialogElement(const std::string& path) const;
    const rt::SpritePtr& gameField() const { return gameField_; }
    const rt::SpritePtr& winLines() const { return winLines_; }

    void addBackAnimationLayer(const rt::SpritePtr& layer);
    void startReels() { hideLines(); }
    void showWinLines(const std::vector<LineResult>& records);
    void animateLines(double delay);
    void lineVisible(int n, bool visible);
    void hideLines();
    // Win-line sprite n shows.
    bool isLineVisible(int n) const;
    void dispose() override;

private:
    rt::DisplayObjectPtr winLine(int n) const;
    void wireLineButtons();
    void onLineButtonTouch(rt::Event& e);
    void onLinesUpdate();

    GameModel& model_;
    std::string layout_;
    bool fromFile_ = false;
    rt::SpritePtr root_, gameField_, winLines_;
    std::shared_ptr<rt::Quad> winLinesMask_;
    std::shared_ptr<rt::FrameClock> clock_;
    EventToken linesToken_{};
    int lineCount_ = 0;
    std::vector<rt::DisplayObjectPtr> lineButtons_;
};
