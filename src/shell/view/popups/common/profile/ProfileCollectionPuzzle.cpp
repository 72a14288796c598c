/*
 * Shows a hall's sticker album one episode at a time, with bookmarks at both sides, the picture
 * greyed and the viewed player's stickers laid over it. setData names the hall and perhaps a new
 * sticker, and must come before show, which builds the Collection and draws its current page
 * through showEpisode. Bookmarks and swipes both go through turnTo, which turns the page or says
 * why it is locked. A new sticker flies to its place, and filling the last place starts
 * completion. hide ends the animations and drops the clips.
 */
#include "view/popups/common/profile/ProfileCollectionPuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/classes/Locale.h"
#include "engine/classes/Tokens.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/user/User.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/GraphicUtils.h"
#include "engine/utils/MathUtils.h"
#include "model/common/Settings.h"
#include "rt/platform/Capabilities.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"
#include "view/gui/common/AnimationsPopups.h"
#include "view/popups/common/EpisodeCompleteDialog.h"
#include "view/popups/common/profile/Collection.h"
#include "view/popups/common/profile/EpisodeLockedDialog.h"
#include "view/popups/common/profile/EpisodeSoonDialog.h"
#include "view/popups/common/profile/ProfilePuzzleInfo.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ProfileCollectionPuzzle::QUALIFIED_NAME,
                                            &ProfileCollectionPuzzle::instance};

namespace {
using rt::tween::Tweens;
using rt::tween::TweenVars;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// These three tables are indexed by a bookmark's distance from the current page, so they need at
// least EPISODES entries; entry 0 is the current page's own mark, or the parking place of a hidden
// one.
const double kRightX[] = {649, 657, 663};
const double kLeftX[] = {152, 144, 138};
const double kScales[] = {1, 0.9, 0.8};

double randomAngle() {
    return MathUtils::rand(static_cast<int>(-ProfileCollectionPuzzle::MAX_STICKER_ANGLE),
                           static_cast<int>(ProfileCollectionPuzzle::MAX_STICKER_ANGLE));
}

bool isPhone() { return CapabilitiesFW::getScreenType() == CapabilitiesFW::SCREEN_TYPE_SMALL; }

// Sets scale 1 keeping the centre where it is.
void unscaleAroundCentre(const DisplayObjectPtr& o) {
    // The tween has no length, so it acts as a setter; overwriting ends a zoom still running on
    // the object, which would otherwise go on changing the scale.
    if (o) Tweens::to(o, 0, TweenVars().scale(1).transformAroundCenter().withOverwrite(rt::tween::Overwrite::All));
}
}  // namespace

ProfileCollectionPuzzle::ProfileCollectionPuzzle(bool flag, std::string qualifiedName)
    : DialogOf(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL, "Profile_CollectionSticker", "Profile_sticker_animationText"};
}

// A press in progress has its listener on the stage, which outlives this popup.
ProfileCollectionPuzzle::~ProfileCollectionPuzzle() { stopPress(); }

double ProfileCollectionPuzzle::dragPrecision() {
    // On small screens the limit follows the density: 400 dpi gives 2, 320 dpi gives 1.6.
    // onRelease compares it with distances in the popup's own coordinates.
    return isPhone() ? rt::Capabilities::info().screenDPI / 200.0 : 10.0;
}

void ProfileCollectionPuzzle::setData(const std::string& hallCode, const std::string& collectionItemId,
                                      const rt::Value& completeCollection) {
    (void)completeCollection;
    // Only stored here; show and showEpisode read them. An empty item id means the album is just
    // browsed, with no new sticker.
    hallCode_ = hallCode;
    collectionItem_ = collectionItemId;
}

DisplayObjectPtr ProfileCollectionPuzzle::part(const std::string& path) const {
    return DialogArt::path(MC.list, path, '/');
}

