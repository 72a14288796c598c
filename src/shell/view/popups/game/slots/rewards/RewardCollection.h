#pragma once
// The album panel of the rewards popup: the current episode of the round's
// hall as a grey picture with the player's stickers laid over it in a 6 x 4
// grid, where the sticker scene lands the found sticker and the completion
// scene plays its animation.

#include <functional>
#include <memory>
#include <vector>

#include "model/game/slots/CurrentAwardData.h"
#include "rt/geom/Rect.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/Container.h"
#include "view/popups/common/profile/Collection.h"

class RewardCollection {
public:
    RewardCollection(std::shared_ptr<rt::vector::Container> content, std::shared_ptr<CurrentAwardData> award);
    ~RewardCollection();
    RewardCollection(const RewardCollection&) = delete;
    RewardCollection& operator=(const RewardCollection&) = delete;

    std::shared_ptr<rt::vector::Container> MC;
    std::shared_ptr<rt::vector::Container> collectionContainer;
    std::shared_ptr<rt::vector::Container> stickersContainer;
    std::shared_ptr<rt::vector::Container> puzzleContainer;
    std::unique_ptr<Collection> collection;
    double stickerWidth = 0;
    double stickerHeight = 0;
    std::shared_ptr<CurrentAwardData> award;

    // The bounds of sticker `n` (1..24) in content coordinates; empty when it was not made.
    rt::Rect getRectItemByIndex(int n) const;
    void showCollectedItem(int n);
    void showCollectedItemFast(int n);
    // The found sticker's part into the clip's "sticker/container".
    void drawCollectedItemTo(const rt::vector::DisplayObjectPtr& clip);
    void showCompleteCollectionAnimation(std::function<void()> done);
    // Stops the completion animation (the popup closes).
    void stopTweens();

    // The grid place (1..24) of a sticker key of the current episode's row; 0 without one.
    int placeOf(const std::string& key) const;

private:
    void build();
    void addSticker(int place, bool visible);

    std::vector<rt::tween::TimelinePtr> timelines_;
};
