/*
 * Fills the sticker panel of the rewards popup for the award's collection. The constructor adds
 * the panel, sets its texts and calls build(), which lays out the user's stickers of the current
 * episode and adds the newly won one hidden. Each sticker is a child named "item" plus its place,
 * and by that name getRectItemByIndex() finds where it lies and showCollectedItem() reveals it.
 * Places count from 1, while the image parts of an episode count from 0.
 * showCompleteCollectionAnimation() plays the finale for a finished episode.
 */
#include "view/popups/game/slots/rewards/RewardCollection.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/classes/Tokens.h"
#include "engine/user/User.h"
#include "engine/utils/GraphicUtils.h"
#include "model/common/CommonVariables.h"
#include "rt/time/Easing.h"
#include "rt/vector/TextField.h"
#include "view/popups/game/slots/rewards/BaseState.h"

using rt::tween::TweenVars;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

namespace {
// Null when the path leads nowhere or to something that is not a container.
std::shared_ptr<Container> containerAt(const DisplayObjectPtr& from, const std::string& path) {
    return std::dynamic_pointer_cast<Container>(BaseState::child(from, path));
}

void applyToken(const DisplayObjectPtr& from, const std::string& path, const std::string& token) {
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(BaseState::child(from, path)))
        Locale::applyText(t, rt::Value::array({"t|" + token}));
}
}  // namespace

RewardCollection::RewardCollection(std::shared_ptr<Container> content, std::shared_ptr<CurrentAwardData> award_)
    : MC(std::move(content)), award(std::move(award_)) {
    if (!award) award = std::make_shared<CurrentAwardData>();
    collection = std::make_unique<Collection>(award->hallCode, std::to_string(award->collectionItemId));
    collectionContainer = BaseState::symbol("cl_rewardsCollectionItemsContainer");
    // Without the art or a parent the sticker and puzzle containers stay unset, and the methods
    // that need them return early or skip that part.
    if (!collectionContainer || !MC) return;
    MC->addChild(collectionContainer);
    stickersContainer = containerAt(collectionContainer, "container/stickersContainer");
    puzzleContainer = containerAt(collectionContainer, "container/puzzleContainer");
    if (auto stretcher = BaseState::child(stickersContainer, "stretcher")) {
        // The stretcher spans the whole grid, so dividing it by columns and rows gives the size of
        // one sticker.
        stickerWidth = stretcher->width() / Episode::COLUMNS;
        stickerHeight = stretcher->height() / Episode::ROWS;
    }
    BaseState::setText(collectionContainer, "txtTitle", Locale::T("collect_stickers!"));
    BaseState::setText(collectionContainer, "dailyBonus/txtValue", Locale::T("to_get") + " +1");
    BaseState::setText(collectionContainer, "dailyBonus/txt", Locale::T("dailyBonusText"));
    const rt::Value hallToken = Tokens::items.isObject() ? Tokens::items.get(award->hallCode) : rt::Value();
    // A hall without a string token is shown under its raw code.
    applyToken(collectionContainer, "txtNameRoom", hallToken.isString() ? hallToken.asString() : award->hallCode);
    const int episode = collection->currentEpisodeIndex();
    BaseState::setText(collectionContainer, "txtEpisode", Locale::TEx("episode", episode));
    build();
}

RewardCollection::~RewardCollection() { stopTweens(); }

// Ends a finale still running when the panel goes away.
void RewardCollection::stopTweens() {
    for (auto& t : timelines_) t->kill();
    timelines_.clear();
}

// Looks up an item id in the current episode's table and returns its place there. Zero stands for
// a missing table, an item of another episode and a place outside the episode alike, so callers
// need just one test.
int RewardCollection::placeOf(const std::string& key) const {
    Episode* episode = collection ? collection->currentEpisode() : nullptr;
    if (!episode || !CommonVariables::Collections.isObject()) return 0;
    const rt::Value row = CommonVariables::Collections.get(episode->code());
    const rt::Value items = row.isObject() ? row.get("items") : rt::Value();
    const rt::Value item = items.isObject() ? items.get(key) : rt::Value();
    const int place = item.isObject() ? static_cast<int>(item.get("idInCollection").toInt()) : 0;
    return place >= 1 && place <= Episode::STICKERS_PER_EPISODE ? place : 0;
}

void RewardCollection::build() {
    Episode* episode = collection->currentEpisode();
    if (!episode) return;
    if (puzzleContainer) {
        episode->addImageTo(puzzleContainer);
        // The whole picture is greyed behind the stickers, which makes the collected parts stand
        // out; the finale removes the filter.
        puzzleContainer->setFilters({GraphicUtils::filterDesaturation(1, 20)});
    }
    const rt::Value collections = Framework::user().collections();
    const rt::Value entry = collections.isObject() ? collections.get(award->collectionCode) : rt::Value();
    const rt::Value items = entry.isObject() ? entry.get("items") : rt::Value();
    if (items.isObject())
        for (const auto& key : items.keys())
            if (const int place = placeOf(key)) addSticker(place, true);
    // Comes after the owned stickers: if the won one is already among them, addSticker() finds it
    // and leaves it visible.
    if (award->collectionItemId > 0) {
        // A row missing from the table still lands the sticker on its own number.
        const int place = placeOf(std::to_string(award->collectionItemId));
        // With no place in the table, item 7 goes to place 7; a number beyond the episode's last
        // place is refused by addSticker().
        addSticker(place ? place : award->collectionItemId, false);
    }
}

