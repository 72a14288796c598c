#pragma once
// The column of preview buttons at the right edge of the bingo room that
// calls the room's side panels in and out. Switched off in this product:
// getInstance gives none.

#include <memory>
#include <string>

#include "engine/display/UIContainerDisplayList.h"

class GamePanelsCaller : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.game::GamePanelsCaller";
    static constexpr const char* LIBRARY = "GamePanels";

    // None in this product: the room's panels are switched off.
    static std::shared_ptr<GamePanelsCaller> getInstance() { return nullptr; }

    explicit GamePanelsCaller(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : UIContainerDisplayList(flag, std::move(qualifiedName)) {}

    std::string MOVIE_LIB_NAME() const override { return LIBRARY; }
};