void ProfileCollectionPuzzle::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    container_ = std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "container"));
    picture_ = std::dynamic_pointer_cast<Container>(DialogArt::child(container_, "puzzleContainer"));
    stickers_ = std::dynamic_pointer_cast<Container>(DialogArt::child(container_, "stickersContainer"));
    border_ = DialogArt::child(container_, "imageBorder");
    shadow_ = DialogArt::child(container_, "centerShadow");
    if (picture_) {
        // Presses are heard on container_ instead, and onPress tests them against the picture's
        // area.
        picture_->setMouseEnabled(false);
        picture_->setMouseChildren(false);
    }
    info_ = std::make_unique<ProfilePuzzleInfo>(
        std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "infoDialog")));
    soon_ = std::make_unique<EpisodeSoonDialog>(
        std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "soonDialog")));
    locked_ = std::make_unique<EpisodeLockedDialog>(
        std::dynamic_pointer_cast<Container>(DialogArt::child(MC.list, "lockedDialog")));
    // The clips keep these listeners and the popup keeps the clips, so the listeners refer back to
    // the popup weakly.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<ProfileCollectionPuzzle>(weak.lock()); };
    if (auto btn = DialogArt::child(MC.list, "btnInfo")) {
        MouseManager::addDefaultMouseListenersForButton(btn, {rt::vector::MouseEvent::CLICK});
        btn->addEventListener(rt::vector::MouseEvent::CLICK, [self](rt::Event&) {
            if (auto s = self()) s->onInfo();
        });
    }
    // The first child gives the picture area its size. It is measured now, before any episode
    // picture is added, and showEpisode keeps this child when it clears the rest.
    if (auto stretcher = picture_ && picture_->numChildren() > 0 ? picture_->getChildAt(0) : nullptr) {
        cellW_ = stretcher->width() / COLUMNS;
        cellH_ = stretcher->height() / ROWS;
    }
    for (const char* side : {"btnEpisodeRight", "btnEpisodeLeft"})
        for (int i = 1; i <= EPISODES; ++i) {
            auto mark = DialogArt::child(MC.list, side + std::to_string(i));
            if (!mark) continue;
            if (auto* s = dynamic_cast<rt::vector::Sprite*>(mark.get())) {
                s->setButtonMode(true);
                s->setUseHandCursor(true);
            }
            // A click on the lock should reach the bookmark under it, which then explains the
            // lock.
            if (auto* lock = dynamic_cast<rt::vector::InteractiveObject*>(DialogArt::child(mark, "lock").get()))
                lock->setMouseEnabled(false);
            MouseManager::addDefaultMouseListenersForButton(mark, {rt::vector::MouseEvent::CLICK});
            const std::string name = mark->name();
            mark->addEventListener(rt::vector::MouseEvent::CLICK, [self, name](rt::Event&) {
                // The name's last character is the episode number: "btnEpisodeLeft2" gives '2' -
                // '0' = 2. This works for single digits only.
                if (auto s = self()) s->turnTo(name.back() - '0');
            });
        }
}

void ProfileCollectionPuzzle::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    if (!MC.list) return;
    collection_ = std::make_unique<Collection>(hallCode_, collectionItem_);
    viewed_ = Episode::viewedPlayer();
    const auto& episodes = collection_->episodes();
    const int current = collection_->currentEpisodeIndex();
    for (int i = 1; i <= EPISODES; ++i) {
        // The first episode gets no lock from this rule, whatever its state.
        bool locked = i >= 2 && !episodes[i - 1]->isOpened();
        // While a new sticker is to be shown, the next episode keeps its lock, even if that
        // sticker has just opened it: with page 1 current, mark 2 stays locked.
        if (!collectionItem_.empty() && i == current + 1) locked = true;
        for (const char* side : {"btnEpisodeRight", "btnEpisodeLeft"})
            if (auto lock = DialogArt::child(DialogArt::child(MC.list, side + std::to_string(i)), "lock"))
                lock->setVisible(locked);
    }
    if (current > 0) showEpisode(current, false);
    if (container_) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        container_->addEventListener(rt::vector::MouseEvent::MOUSE_DOWN, [weak](rt::Event& e) {
            auto s = std::static_pointer_cast<ProfileCollectionPuzzle>(weak.lock());
            auto* m = dynamic_cast<rt::vector::MouseEvent*>(&e);
            if (s && m) s->onPress(m->stageX(), m->stageY());
        });
    }
}

