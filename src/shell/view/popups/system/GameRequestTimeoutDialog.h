#pragma once
// Tells the player that a game-server request got no answer in time. Its
// button "btnConnect" is disabled once pressed (until the next build): on
// phones the dialog hides, on the web the host page reloads the application
// and the dialog stays. A later answer closes it.

#include <memory>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class GameRequestTimeoutDialog : public DialogOf<GameRequestTimeoutDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::GameRequestTimeoutDialog";
    static constexpr const char* LIBRARY = "Messages";

    static void open();

    explicit GameRequestTimeoutDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void press();
};
