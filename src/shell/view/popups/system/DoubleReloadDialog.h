#pragma once
// Tells the player that the game is open a second time. Its button
// "buttonReload" stops reacting once pressed: with `reboot` on the web the
// host page reloads the application; otherwise the session is taken back
// (the user data asked for with the take-over flag) and, once they arrive,
// `afterTakeOver` runs. Either way the dialog then hides; it has no close button.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcher.h"

class DoubleReloadDialog : public DialogOf<DoubleReloadDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::DoubleReloadDialog";
    static constexpr const char* LIBRARY = "Messages";

    // The second window's opener ("FwEventType::FRAMEWORK_DOUBLE_WINDOW"):
    // unless shown, `reboot` on, the dialog opened and the request watchdog stopped.
    static void onDoubleWindow();
    // `getUserData` of the application object with the take-over flag (1),
    // and what follows its "FwEventType::USER_DATA_UPDATED" (the lobby resumes
    // the current game when cards are held); nothing until installed.
    static inline std::function<void(int setUdid)> requestUserData;
    static inline std::function<void()> afterTakeOver;

    explicit DoubleReloadDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~DoubleReloadDialog() override;

    // The texts of the tokens, then the dialog through the popup queue.
    void showMessage();
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void press();

    bool reboot = false;
    std::string title, basic1, basic2;

private:
    void onUserDataUpdated();

    EventToken userDataToken_;
    bool waitingForUserData_ = false;
};
