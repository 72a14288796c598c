#pragma once
// The slot chooser of the lobby on the GPU tree: 21 machine tiles in two
// rows of a horizontally scrolling list over the background "back_lobby",
// in lobby order (the hall registry's order 1 to 21). The list starts right
// of the event-center layer and keeps its scroll position for the next view.
//
// For a player registered by this start it also samples the frame rate once a
// second for a minute, once per run, and reports it as "user.fps".

#include <memory>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/scene/Image.h"
#include "rt/scene/Sprite.h"
#include "rt/ui/List.h"
#include "rt/ui/TiledColumnsLayout.h"
#include "slots/lobby/LobbyChooseGameItem.h"

class HallManager;

class LobbyChooseGameView : public rt::Sprite {
public:
    static constexpr int ITEMS = 21;
    static constexpr double LIST_HEIGHT = 600;
    static constexpr double MAX_WIDTH = 1138;
    static constexpr int FPS_SAMPLES = 60;

    // The scroll position kept from the last disposed view, in whole design pixels.
    static inline int HORIZONTAL_SCROLL_POS = 0;
    static inline bool fpsSent = false;
    // The frame-rate sampling has started in this run (the game view waits for it).
    static inline bool fpsCounterInishialized = false;

    // halls: the registry (the game facade's when null).
    explicit LobbyChooseGameView(HallManager* halls = nullptr);
    ~LobbyChooseGameView() override;

    void update();
    void dispose() override;
    void onResize();
    void onShowGame();
    void onCloseGame();

    const rt::ListPtr& slider() const { return slider_; }
    const std::vector<LobbyChooseGameItemPtr>& rooms() const { return rooms_; }
    const std::shared_ptr<rt::TiledColumnsLayout>& layout() const { return layout_; }
    const rt::ImagePtr& bg() const { return bg_; }
    const std::vector<int>& fpsCounter() const { return fpsCounter_; }

    static void reset();

private:
    void updatePadding();
    void startFps();
    void onFpsTick();
    void endFps();

    rt::ListPtr slider_;
    rt::ImagePtr bg_;
    std::shared_ptr<rt::TiledColumnsLayout> layout_;
    std::vector<LobbyChooseGameItemPtr> rooms_;
    bool roomsCreated_ = false;
    bool disposed_ = false;
    std::vector<int> fpsCounter_;
    int fps_ = 0;
    bool fpsRunning_ = false;
    rt::TimerId timer_ = 0;
    uint64_t paddingTween_ = 0;
    EventToken resizeToken_{}, bannerAddedToken_{}, bannerRemovedToken_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

using LobbyChooseGameViewPtr = std::shared_ptr<LobbyChooseGameView>;
