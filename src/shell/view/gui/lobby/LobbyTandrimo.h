#pragma once
// The product's lobby, made wherever the lobby is asked for: its dialog list
// and popup registrations (LobbyDialogs), the lobby width factor, the relogin
// dialog once the application is ready, the promotions on entering the lobby
// scene, the five dialogs shown outside the popup queue hidden with it, and
// no hall-list refresh of its own.

#include "view/gui/lobby/Lobby.h"

class LobbyTandrimo : public Lobby {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.lobby::LobbyTandrimo";

    static std::shared_ptr<Lobby> getInstance() { return Lobby::getInstance(); }

    explicit LobbyTandrimo(bool flag);
    ~LobbyTandrimo() override;

    void initializeDialogs() override;
    void initializeDialogsFinish() override;
    void init() override;
    void updateHalls(bool = true) override {}
    void showFullscreenChat() override;
    void hideFullscreenChat() override;
    void hidePopupsAndMessages() override;
    void logOutToLobbyAndUserDataUpdated() override;
    void firstUpdateLobby() override {}

private:
    void onSceneChanged(const FwEvent& event);
    void onNeedToRelogin(const FwEvent& event);
    void setFullscreenChat(bool on);

    EventToken reloginToken_, sceneToken_;
};