void ProfileCollectionPuzzle::hide(bool fromPopupManager) {
    // The press and the tweens end before the base class hides the popup, so that they do not act
    // on a page being taken down.
    stopPress();
    killAnimations();
    PopupDisplayList::hide(fromPopupManager);
    // The flight of a new sticker clears this at its end, but a flight killed midway never gets
    // there.
    collectionItem_.clear();
    cache_.clear();
    zoomed_.reset();
    container_.reset(), picture_.reset(), stickers_.reset(), border_.reset(), shadow_.reset();
    info_.reset(), locked_.reset(), soon_.reset();
}

void ProfileCollectionPuzzle::killAnimations() {
    // Killed one by one, as the caption's timeline moves a text outside MC.list that the tween
    // sweep below does not cover.
    for (auto& tl : timelines_) tl->kill();
    timelines_.clear();
    // The delayed hide is not part of timelines_; left running, it could close the popup after it
    // has been opened again.
    if (selfHide_) selfHide_->kill();
    selfHide_.reset();
    if (MC.list) {
        Tweens::killTweensInside(MC.list.get());
        Tweens::killTweensOf(MC.list.get());
    }
}

void ProfileCollectionPuzzle::placeBookmarks(int current, bool animate) {
    auto put = [animate](const DisplayObjectPtr& mark, bool shown, double x, double scale) {
        if (!mark) return;
        mark->setVisible(shown);
        if (shown && animate) {
            Tweens::to(mark, 0.5, TweenVars().x(x).scale(scale));
        } else {
            // A slide still running would carry the mark away from the place set here.
            Tweens::killTweensOf(mark.get());
            mark->setX(x);
            mark->setScale(scale);
        }
    };
    for (int i = 1; i <= EPISODES; ++i) {
        auto right = DialogArt::child(MC.list, "btnEpisodeRight" + std::to_string(i));
        auto left = DialogArt::child(MC.list, "btnEpisodeLeft" + std::to_string(i));
        // Each episode has a mark on both sides and shows one: left for pages already passed,
        // right for the current and later ones. With page 2 current, mark 1 stands left at 144
        // with scale 0.9, mark 2 right at 649 with scale 1, and mark 3 right at 657 with scale
        // 0.9.
        if (i < current) {
            put(right, false, kRightX[0], 1);
            put(left, true, kLeftX[current - i], kScales[current - i]);
        } else {
            put(right, true, kRightX[i - current], kScales[i - current]);
            put(left, false, kLeftX[0], 1);
        }
    }
}

