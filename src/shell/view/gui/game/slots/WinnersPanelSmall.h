#pragma once
// The short preview of the room's players and winners that the wide touch
// layout draws inside its winners button: places 1 to 3 and the last place,
// or the last four players, or four empty entries. It has no artwork of its
// own; the touch caller hands it the button to draw in.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/EmptyUIContainerDisplayList.h"
#include "rt/vector/Sprite.h"

class WinnersPanelSmall : public DialogOf<WinnersPanelSmall, EmptyUIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.game::WinnersPanelSmall";
    static constexpr const char* LIBRARY = "GamePanels";
    static constexpr const char* STATE_DUMMY = "DUMMY";
    static constexpr const char* STATE_USERS = "USERS";
    static constexpr const char* STATE_WINNERS = "WINNERS";
    static constexpr const char* SYMBOL_TOP = "cl_WinnerFirstSmallTouch169";
    static constexpr const char* SYMBOL_SIMPLE = "cl_WinnerSimpleSmallTouch169";

    explicit WinnersPanelSmall(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    // Builds inside `previewButton`; the artwork and container given are not used.
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    void update();
    void updateWinners();
    void updateUsers();
    void createDummy();
    void winnersClearAll();
    rt::vector::DisplayObjectPtr createUserPlace(const std::string& userId = "", const std::string& place = "");

    // The touch caller's "winnersPanelPreview" button.
    std::weak_ptr<rt::vector::Container> previewButton;
    std::string state = STATE_USERS;
    rt::vector::SpritePtr winners;
    double userContainerHeight = 78;
    int32_t usersCount = 4;

private:
    void enter(const std::string& next);
    // The entry of that name, made when missing, at row `row`.
    void place(const std::string& name, int row, const std::string& userId, const std::string& place);
};
