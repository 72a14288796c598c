#pragma once
// The end-of-round rewards popup of a bingo room: plays the scenes the round
// earned one after another in one content clip, with Next to hurry the
// current scene and Close once the last one has ended. A scene that ends
// while the popup is covered waits for the next show.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcherFW.h"
#include "view/popups/game/slots/rewards/BaseState.h"
#include "view/popups/game/slots/rewards/RewardCollection.h"

class RewardsDialog : public DialogOf<RewardsDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::RewardsDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_RewardsDialog";

    explicit RewardsDialog(bool flag);
    ~RewardsDialog() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void closeBtnHandler(rt::Event& e) override;

    std::shared_ptr<rt::vector::Container> content;
    std::shared_ptr<rt::vector::Container> collectionItemsContainer;
    // The album panel, made by the rewards scene and read by the sticker scenes.
    std::shared_ptr<RewardCollection> rewardCollection;
    BaseStatePtr firstState;
    BaseStatePtr lastState;
    BaseStatePtr curState;
    bool isComplete = true;
    bool isLastStateComplete = false;
    bool isPaused = false;

    // A sample award for trying the popup by hand.
    void generateDebugData();

private:
    void startShowing();
    void resume();
    void addStateToQueue(const BaseStatePtr& state);
    void nextState();
    void advance();
    void updateButtons();
    void addOtherStates();
    void onGameCenterEvent(const rt::Value& achievements);
    void onClickSkip();
    void completeShowRewards();
    void bind(const std::string& name, void (RewardsDialog::*fn)());
    void removeListeners();

    EventToken userDataToken_, gameCenterToken_;
    bool handled_ = false;
};
