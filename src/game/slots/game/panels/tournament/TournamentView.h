#pragma once
// The tournament panel at the left of the reels, built from the
// "tournament" layout file: the tournament of the current bet's category
// with its pool, top bet, three ranking rows around the player and the time
// left ("normal"); the player's final place during the pause after it
// ("win"); a connecting message while offline ("connect"). It refreshes
// itself from the tournament and bet events until it is disposed.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/layoutbuilder/UISpriteSB.h"
#include "engine/events/EventDispatcher.h"
#include "rt/text/TextField.h"

class GameModel;

class TournamentView : public UISpriteSB {
public:
    static constexpr const char* LAYOUT = "tournament";

    explicit TournamentView(GameModel& model);
    ~TournamentView() override;

    void update();
    void updateTimer();
    void dispose() override;

    // "mm:ss" of a time left; empty at 0 or less.
    static std::string timeText(double seconds);
    // Loads a picture into a holder (the sources manager's getImage unless a test replaces it).
    static std::function<void(const rt::SpritePtr& holder, const std::string& path)> loadPicture;
    static void reset();

    rt::DisplayObjectPtr element(const std::string& path) const { return UISpriteSB::getDialogElement(path); }
    std::string textOf(const std::string& path) const;

private:
    void setText(const rt::DisplayObjectPtr& root, const std::string& path, const std::string& text) const;
    // A token array (remembered, so it follows a language switch).
    void setTokens(const rt::DisplayObjectPtr& root, const std::string& path, const std::string& item) const;
    void setVip(const rt::SpritePtr& vip, const std::string& texture) const;
    void picture(const std::string& holderPath, const std::string& photo) const;

    GameModel& model_;
    rt::SpritePtr normal_, win_, connect_, notEnabled_;
    bool disposed_ = false;
    EventToken completeToken_{}, updateToken_{}, betToken_{}, timerToken_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
