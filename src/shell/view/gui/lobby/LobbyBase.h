#pragma once
// The lobby's controller base: the construction of the dialog list one class
// per frame with the loading percentage, the finishing frame that shows the
// animation layers and announces "FwEventType::DIALOGS_INITIALIZED" a frame
// later, the back-key listener, and empty hooks. It owns a placement row
// ("Lobby") only for its element, which it never shows.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/display/EmptyUIContainerDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "view/gui/lobby/LobbyDialogs.h"

class LobbyBase : public EmptyUIContainerDisplayList {
public:
    LobbyBase(bool flag, std::string qualifiedName);
    ~LobbyBase() override;

    bool isUserChange = false;
    bool dialogsInitialiazed = false;
    // Classes still to be made, taken from the front.
    std::vector<LobbyDialogs::Entry> dialogsForInitialization;
    int dialogsForInitializationCount = 0;
    // The runtime time a frame may spend making the list's dialogs (the virtual clock makes them all in one).
    static constexpr double DIALOGS_MS_A_FRAME = 8;

    virtual void preloadAssets() {}
    virtual void initializeDialogs();
    virtual void init();
    virtual void onBackKeyPressed(const FwEvent& event);
    virtual void framedDialogsInitialization();
    virtual void deferredDialogInitialization(const LobbyDialogs::Entry& dialog);
    virtual void initializeDialogsFinish();
    virtual void userDataUpdated(const FwEvent& event);
    virtual void displayLobby();
    virtual void hidePopupsAndMessages();
    virtual void showFullscreenChat() {}
    virtual void hideFullscreenChat() {}
    virtual void logOut(bool toLobby = false);
    virtual void forceLogOut(std::function<void()> callback = nullptr);
    virtual void startCurrentGame() {}
    // The second-instance announcement.
    virtual void onFrameworkDoubleWindow(const FwEvent& event);

    // The qualified names made by the list so far, in order (a class standing twice once).
    const std::vector<std::string>& madeDialogs() const { return madeOrder_; }

protected:
    EventToken backKeyToken_, doubleWindowToken_;

private:
    std::set<std::string> made_;
    std::set<std::string> toldTwice_;
    std::vector<std::string> madeOrder_;
    bool makingDialogs_ = false;
    std::weak_ptr<LobbyBase> weakSelf();
    void makeDialogsForAFrame();
};