void RewardCollection::addSticker(int place, bool visible) {
    Episode* episode = collection->currentEpisode();
    if (!episode || !stickersContainer || place < 1 || place > Episode::STICKERS_PER_EPISODE) return;
    const std::string name = "item" + std::to_string(place);
    // A place holds one sticker. A repeated call can show it but never hides it.
    if (stickersContainer->getChildByName(name)) {
        if (visible) stickersContainer->getChildByName(name)->setVisible(true);
        return;
    }
    auto sticker = BaseState::symbol("cl_rewardsSticker");
    if (!sticker) return;
    sticker->setName(name);
    // With 5 columns, place 7 gives column 6 % 5 = 1 and row 6 / 5 = 1, the second cell of the
    // second row.
    const int column = (place - 1) % Episode::COLUMNS, row = (place - 1) / Episode::COLUMNS;
    const double cellW = stickersContainer->width() / Episode::COLUMNS;
    const double cellH = stickersContainer->height() / Episode::ROWS;
    // Half a sticker is added so that its origin falls in the middle of the cell: a sticker and
    // cell both 80 wide put column 1 at 40 + 80 = 120.
    sticker->setPosition(stickerWidth / 2 + column * cellW, stickerHeight / 2 + row * cellH);
    sticker->setVisible(visible);
    if (auto target = containerAt(sticker, "container")) episode->addImagePartTo(target, place - 1);
    stickersContainer->addChild(sticker);
}

// The sticker's bounds in MC's coordinates. Visibility is not tested, so the place of a sticker
// can be asked for before it is revealed. An unknown number gives an empty rectangle.
rt::Rect RewardCollection::getRectItemByIndex(int n) const {
    auto item = stickersContainer ? stickersContainer->getChildByName("item" + std::to_string(n)) : nullptr;
    if (!item || !MC) return {};
    return item->getBounds(MC.get());
}

// Draws the sticker's part of the picture and turns it visible. A place without a sticker is
// ignored, and without an episode it is shown undrawn.
void RewardCollection::showCollectedItem(int n) {
    auto item = stickersContainer ? stickersContainer->getChildByName("item" + std::to_string(n)) : nullptr;
    if (!item) return;
    Episode* episode = collection->currentEpisode();
    if (auto target = containerAt(item, "container"); target && episode) {
        episode->addImagePartTo(target, n - 1);
    }
    item->setVisible(true);
}

// The normal reveal has no animation to shorten, so both do the same.
void RewardCollection::showCollectedItemFast(int n) { showCollectedItem(n); }

void RewardCollection::drawCollectedItemTo(const DisplayObjectPtr& clip) {
    Episode* episode = collection ? collection->currentEpisode() : nullptr;
    auto target = containerAt(clip, "sticker/container");
    if (episode && target) episode->addImagePartTo(target, award->collectionItemId - 1);
}

void RewardCollection::showCompleteCollectionAnimation(std::function<void()> done) {
    // Brings back the picture's colours, which come into view as the stickers above it fade.
    if (puzzleContainer) puzzleContainer->setFilters({});
    auto tl = rt::tween::Tweens::timeline(0, 0, std::move(done));
    timelines_.push_back(tl);
    // The parts run side by side from the start: each step at its own time.
    auto at = [&tl](double seconds) { return seconds - tl->duration(); };
    if (stickersContainer) {
        // Pairs of start time and alpha: the stickers blink out and in twice over 0.6 seconds,
        // then fade for good until 1.0.
        const double steps[][2] = {{0, 0}, {0.15, 1}, {0.3, 0}, {0.45, 1}};
        for (const auto& s : steps) tl->to(stickersContainer, 0.15, TweenVars().alpha(s[1]), at(s[0]));
        tl->to(stickersContainer, 0.4, TweenVars().alpha(0), at(0.6));
    }
    if (auto border = BaseState::child(collectionContainer, "container/imageBorder")) {
        // The border blinks against the stickers, on while they fade out and off while they
        // return, and stays on from 0.3.
        tl->set(border, TweenVars().set("visible", 1), at(0));
        tl->set(border, TweenVars().set("visible", 0), at(0.15));
        tl->set(border, TweenVars().set("visible", 1), at(0.3));
    }
    if (auto title = BaseState::child(collectionContainer, "txtTitle")) {
        // The words change before the swell begins, so it is the new title that grows to 1.4 and
        // settles back by 0.55.
        BaseState::setText(collectionContainer, "txtTitle", Locale::T("episodeCompleted"));
        tl->to(title, 0.4, TweenVars().scale(1.4).transformAroundCenter().withEase(rt::Easing::easeOut), at(0));
        tl->to(title, 0.15, TweenVars().scale(1).transformAroundCenter(), at(0.4));
    }
    if (auto bonus = BaseState::child(collectionContainer, "dailyBonus")) {
        // The bonus drops its "to get" wording, as the extra one has now been earned.
        BaseState::setText(bonus, "txtValue", "+1");
        BaseState::setText(bonus, "txt", Locale::T("dailyBonusText"));
        tl->to(bonus, 0.4, TweenVars().scale(1.4), at(0));
        tl->to(bonus, 0.15, TweenVars().scale(1), at(0.4));
    }
}
