/*
 * Draws a horizontal row with one cell per hall, showing sticker progress for open halls and the
 * reason for closed ones, and reacts to taps on the row. initialize binds the artwork and creates
 * the list, show fills the row through createElemCollectionHalls, and hide drops the list and the
 * artwork pointers. The sorted hallsWork ties it together: a hall's index there gives its cell
 * position, the list's scroll target and the hall found under a tap, so order and spacing must
 * change together. showCollectionAfterOpen holds an index into the same vector.
 */
#include "view/popups/common/profile/ProfilePageCollectionTandrimo.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/effects/ListWithScrollingHorisontal.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/user/User.h"
#include "engine/utils/GraphicUtils.h"
#include "model/game/slots/HallData.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/profile/Collection.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/common/profile/ProfileCollectionPuzzle.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{ProfilePageCollectionTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<ProfilePageCollectionTandrimo>};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// A bar's share of a total; nothing at all for a total of 0.
double share(int held, int total) { return total > 0 ? std::clamp(static_cast<double>(held) / total, 0.0, 1.0) : 0; }

// The distance from one cell to the next. The list's rowWidth, the cell positions, the container
// width and the tap calculation all use it, so they agree as long as none gets a number of its
// own.
const double kRoomWidth = 277;
}  // namespace

ProfilePageCollectionTandrimo::ProfilePageCollectionTandrimo(bool flag, std::string qualifiedName)
    : ProfilePageCollection(flag, std::move(qualifiedName)) {
    ROOM_WIDTH = static_cast<int>(kRoomWidth);
}

void ProfilePageCollectionTandrimo::initialize(const DisplayObjectPtr& mc,
                                               const std::shared_ptr<Container>& customSprite) {
    ProfilePageCollection::initialize(mc, customSprite);
    ROOM_WIDTH = static_cast<int>(kRoomWidth);
    page_ = std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "pageCollection"));
    tabCollections_ =
        page_ ? std::dynamic_pointer_cast<Container>(page_->getChildByName("collectionElemRoomSubject")) : nullptr;
    tabItems_ = page_ ? std::dynamic_pointer_cast<Container>(page_->getChildByName("collectionElemSubject")) : nullptr;
    // Released before the page check, so a missing page does not leave a list attached to earlier
    // artwork.
    list_.reset();
    if (!page_) return;
    list_ = ListWithScrollingHorisontal::create(page_, 0, 0, 472, 245);
    list_->itemsContainerBounds = rt::Rect(0, 0, 472, 245);
    list_->rowWidth = kRoomWidth;
    list_->useScrollBar = true;
    list_->sideIndicatorColor = 0x6a4a8a;
    list_->sideIndicatorRollOverColor = 0x9a7aba;
    list_->sideIndicatorShiftY = 0;
    list_->isMouseEnabled = true;
    list_->isCanClick = true;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // Taps arrive through the list because the cells have their mouse input switched off; the
    // handler works out the hall from the pointer position.
    list_->onClickHandler = [weak] {
        if (auto self = std::static_pointer_cast<ProfilePageCollectionTandrimo>(weak.lock()))
            self->onBtnViewHallsHandler();
    };
    list_->initialize();
    if (tabCollections_) {
        // The artwork's items container becomes the list's.
        if (tabCollections_->parent()) tabCollections_->parent()->removeChild(tabCollections_.get());
        list_->itemsContainer->addChild(tabCollections_);
        tabCollections_->setPosition(0, 0);
    }
    list_->addScroller();
}

void ProfilePageCollectionTandrimo::show(bool fromPopupManager) {
    // The base call comes first, and the cells are then built anew on every show, with the
    // progress of whoever is viewed now.
    ProfilePageCollection::show(fromPopupManager);
    createElemCollectionHalls();
    if (page_) page_->setVisible(true);
}

void ProfilePageCollectionTandrimo::hide(bool fromPopupManager) {
    // Tweens inside the list are ended while the pointer to it is still held; after the reset
    // below there would be no way to reach them.
    if (list_) rt::tween::Tweens::killTweensInside(list_.get());
    ProfilePageCollection::hide(fromPopupManager);
    list_.reset();
    page_.reset();
    tabCollections_.reset();
    tabItems_.reset();
}

// The own player, also assumed when no profile user is set, is judged by the hall's isAllowedNow.
// For anyone else the levels are compared directly: a hall with allowed level 10 is open to a
// player of level 10, and closed at level 9 unless it is open for all.
bool ProfilePageCollectionTandrimo::isOpen(const Game::HallPtr& hall) const {
    const auto shown = Profile::currentUser;
    if (!shown || shown == Framework::sharedUser())
        return hall->isAllowedNow(static_cast<int>(Framework::user().level()));
    return hall->allowed_level() <= shown->level() || hall->openForAll();
}

