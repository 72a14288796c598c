#pragma once
// The settings panel: a grid of buttons chosen by platform and place (voice,
// music and sound toggles, language, support, rating, community, the social
// connection, full screen, quality, assistant, leaderboards). It keeps the
// toggles' levels in the player record and saves them with one
// "changeSoundLevel" per change; the lobby status bar's mute runs through
// allSoundsOff/allSoundsOn. Subclasses replace the set and reach every handler
// by name ("click" + the row's name). The look is built on every show.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcherFW.h"
#include "rt/core/Value.h"

class PanelSettings : public DialogOf<PanelSettings, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::PanelSettings";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr int countColumn = 4;

    // The game services' leaderboard by name; nothing until the game services come.
    static inline std::function<void(const std::string& leaderboard)> showLeaderboard;
    static void reset();

    explicit PanelSettings(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~PanelSettings() override;

    virtual void initClasses();
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void onShowFunction() override;
    void onHide(bool fromPopupManager = false) override;
    virtual void doBeforeShow();
    virtual void doOnShow();
    void init();
    virtual void loadButton();
    virtual std::vector<std::string> createListButtons();
    void onMessagesUpdated();
    virtual void alignButtonsStates();

    // A handler by name ("clickSupport"); false when there is none.
    bool callHandler(const std::string& name);

    void clickSupport();
    virtual void clickLanguage();
    void clickRateUs();
    void clickGameCenter();
    virtual void clickMobile() {}
    virtual void clickVoice();
    virtual void clickMusic();
    virtual void clickSound();
    void clickFullscreen();
    virtual void clickResume();
    void clickCommunity();
    void clickFacebook();
    void clickAssistant();
    void clickQuality();
    void clickNotifications() {}
    void setAssistantEnabled(int state);
    void saveVolumeSettings();
    // The lobby status bar's switch: every sound on or off.
    static void setAllSounds(bool on);
    virtual void allSoundsOff();
    virtual void allSoundsOn();

    std::vector<std::string> arrayNameBtnWeb{"btnVoice",    "btnMusic",   "btnSound",
                                             "btnLanguage", "btnSupport", "btnCommunity"};
    std::vector<std::string> arrayNameBtnIOS{"btnVoice",    "btnMusic",   "btnSound", "btnFacebookConnect",
                                             "btnLanguage", "btnSupport", "btnRateUs"};
    std::vector<std::string> arrayNameBtnIOSGame{"btnVoice", "btnMusic", "btnSound", "btnSupport", "btnRateUs"};
    std::vector<std::string> arrayNameBtnAndroid{"btnVoice",    "btnMusic",   "btnSound",  "btnFacebookConnect",
                                                 "btnLanguage", "btnSupport", "btnRateUs", "btnGameCenter"};
    std::vector<std::string> arrayNameBtnAndroidGame{"btnVoice",   "btnMusic",  "btnSound",
                                                     "btnSupport", "btnRateUs", "btnGameCenter"};
    std::vector<std::string> arrayNameBtnAmazon = arrayNameBtnAndroid;
    std::vector<std::string> arrayNameBtnAmazonGame = arrayNameBtnAndroidGame;
    std::vector<std::string> arrayNameBtnWindows{"btnVoice",    "btnMusic",   "btnSound",  "btnFacebookConnect",
                                                 "btnLanguage", "btnSupport", "btnRateUs", "btnMobile"};
    std::vector<std::string> arrayNameBtnWindowsGame{"btnVoice",   "btnMusic",  "btnSound",
                                                     "btnSupport", "btnRateUs", "btnMobile"};

    rt::vector::DisplayObjectPtr btnVoice, btnMusic, btnSound, btnFullscreen, btnLanguage, btnQuality, btnSupport,
        btnAssistant, btnRateUs, btnGameCenter, btnNotifications, btnCommunity, btnConnectFacebook, btnMobile;

protected:
    std::shared_ptr<rt::vector::Container> look() const;
    std::shared_ptr<rt::vector::Container> mcContainer() const;
    // The present buttons with their fade delays, in fade order.
    std::vector<std::pair<rt::vector::DisplayObjectPtr, double>> presentButtons() const;
    void setConnectLabel();

private:
    void toggle(const char* field, const char* collection, const rt::vector::DisplayObjectPtr& button);
    void applyAll(int level);
    EventToken messagesToken_{};
    EventToken fullScreenToken_{};
    bool fullScreenListening_ = false;
};
