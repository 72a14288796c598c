#pragma once
// The base of the popups of the vector display list. A show takes the cast of
// the layers behind (unless one is active), then shows through the popup
// queue with its show effect (FwEffects). Artwork that is not among the library
// classes is fetched as the movie rootFolder + "/" + movieName, at most five
// attempts in a row; a movie that does not arrive, or arrives without the
// popup's class, is tried again while attempts remain and otherwise given up
// with a logged error, the popup leaving the queue so the next one shows.
//
// A popup whose look cannot be made (its class missing from the movie that
// came, or no movie) never stays on screen as a bare backdrop: it leaves the
// stage and the queue, the cast and the busy indicator's movie action go, and
// `lookMissing` tells the player (the message box of a failed load, filled
// by the wiring); the class's absence is reported once per popup.

#include <functional>
#include <string>
#include <vector>

#include "engine/display/UIContainerDisplayList.h"
#include "engine/managers/assetsloader/handlers/SourceHandler.h"

class PopupDisplayList : public UIContainerDisplayList {
public:
    static constexpr int MAX_LOADING_ATTEMPTS = 5;
    static constexpr const char* SIMPLE_FADE_IN = "SIMPLE_FADE_IN";
    static constexpr const char* SIMPLE_FADE_OUT = "SIMPLE_FADE_OUT";
    static constexpr double FADE_IN_SECONDS = 0.3;
    static constexpr double FADE_OUT_SECONDS = 0.05;

    PopupDisplayList(bool flag, std::string qualifiedName, bool doCastOnShow = true,
                     std::string onShowEffect = SIMPLE_FADE_IN, std::string onHideEffect = SIMPLE_FADE_OUT);
    ~PopupDisplayList() override;

    bool useBlurForCast = false;
    bool useBlackoutForCast = false;
    std::string onShowEffect;
    std::string onHideEffect;
    int showType = 1;
    std::vector<std::string> sourceClasses;
    std::string movieName;
    std::string baseMovieName;
    int loadingAttempts = 0;
    bool showAfterLoading = true;
    bool loadingInProgress = false;
    std::string rootFolder = "popups";
    std::string classReference;
    std::vector<std::string> castSceneLayers;

    void setSKIN_MODIFIER(const std::string& skin) override;
    void hide(bool fromPopupManager = false) override;
    void onHide(bool fromPopupManager = false) override;
    void show(bool fromPopupManager = false) override;
    virtual void onCastDone();
    void showSceneChild() override;
    virtual void onShowFunction();
    virtual void onHideFunction();
    virtual void showPopup(int showType = 1);
    virtual void load();
    virtual void loadAndShow();
    virtual void startMovieLoading(bool showAfterLoading = true);
    virtual void onMovieLoaded(const SourceHandlerPtr& handler, int status);
    virtual bool onSourceLoaded();
    virtual void onSourceNotLoaded();
    void onResize() override;

    bool isCurrentlyVisible() const { return _isCurrentlyVisible; }

    // How the player hears that a popup could not be shown (the popup's
    // qualified class name); nothing until the wiring fills it.
    static inline std::function<void(const std::string&)> lookMissing;
    static void reset();
    static std::vector<std::string> unfilled();

protected:
    void afterConstruction() override;

private:
    // Plays a named effect of FwEffects on the look; without a look the completion runs at once.
    void applyEffect(const std::string& effect, std::function<void()> done);
    std::string movieFile() const;
    // The show found no look: off the stage and out of the queue, and the player told.
    void giveUpShowing();
    bool _isCurrentlyVisible = false;
    bool _fromPopupManager = false;
    bool waitingForCast_ = false;
    EventToken castToken_;
};
