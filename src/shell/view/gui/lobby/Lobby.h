#pragma once
// The lobby: the staged preparation of its own and the machines' common
// atlases and one skeletal archive (four batches, each counted before its
// first request; a failed source marks the round failed, the failure message
// comes after the fourth batch and its answer starts again from the first),
// then the dialog construction, the first user-data update, entering the
// lobby scene, and showing and hiding its layers and panels. One instance:
// getInstance makes the product lobby registered in its place.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/managers/assetsloader/handlers/SourceHandler.h"
#include "view/gui/lobby/LobbyBase.h"

class ApplicationAsset;

class Lobby : public LobbyBase {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.lobby::Lobby";
    // The interaction lock after a play click lasts at most this long.
    static constexpr double INTERACTION_LOCK_MS = 10000;

    static std::shared_ptr<Lobby> getInstance();

    explicit Lobby(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~Lobby() override;

    bool lockScroller = false;
    bool newRoomAnimationPlayed = false;
    bool isClickedPlay = false;
    unsigned interactionTimeout = 0;
    int prepareCounter = 0;
    std::function<void()> prepareNextFunction;
    // Atlas descriptors of the staging waiting for their images, by asset code.
    std::map<std::string, std::string> preparedAssets;

    void init() override;
    void preloadAssets() override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    bool isVisible() const override { return shown_; }
    void onBackKeyPressed(const FwEvent& event) override;
    void displayLobby() override;
    void userDataUpdated(const FwEvent& event) override;
    void startCurrentGame() override;
    void interactionTurnOn() override;
    void interactionTurnOff() override;
    void logOut(bool toLobby = false) override;
    void forceLogOut(std::function<void()> callback = nullptr) override;

    virtual void prepareLobbyBinaries();
    virtual void prepareLobbyImages();
    virtual void prepareCommonBinaries();
    virtual void prepareCommonImages();
    virtual void onEachResourceLoadingComplete(const SourceHandlerPtr& handler, int status);
    virtual void onImageLoaded(const FwEvent& event);
    virtual void onResourcesPrepared();
    virtual void showExitGame() {}
    virtual void showSkipTutorial();
    virtual bool showDownloadRoomPacksPopup() { return false; }
    virtual void sendDailyBonusNotification();
    // The first update's offer to go back to a running bingo round.
    void returnToBingoRound();
    // The bingo rooms' play flow: it stores the hall and room to play; no room opens in this product.
    virtual void onReturnGameClicked();
    virtual void onButtonPlayClick(const std::string& hallCode, int roomId = -1);
    virtual void onRoomReady(bool dataReady);
    virtual void userDataUpdatedAndPlayClick();
    virtual void startNewGame();
    virtual void onStartNewGame() {}
    virtual void updateHalls(bool moveToCurrentHall = true);
    virtual void updateHallsWithAnimation();
    virtual void cleanInteractionTimeout();
    virtual void onBtnSpecialtyRoomsClick();
    virtual void updateClassicHalls();
    virtual void updateBuyedHalls(const std::string& hallId);
    virtual void exitToLobby();
    virtual void logOutToLobbyEventListener();
    virtual void onLogOutToLobby(const rt::Value& answer);
    virtual void onLogOutComplete(const rt::Value& answer);
    virtual void logOutToLobbyAndUserDataUpdated();
    virtual void logOutCompleteAndUserDataUpdated();
    virtual void logOutToWaitingRoom();
    virtual void logOutToWaitingRoomComplete();
    virtual void checkConnectionLostBonus();
    virtual void userConnectionLostCheckCallback(const rt::Value& answer);
    virtual void firstUpdateLobby() {}
    virtual void showGame() {}
    virtual void showLobby() {}
    void onFrameworkDoubleWindow(const FwEvent& event) override;

    // False once a source of the current round failed.
    bool resourcesReady() const { return resourcesReady_; }
    // The rounds of the staging started so far (a retry starts one more).
    int preparationRounds() const { return rounds_; }

private:
    void setResourcesReady(bool ready);
    enum class SourceKind { binary, image };
    // One batch of the staging: the rows' keys counted first, then each requested; `next` once all came.
    void prepareBatch(SourceKind kind, std::initializer_list<const ApplicationAsset*> rows, std::function<void()> next);
    // Starts a batch: its keys counted before the first request.
    void startBatch(std::set<std::string> keys, std::function<void()> next);
    void completed(const std::string& key);
    void requestImage(const ApplicationAsset& asset);
    void requestBinary(const ApplicationAsset& asset);
    void registerImage(const std::string& code, const ApplicationAsset& asset, const rt::Value& content);
    void retryPreparation();

    bool shown_ = false;
    bool resourcesReady_ = true;
    bool waitingForRetry_ = false;
    bool userDataDone_ = false;
    int rounds_ = 0;
    std::set<std::string> pending_;
    // The wait for the refreshed player (after a log-out, before a play): one at a time per kind.
    void listenUserData(EventToken& token, void (Lobby::*then)());

    EventToken sourceToken_, externalDataToken_;
    EventToken logOutToLobbyToken_, logOutCompleteToken_, waitingRoomToken_, playClickToken_;
};