void ProfileCollectionPuzzle::showEpisode(int n, bool animate) {
    if (!collection_ || n < 1 || n > EPISODES) return;
    placeBookmarks(n, animate);
    // Must precede currentEpisode(), which is read next and again by stick for each sticker.
    collection_->setCurrentEpisodeIndex(n);
    Episode* episode = collection_->currentEpisode();
    if (!episode) return;
    if (border_) border_->setVisible(false);
    unscaleAroundCentre(container_);
    unscaleAroundCentre(picture_);
    if (stickers_) {
        // The layer is reused between pages: completion leaves it faded to alpha 0 and a new
        // sticker's flight switches its mouse off, so both are restored along with emptying it.
        Tweens::killTweensInside(stickers_.get());
        stickers_->removeChildren();
        stickers_->setAlpha(1);
        stickers_->setMouseChildren(true);
    }
    zoomed_.reset();
    // Child 0 stays because it gives the container its size, which Episode::place uses to fit the
    // new picture; what lies above it belongs to the previous page.
    if (picture_) {
        while (picture_->numChildren() > 1) picture_->removeChildAt(picture_->numChildren() - 1);
        picture_->setFilters({});
    }
    // Where no text token exists for the hall, its code is passed on in place of the token.
    const rt::Value nameToken = Tokens::items.isObject() ? Tokens::items.get(hallCode_) : rt::Value();
    if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(MC.list, "txtNameRoom")))
        Locale::applyText(t, rt::Value::array({"t|" + (nameToken.isString() ? nameToken.asString() : hallCode_)}));
    if (auto* t = dynamic_cast<rt::vector::TextField*>(DialogArt::child(MC.list, "txtEpisode").get()))
        t->setText(Locale::TEx("episode", n));
    if (picture_) episode->addImageTo(picture_);
    // A complete episode is shown as the plain coloured picture with its border. With a new
    // sticker waiting it takes the sticker path instead, so that even the last one is seen
    // arriving.
    if (episode->isComplete() && collectionItem_.empty()) {
        if (border_) border_->setVisible(true);
        return;
    }
    if (picture_) picture_->setFilters({GraphicUtils::filterDesaturation(1, 20)});
    const rt::Value collections = viewed_ ? viewed_->collections() : rt::Value();
    const rt::Value entry = collections.isObject() ? collections.get(episode->code()) : rt::Value();
    const rt::Value items = entry.isObject() ? entry.get("items") : rt::Value();
    if (items.isObject())
        for (const auto& key : items.keys()) {
            const rt::Value item = items.get(key);
            const rt::Value place = item.isObject() ? item.get("idInCollection") : rt::Value();
            // Places count from 1 in the player's data and from 0 in stick: place 7 becomes 6.
            // Places outside the album are skipped.
            const int p = static_cast<int>(rt::Value(place).toInt());
            if (p < 1 || p > STICKERS) continue;
            // The new sticker may already be among the player's items; it is left out here because
            // it is added below with its own flight. Comparing as text lets a number 7 match the
            // id "7".
            if (!collectionItem_.empty() && place.toString() == collectionItem_) continue;
            stick(p - 1, false);
        }
    if (!collectionItem_.empty()) {
        // Added after the others, so it lies on top and its timeline is the one that leads into
        // completion when it fills the last place.
        const int p = static_cast<int>(rt::Value(collectionItem_).toInt());
        if (p >= 1 && p <= STICKERS) stick(p - 1, true);
        caption();
    }
}

rt::Point ProfileCollectionPuzzle::stickerPlace(int n) const {
    const double w = picture_ ? picture_->width() : 0, h = picture_ ? picture_->height() : 0;
    // Gives the centre of cell n, counted from 0 row by row. With 6 columns and 4 rows over a 600
    // x 400 picture and cells of 100, n = 8 is column 2, row 1, so the point is (50 + 200, 50 +
    // 100) = (250, 150).
    return rt::Point(cellW_ / 2 + (n % COLUMNS) * (w / COLUMNS), cellH_ / 2 + (n / COLUMNS) * (h / ROWS));
}

