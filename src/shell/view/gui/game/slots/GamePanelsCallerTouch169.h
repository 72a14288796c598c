#pragma once
// The wide touch layout's side-panel caller: three preview buttons, of which
// the winners button slides the full winners panel in from the right edge
// and carries the winners preview. The panels it controls are those made;
// in this product none is, and getInstance gives none.

#include <memory>
#include <string>
#include <vector>

#include "view/gui/game/slots/GamePanelsCaller.h"

class GamePanelsCallerTouch169 : public GamePanelsCaller {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.game::GamePanelsCallerTouch169";
    static constexpr double SLIDE_SECONDS = 0.3;
    static inline const std::vector<std::string> DIALOGS = {"view.gui.game::WinnersPanel"};
    static inline const std::vector<std::string> BUTTONS = {"ballsHistoryPreview", "winnersPanelPreview",
                                                            "chatPreview"};

    // None in this product: the room's panels are switched off.
    static std::shared_ptr<GamePanelsCallerTouch169> getInstance() { return nullptr; }

    explicit GamePanelsCallerTouch169(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : GamePanelsCaller(flag, std::move(qualifiedName)) {}

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void hide(bool fromPopupManager = false) override;
    void updatePosition();
    void ballsHistoryPreviewClick() {}
    void buttonClosePanelsClick();
    void hideCalledDialog(const std::shared_ptr<UIContainerDisplayList>& panel);
    void showCalledDialog(const std::shared_ptr<UIContainerDisplayList>& panel);

    double offsetX = 4;
    int32_t buttonsX = 0;
    bool isAnimatedRightPanels = true;

private:
    // Shows the panel named (a qualified name) and hides the others; "" hides them all.
    void selectPanel(const std::string& qualifiedName);
    rt::vector::DisplayObjectPtr button(const std::string& name) const;
};