void ProfilePageCollectionTandrimo::createElemCollectionHalls() {
    if (!tabCollections_) return;
    tabCollections_->removeChildren();
    if (auto* drawn = dynamic_cast<rt::vector::Sprite*>(tabCollections_.get())) drawn->graphics().clear();
    hallsWork.clear();
    std::vector<Game::HallPtr> disabled;
    if (const auto* registry = Game::halls())
        for (const auto& [code, hall] : *registry) {
            if (!hall) continue;
            (hall->enabled() ? hallsWork : disabled).push_back(hall);
        }
    // The sort is stable, so halls with equal levels keep their registry order. Disabled halls are
    // appended afterwards unsorted, which puts them at the right end whatever level they carry.
    std::stable_sort(hallsWork.begin(), hallsWork.end(), [](const Game::HallPtr& a, const Game::HallPtr& b) {
        return a->allowed_level() < b->allowed_level();
    });
    hallsWork.insert(hallsWork.end(), disabled.begin(), disabled.end());
    int heldAll = 0, totalAll = 0;
    lastOpen_ = -1;
    auto& resources = ResourceManager::getInstance();
    for (size_t i = 0; i < hallsWork.size(); ++i) {
        const auto& hall = hallsWork[i];
        auto cell = resources.getSourceByClass("CollectionHolder", MOVIE_LIB_NAME());
        // A cell that cannot be made leaves a gap. The index still advances, so the cells after it
        // stay in the place that hallsWork and the tap calculation expect.
        if (!cell) continue;
        cell->setName(hall->code());
        auto progressMC = DialogArt::child(cell, "progressMC");
        auto bar = DialogArt::child(progressMC, "progress");
        if (bar) bar->setScaleX(0);
        // Counted before the open test, so closed and disabled halls enlarge the overall total
        // although they add nothing to heldAll.
        totalAll += getTotalCollectionsItemsCount(hall->code());
        if (auto holder = std::dynamic_pointer_cast<Container>(DialogArt::child(cell, "mcImageHalls")))
            SourcesManager::getInstance().getImage(SourcesManager::ImageTarget(holder), "halls" + hall->code() + ".png",
                                                   false, true);
        auto text = DialogArt::child(progressMC, "progressTxt");
        if (isOpen(hall)) {
            // Ends as the highest open index, since the loop runs left to right; it stays -1 when
            // no hall is open.
            lastOpen_ = static_cast<int>(i);
            const int held = getOpenCollectionItemsCount(hall->code());
            const int count = getCollectionsItemsCount(hall->code());
            DialogArt::setText(text, std::to_string(held) + " / " + std::to_string(count));
            // With 3 of 12 stickers held the bar is scaled to 0.25. More held than counted is
            // capped at 1, and a count of 0 leaves it at 0.
            if (bar) bar->setScaleX(share(held, count));
            heldAll += held;
        } else {
            if (auto* clip = dynamic_cast<rt::vector::MovieClip*>(cell.get()))
                clip->gotoAndStop(std::string("disabled"));
            if (auto pic = DialogArt::child(cell, "mcImageHalls"))
                pic->setFilters({GraphicUtils::colorize(0x6a5a7a, 1)});
            if (auto* t = dynamic_cast<rt::vector::TextField*>(text.get())) {
                auto format = t->defaultTextFormat();
                // A format without a size is left without one; otherwise the text becomes two
                // units smaller.
                if (format.size) format.size = *format.size - 2;
                t->setDefaultTextFormat(format);
                t->setTextFormat(format);
            }
            if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(text))
                Locale::applyText(
                    field, rt::Value::array({hall->enabled() ? "tex|Need_Level^" + std::to_string(hall->allowed_level())
                                                             : std::string("t|Coming_Soon")}));
        }
        // The third cell, i = 2, stands at 101 + 2 * 277 = 655.
        cell->setPosition(indentItems + static_cast<double>(i) * kRoomWidth, CELL_Y);
        if (auto* c = dynamic_cast<Container*>(cell.get())) {
            c->setMouseEnabled(false);
            c->setMouseChildren(false);
        }
        // Set after the text, filters and frame are final, so the cached picture does not have to
        // be redrawn for them.
        cell->setCacheAsBitmap(true);
        tabCollections_->addChild(cell);
    }
    if (page_) {
        auto total = DialogArt::child(page_, "totalProgress");
        DialogArt::setText(
            DialogArt::child(total, "progressTxt"),
            Locale::TEx("OverallCollectedStickers", std::to_string(heldAll) + " / " + std::to_string(totalAll)));
        if (auto mask = DialogArt::child(DialogArt::child(total, "progress"), "progressMask"))
            mask->setScaleX(share(heldAll, totalAll));
    }
    if (list_) {
        // The indent counts on both sides: three halls need 2 * 101 + 3 * 277 = 1033.
        list_->updateContainerWidth(2 * indentItems + static_cast<double>(hallsWork.size()) * kRoomWidth);
        // A hall remembered from a tap takes precedence over the last open one. If there is
        // neither, the list is not moved.
        const int target = showCollectionAfterOpen >= 0 ? showCollectionAfterOpen : lastOpen_;
        if (target >= 0) list_->moveTo(target, false);
    }
    // Used up by this build: the index belongs to the order just shown, and the next build falls
    // back to the last open hall unless another one is tapped.
    showCollectionAfterOpen = -1;
}

