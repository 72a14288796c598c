#pragma once
// The guided first visit of a bingo room: a layer over the lobby where the
// steps draw one after another; it saves the player's tutorial flags and
// ends by leaving the room for the lobby. Only scene 4 shows it.

#include <memory>

#include "engine/display/DialogOf.h"
#include "engine/display/EmptyUIContainerDisplayList.h"
#include "engine/events/EventDispatcherFW.h"
#include "view/tutorial/TutorialModel.h"

class Tutorial : public DialogOf<Tutorial, EmptyUIContainerDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.tutorial::Tutorial";
    // The panels whose input the tutorial holds while it runs (where they exist).
    static inline const char* const PANELS[] = {"CounterPanel", "WinnersPanel", "ChatDialog"};

    explicit Tutorial(bool flag);
    ~Tutorial() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void onBallDropped(const FwEvent& e);
    void createStep();
    void finishTutor(bool skipped = true);
    void onTutorialEnd(bool skipped);
    void saveTutorialState();

    std::shared_ptr<TutorialModel> model;

    // The player's tutorial state; a player without one starts from an empty record.
    static rt::Value tutorialState();
    static void setPanelsInteraction(bool on);

private:
    void stopListening();
    EventToken ballToken_{};
};