void ProfileCollectionPuzzle::stick(int n, bool isNew) {
    Episode* episode = collection_ ? collection_->currentEpisode() : nullptr;
    if (!episode || !stickers_) return;
    // Kept by episode code and place, so turning back to a page reuses the sticker with its
    // picture part and click listener instead of making them again.
    auto& cached = cache_[episode->code()];
    DisplayObjectPtr sticker;
    if (auto it = cached.find(n); it != cached.end()) {
        sticker = it->second;
        sticker->setScale(1);
    } else {
        sticker = ResourceManager::getInstance().getSourceByClass("CollectionSticker", MOVIE_LIB_NAME());
        if (!sticker) return;
        sticker->setName("sticker" + std::to_string(n));
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(sticker.get())) {
            s->setMouseEnabled(true);
            s->setButtonMode(true);
            s->setUseHandCursor(true);
            s->setMouseChildren(false);
        }
        // The part appears at once if the episode's picture is loaded; otherwise the holder waits
        // in the episode's queue.
        if (auto holder = std::dynamic_pointer_cast<Container>(DialogArt::child(sticker, "container")))
            episode->addImagePartTo(holder, n);
        std::weak_ptr<UIContainer> weak = weak_from_this();
        // The listener belongs to the sticker, so a strong pointer to it would keep the sticker
        // alive for good.
        std::weak_ptr<rt::vector::DisplayObject> weakSticker = sticker;
        sticker->addEventListener(rt::vector::MouseEvent::CLICK, [weak, weakSticker](rt::Event&) {
            auto s = std::static_pointer_cast<ProfileCollectionPuzzle>(weak.lock());
            if (s && weakSticker.lock()) s->zoomSticker(weakSticker.lock());
        });
        cached[n] = sticker;
    }
    const rt::Point at = stickerPlace(n);
    auto tl = Tweens::timeline();
    timelines_.push_back(tl);
    if (!isNew) {
        sticker->setPosition(at.x, at.y);
        sticker->setScale(0);
        // The random delay of up to a second makes the stickers pop up scattered instead of all
        // together.
        tl->to(sticker, 0.5, TweenVars().scale(1).withDelay(MathUtils::rand(0, 1000) / 1000.0))
            .to(sticker, 0.5, TweenVars().rotation(randomAngle()));
    } else {
        // A click during the flight could start a zoom tween on a sticker the timeline is moving,
        // so the layer ignores the mouse until the last step.
        stickers_->setMouseChildren(false);
        const double w = picture_ ? picture_->width() : 0, h = picture_ ? picture_->height() : 0;
        sticker->setPosition(w / 2, h / 2);
        sticker->setScale(0);
        std::weak_ptr<Container> layer = stickers_;
        std::weak_ptr<UIContainer> weak = weak_from_this();
        // The new sticker grows in the middle of the picture, rests there and then drops into its
        // cell. The steps add up to 5.3 seconds; after them the layer takes the mouse again and
        // the cleared id makes it an ordinary sticker for later pages.
        tl->pause(1)
            .to(sticker, 0.3, TweenVars().scale(2))
            .to(sticker, 1.2, TweenVars().scale(2.1))
            .pause(1.5)
            .to(sticker, 0.3, TweenVars().x(at.x).y(at.y).scale(1))
            .to(sticker, 0.3, TweenVars().scale(0.85))
            .to(sticker, 0.3, TweenVars().scale(1))
            .to(sticker, 0.4, TweenVars().rotation(randomAngle()))
            .call([layer, weak] {
                if (auto l = layer.lock()) l->setMouseChildren(true);
                if (auto s = std::static_pointer_cast<ProfileCollectionPuzzle>(weak.lock())) s->collectionItem_.clear();
            });
    }
    stickers_->addChild(sticker);
    // Counted after adding, so the sticker that fills the last place is the one whose timeline,
    // once played, calls completion.
    if (stickers_->numChildren() == STICKERS) {
        std::weak_ptr<UIContainer> weak = weak_from_this();
        tl->call([weak] {
            if (auto s = std::static_pointer_cast<ProfileCollectionPuzzle>(weak.lock())) s->completion();
        });
    }
}

void ProfileCollectionPuzzle::completion() {
    // The call comes at the end of a timeline, when the popup may already be hidden and its clips
    // released.
    if (!isVisible() || !stickers_ || !collection_) return;
    auto tl = Tweens::timeline();
    timelines_.push_back(tl);
    // From the second one on, each tween starts 0.5 before the timeline's end, which is when the
    // first began, so all stickers straighten together in half a second.
    for (int i = 0; i < stickers_->numChildren(); ++i)
        tl->to(stickers_->getChildAt(i), 0.5, TweenVars().rotation(0), i == 0 ? 0 : -0.5);
    std::weak_ptr<Container> picture = picture_;
    // Dropping the grey filter gives the picture its colour back just before the stickers blink
    // away above it.
    tl->call([picture] {
        if (auto p = picture.lock()) p->setFilters({});
    });
    // The stickers blink together and fade out.
    for (double a : {0.0, 1.0, 0.0, 1.0}) tl->to(stickers_, 0.15, TweenVars().alpha(a));
    tl->to(stickers_, 0.4, TweenVars().alpha(0));
    if (border_) {
        // Made transparent before it becomes visible, so the border does not flash up ahead of its
        // blinking.
        tl->set(border_, TweenVars().alpha(0).set("visible", 1));
        for (double a : {1.0, 0.0, 1.0}) tl->to(border_, 0.15, TweenVars().alpha(a));
    }
    const int current = collection_->currentEpisodeIndex();
    // episodes() counts from 0, so index current is the next episode: on page 2 it is episode 3.
    // The bound is tested first, as the last page has no next one.
    const bool nextOpened = current < EPISODES && collection_->episodes()[current]->isOpened();
    if (!nextOpened) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    tl->call([weak] {
        auto s = std::static_pointer_cast<ProfileCollectionPuzzle>(weak.lock());
        if (!s) return;
        // Kept in selfHide_ so that killAnimations can cancel it if the popup is hidden within
        // these two seconds.
        s->selfHide_ = Tweens::delayedCall(2, [weak] {
            if (auto again = weak.lock()) again->hide();
        });
    });
}