void ProfilePageCollectionTandrimo::onBtnViewHallsHandler() {
    if (!tabCollections_ || !list_) return;
    // Without a stage there is no pointer to read, and the origin stands in for it.
    const rt::Point local = tabCollections_->globalToLocal(
        tabCollections_->stage() ? rt::Point(tabCollections_->stage()->mouseX(), tabCollections_->stage()->mouseY())
                                 : rt::Point());
    // Reverses the cell placement: x = 400 gives floor(299 / 277) = 1, the second hall. A tap in
    // the left indent, say x = 50, gives -1 and is dropped, as is one beyond the last hall.
    const double at = std::floor((local.x - indentItems) / kRoomWidth);
    if (at < 0 || at >= static_cast<double>(hallsWork.size())) return;
    const int index = static_cast<int>(at);
    // The container moves left as the row scrolls, so its x is negated: at x = -554 the hall in
    // focus is index 2. The cast cuts off the fraction while the row is between two halls.
    const int centred = static_cast<int>(-list_->itemsContainer->x() / kRoomWidth);
    const auto& hall = hallsWork[index];
    // An open hall is remembered even when it is already centred and nothing scrolls. A closed
    // hall does not touch showCollectionAfterOpen: the first tap brings it to the centre, a
    // further one there shakes it.
    if (isOpen(hall)) {
        showCollectionAfterOpen = index;
        if (index != centred) list_->moveTo(index, true);
    } else if (index == centred) {
        showLockAnimation(hall->code());
    } else {
        list_->moveTo(index, true);
    }
}

void ProfilePageCollectionTandrimo::showLockAnimation(const std::string& hallCode) {
    if (!tabCollections_) return;
    // Cells are named by hall code, which is what makes this lookup work.
    auto cell = tabCollections_->getChildByName(hallCode);
    if (!cell) return;
    using rt::tween::TweenVars;
    // Overwrite::None leaves other tweens on the same cell running beside this one.
    rt::tween::Tweens::to(cell, 0.1,
                          TweenVars().brightness(1.3).repeating(9, true).withOverwrite(rt::tween::Overwrite::None));
    if (auto lock = DialogArt::child(cell, "lock")) {
        // Five steps of 0.1 in a row: the lock grows to 1.25, tilts 10 degrees to one side, then
        // to the other, straightens and goes back to scale 1.
        auto steps = rt::tween::Tweens::timeline();
        steps->to(lock, 0.1, TweenVars().scale(1.25))
            .to(lock, 0.1, TweenVars().rotation(10))
            .to(lock, 0.1, TweenVars().rotation(-10))
            .to(lock, 0.1, TweenVars().rotation(0))
            .to(lock, 0.1, TweenVars().scale(1));
    }
}

void ProfilePageCollectionTandrimo::showPuzzle(bool loaded) {
    // Needs a remembered hall. Since each completed build resets the index, nothing opens until an
    // open hall has been tapped or the field is set from outside; the upper bound guards the
    // access to hallsWork.
    if (!loaded || showCollectionAfterOpen < 0 || showCollectionAfterOpen >= static_cast<int>(hallsWork.size())) return;
    auto puzzle = ProfileCollectionPuzzle::getInstance();
    puzzle->setData(hallsWork[showCollectionAfterOpen]->code());
    PopupManager::showPopup(*puzzle);
}

// The count for a single cell passes true where the overall total passes false, so the
// denominators on the cells need not add up to the one in the total.
int ProfilePageCollectionTandrimo::getCollectionsItemsCount(const std::string& hallCode) {
    return Collection::getCollectionsItemsCount(hallCode, true);
}

int ProfilePageCollectionTandrimo::getTotalCollectionsItemsCount(const std::string& hallCode) {
    return Collection::getCollectionsItemsCount(hallCode, false);
}

int ProfilePageCollectionTandrimo::getOpenCollectionItemsCount(const std::string& hallCode) {
    // Counts for the player whose profile is viewed, who need not be the own player.
    return Collection::getOpenCollectionItemsCount(hallCode, Episode::viewedPlayer());
}
