#pragma once
// The bingo room's players and winners: the room's players in room order
// and, once the first bingo falls, places 1 to 3 in a fixed block on top and
// the later places in a scrolling list below, each new winner announced by a
// caption. Switched off in this product: getInstance gives none.

#include <map>
#include <memory>
#include <string>

#include "engine/display/UIContainerDisplayList.h"
#include "engine/effects/ListWithScrolling.h"
#include "rt/tween/Timeline.h"
#include "rt/vector/Sprite.h"

class WinnersPanel : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.game::WinnersPanel";
    static constexpr const char* LIBRARY = "GamePanels";
    static constexpr const char* STATE_CLOSE = "close";
    // The caption's height in the panel's artwork, and how far below it it starts.
    static constexpr double CAPTION_Y = 124;
    static constexpr double CAPTION_RISE = 65;
    static inline const std::map<std::string, std::string> WINNERS_CONTAINERS = {
        {"1", "cl_WinnerFirst"}, {"2", "cl_WinnerSecond"}, {"3", "cl_WinnerThird"}, {"default", "cl_WinnerSimple"}};

    // None in this product: the room's panels are switched off.
    static std::shared_ptr<WinnersPanel> getInstance() { return nullptr; }

    explicit WinnersPanel(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~WinnersPanel() override;

    std::string MOVIE_LIB_NAME() const override { return LIBRARY; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;

    void update(bool animate = true);
    void updateWinners(bool animate = true);
    void updateUsers(bool animate = true);
    void clearAll();
    rt::vector::DisplayObjectPtr createUserPlace(const std::string& userId, const std::string& place = "");

    // What the touch caller slides in and out; this class never sets it.
    rt::vector::DisplayObjectPtr animationMovie;
    std::shared_ptr<ListWithScrolling> listWithScrolling;
    rt::vector::SpritePtr winners;
    rt::vector::SpritePtr superWinners;
    double userContainerHeight = 36;
    rt::vector::DisplayObjectPtr panelAllowedChat, buttonDelimiter;
    double winnersHeightFull = 353;
    std::string _state;
    rt::tween::TimelinePtr entriesTimeline, captionsTimeline;
    double gap = -1;
    int32_t winnersCount = 0;
    double currentWinnersHeight = 353;

protected:
    void prepareDefaults();
    void appendUserSpriteToContainer(const rt::vector::DisplayObjectPtr& entry,
                                     const std::shared_ptr<rt::vector::Container>& container, double position = 0,
                                     double verticalOffset = 0, bool animate = true);
    void clearContainer(const std::shared_ptr<rt::vector::Container>& container);
    void setWinnersHeight(double height);

private:
    rt::vector::DisplayObjectPtr panelMC() const;
    rt::vector::DisplayObjectPtr area() const;
    void setTitle(const char* token);
    void showCaption(const std::string& place);
    void scrollToEndWhenChanged();
    double listHeight_ = 0;
};
