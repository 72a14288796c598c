#pragma once
// Announces a newly reached bingo hall: its name and picture, Enter (leave
// the room for the lobby and make the hall current) or Stay, and a check box
// that shares the news. Without a hall it has nothing to show and hides.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcherFW.h"

class HallData;

class NewRoomDialog : public DialogOf<NewRoomDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game::NewRoomDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_NewRoomDialog";
    // After the log-out completes, the hall turns current this much later.
    static constexpr int ENTER_DELAY_MS = 1000;

    explicit NewRoomDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~NewRoomDialog() override;

    void setData(std::shared_ptr<HallData> hall) { newHall = std::move(hall); }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void enterNewRoom();
    void stayInCurrentRoom();
    void completeAnimBg();

    std::shared_ptr<HallData> newHall;

private:
    void share();
    void onLogOutCompleted();
    EventToken logOutToken_;
};