void ProfileCollectionPuzzle::caption() {
    auto text = ResourceManager::getInstance().getSourceByClass("sticker_animationText", MOVIE_LIB_NAME());
    // The text goes into the shared popup animation layer and not into this popup; without that
    // layer there is no caption.
    auto layer = std::dynamic_pointer_cast<Container>(AnimationsPopups::container);
    if (!text || !layer) return;
    if (auto field = DialogArt::child(text, "txtLocale")) Locale::addClipToLocalization(field);
    text->setX((Settings::LOBBY_WIDTH - text->width()) / 2);
    text->setY(348);
    text->setAlpha(0);
    layer->addChild(text);
    std::weak_ptr<rt::vector::DisplayObject> weakText = text;
    auto tl = Tweens::timeline();
    timelines_.push_back(tl);
    // The text rises from 348 to 282 while fading in, holds for half a second, then rises on to
    // 260 while fading out and is taken off the layer.
    tl->to(text, 0.8, TweenVars().y(282).alpha(1))
        .pause(0.5)
        .to(text, 0.5, TweenVars().y(260).alpha(0))
        .call([weakText] {
            auto t = weakText.lock();
            if (t && t->parent()) t->parent()->removeChild(t.get());
        });
}

void ProfileCollectionPuzzle::onInfo() {
    Episode* episode = collection_ ? collection_->currentEpisode() : nullptr;
    if (!episode) return;
    // A finished episode gets its own dialog through the popup queue; an unfinished one gets the
    // notice inside this popup.
    if (episode->isComplete()) {
        auto dialog = EpisodeCompleteDialog::getInstance();
        dialog->setData(episode->code());
        PopupManager::showPopup(*dialog);
    } else if (info_) {
        info_->setData(episode->code());
        info_->show();
    }
}

void ProfileCollectionPuzzle::zoomSticker(const DisplayObjectPtr& sticker) {
    // One sticker is enlarged at a time. The previous one goes back first, and a click on the
    // enlarged sticker itself does no more than that.
    auto was = zoomed_.lock();
    if (was) zoomStickerOut(was);
    if (was == sticker) return;
    zoomed_ = sticker;
    // Raised above its neighbours, which would otherwise cover parts of it once it is enlarged.
    if (stickers_) stickers_->setChildIndex(sticker.get(), stickers_->numChildren() - 1);
    const double w = picture_ ? picture_->width() : 0, h = picture_ ? picture_->height() : 0;
    Tweens::to(
        sticker, 1,
        TweenVars().x(w / 2).y(h / 2).scale(2).rotation(randomAngle()).withEase(rt::Easing::byName("easeOutBack")));
}

void ProfileCollectionPuzzle::zoomStickerOut(const DisplayObjectPtr& sticker) {
    zoomed_.reset();
    const std::string& name = sticker->name();
    // Zooming changes the child order, so the place is read from the name stick gave it:
    // "sticker7" returns to place 7.
    const int n = name.rfind("sticker", 0) == 0 ? static_cast<int>(rt::Value(name.substr(7)).toInt()) : 0;
    const rt::Point at = stickerPlace(n);
    Tweens::to(
        sticker, 1,
        TweenVars().x(at.x).y(at.y).scale(1).rotation(randomAngle()).withEase(rt::Easing::byName("easeOutBack")));
}

