#pragma once
// Tells the player that a game-server request got no answer in time. Its
// button "btnConnect" is disabled once pressed (until the next build): on
// phones the dialog hides, on the web the host page reloads the application
// and the dialog stays. A later answer closes it.

#include <memory>

#include "engine/display/PopupDisplayList.h"

class GameRequestTimeoutDialog : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::GameRequestTimeoutDialog";

    static std::shared_ptr<GameRequestTimeoutDialog> getInstance() {
        return UIContainer::getInstance<GameRequestTimeoutDialog>();
    }
    using UIContainer::getInstance;
    static void open();

    explicit GameRequestTimeoutDialog(bool flag);

    std::string MOVIE_LIB_NAME() const override { return "Messages"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void press();
};
