#pragma once
// The popup after a level-up that unlocked a machine: the machine's picture
// (the frame of "slotContainer" numbered by its id), a title and a text, and
// Yes to open it at once (from the lobby, or switching from the machine on
// screen) or No. The machine is the hall registry's lastUnlockedSlotForDialog.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class HallManager;

class NewGameUnlockedDialog : public DialogOf<NewGameUnlockedDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::NewGameUnlockedDialog";
    static constexpr const char* LIBRARY = "Popup";

    explicit NewGameUnlockedDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    void yes();
    void no();

    // The registry the machine comes from (the game facade's unless a test sets one).
    static inline HallManager* halls = nullptr;
};