void ProfileCollectionPuzzle::togglePictureZoom() {
    isZoomedIn = !isZoomedIn;
    if (!container_) return;
    if (isZoomedIn) {
        Tweens::to(container_, 0.5, TweenVars().scale(isPhone() ? 1.27 : 1.65).transformAroundCenter());
        if (shadow_) shadow_->setVisible(false);
    } else {
        // The shadow returns only when the shrinking has ended, whereas on growing it goes at
        // once, so it is not seen beside an enlarged picture.
        std::weak_ptr<rt::vector::DisplayObject> shadow = shadow_;
        Tweens::to(container_, 0.5, TweenVars().scale(1).transformAroundCenter().then([shadow] {
            if (auto s = shadow.lock()) s->setVisible(true);
        }));
    }
}

void ProfileCollectionPuzzle::onPress(double stageX, double stageY) {
    if (!picture_ || !MC.list || !picture_->hitTestPoint(stageX, stageY)) return;
    // Kept in the popup's coordinates, as onRelease does, so the drag distance does not depend on
    // how the popup is scaled on the stage.
    press_ = MC.list->globalToLocal(rt::Point(stageX, stageY));
    // Removes the listener of an earlier press whose release was not heard, so one release is not
    // handled twice.
    stopPress();
    auto* stage = MC.list->stage();
    if (!stage) return;
    pressed_ = true;
    // The release is awaited on the stage because the pointer may have left the picture by then.
    // The stage is remembered so the listener can be removed from that same one later.
    upStage_ = stage->self();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    upToken_ = stage->addEventListener(rt::vector::MouseEvent::MOUSE_UP, [weak](rt::Event& e) {
        auto s = std::static_pointer_cast<ProfileCollectionPuzzle>(weak.lock());
        auto* m = dynamic_cast<rt::vector::MouseEvent*>(&e);
        if (s && m) s->onRelease(m->stageX(), m->stageY());
    });
}

void ProfileCollectionPuzzle::stopPress() {
    if (auto stage = upStage_.lock(); stage && upToken_) stage->removeEventListener(upToken_);
    upToken_ = 0;
    upStage_.reset();
    pressed_ = false;
}

void ProfileCollectionPuzzle::onRelease(double stageX, double stageY) {
    if (!pressed_ || !MC.list) return;
    stopPress();
    const rt::Point at = MC.list->globalToLocal(rt::Point(stageX, stageY));
    const double dx = std::abs(at.x - press_.x), dy = std::abs(at.y - press_.y);
    const double precision = dragPrecision();
    Episode* episode = collection_ ? collection_->currentEpisode() : nullptr;
    // Within the limit on both axes it counts as a tap: with a limit of 10, a move of 8 by 3 is
    // one. Only a complete picture reacts to it by zooming.
    if (dx <= precision && dy <= precision) {
        if (episode && episode->isComplete()) togglePictureZoom();
        return;
    }
    // Only sideways movement turns a page, and not while zoomed in. Dragging left goes forward:
    // pressed at 400 and released at 350 leads from page 1 to page 2.
    if (dx > precision && !isZoomedIn && collection_) {
        const int target = collection_->currentEpisodeIndex() + (at.x < press_.x ? 1 : -1);
        if (target >= 1 && target <= EPISODES) turnTo(target);
    }
}

void ProfileCollectionPuzzle::turnTo(int n) {
    // Asking for the current page is ignored, which spares it a redraw and a restart of its
    // sticker animations.
    if (!collection_ || n < 1 || n > EPISODES || n == collection_->currentEpisodeIndex()) return;
    Episode* episode = collection_->episodes()[n - 1].get();
    if (episode->isOpened()) {
        showEpisode(n, true);
    } else if (episode->isSoon()) {
        if (soon_) soon_->show();
    } else if (locked_) {
        const double level = viewed_ ? viewed_->level() : 0;
        // The level is named while it is still too low; otherwise the notice names the episode
        // before. For episode 3 with minimum level 30, level 25 gives show(3, 30), while level 30
        // gives show(2), whose default of -1 selects the text about completing an episode.
        if (episode->minLevel() > level)
            locked_->show(n, episode->minLevel());
        else
            locked_->show(n - 1);
    }
}
