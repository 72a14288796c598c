#pragma once
// Moves the player between the lobby and a machine: owns the chooser view
// while the lobby is shown, answers "ApplicationEventType::START_GAME_REQUESTED"
// (load the machine, then set it up and hide the lobby; from an open machine
// it first tears that one down under a screenshot) and
// "ApplicationEventType::LOBBY_REQUESTED" (tear the machine down and show a
// new chooser and the lobby).
//
// One start at a time: a request while a machine loads is ignored. A load
// that fails gives up the start, takes the busy action down and restores the
// screen (the lobby with a new chooser when a machine had been left for it),
// so every machine can be opened again.

#include <memory>

#include "engine/events/EventDispatcher.h"
#include "model/game/slots/SlotLoader.h"
#include "rt/core/Singleton.h"
#include "slots/lobby/LobbyChooseGameView.h"

class SlotConfig;

class LobbyChooseGameController : public rt::Singleton<LobbyChooseGameController> {
public:
    ~LobbyChooseGameController();

    void createLobbyView();
    // Refreshes the tiles' overlays.
    void update();
    // The start step: loads nextGameConfig unless a load runs.
    void startGame();

    const LobbyChooseGameViewPtr& view() const { return view_; }
    SlotLoader& slotLoader() { return slotLoader_; }
    bool gameStartRequested() const { return gameStartRequested_; }
    const SlotConfig* nextGameConfig() const { return nextGameConfig_; }

private:
    friend class rt::Singleton<LobbyChooseGameController>;
    LobbyChooseGameController();
    void onStartGameRequested(const FwEvent& e);
    void onLobbyRequested(const FwEvent& e);
    void onLoadComplete();
    void onLoadFailed();
    void removeMachineAtlases();
    void dropView();
    void listenDestroyed(std::function<void()> then);

    LobbyChooseGameViewPtr view_;
    bool gameStartRequested_ = false;
    bool destroying_ = false;            // waiting for the open machine's teardown
    bool lobbyUnderScreenshot_ = false;  // a machine was left for this load; the lobby is hidden
    SlotLoader slotLoader_;
    const SlotConfig* nextGameConfig_ = nullptr;
    EventToken startToken_{}, lobbyToken_{}, beforeDestroyToken_{}, destroyedToken_{};
};
