/*
 * Fills the room panel with one row per player or, as soon as the model has winners, one row per
 * place. update chooses the view; updateWinners and updateUsers then add just the rows whose names
 * are not there yet, so they can be called again at will. Rows live in two sprites, superWinners
 * for places 1 to 3 and winners for the rest, and the latter is handed to whichever
 * ListWithScrolling is current. The list is rebuilt by setWinnersHeight whenever the top block
 * comes or goes. New rows and captions queue on separate timelines.
 */
#include "view/gui/game/slots/WinnersPanel.h"

#include "GameFacade.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/ResourceManager.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "rt/time/Easing.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/TextField.h"
#include "view/gui/common/AnimationsPopups.h"
#include "view/gui/game/slots/RoomRoster.h"
#include "view/gui/game/slots/WinnersPanelSmall.h"

namespace {
using rt::tween::Tweens;
using rt::tween::TweenVars;
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// A timeline that still runs, or a fresh one: a finished timeline takes no more steps.
rt::tween::Timeline& running(rt::tween::TimelinePtr& line) {
    // The pointer is taken by reference, so the fresh timeline replaces the member and the next
    // row or caption joins the same queue. A null pointer, as before initialize, is handled too.
    if (!line || !line->active()) line = Tweens::timeline();
    return *line;
}
}  // namespace

WinnersPanel::WinnersPanel(bool flag, std::string qualifiedName)
    : UIContainerDisplayList(flag, std::move(qualifiedName)),
      winners(std::make_shared<rt::vector::Sprite>()),
      superWinners(std::make_shared<rt::vector::Sprite>()) {
    // Both sprites exist from construction on, so rows can be looked up and cleared before there
    // is any artwork.
    winners->setName("winners");
    superWinners->setName("superWinners");
}

WinnersPanel::~WinnersPanel() {
    // Stops the steps still queued for this panel's rows and captions.
    if (entriesTimeline) entriesTimeline->kill();
    if (captionsTimeline) captionsTimeline->kill();
}

DisplayObjectPtr WinnersPanel::panelMC() const { return DialogArt::child(MC.list, "winnersPanelMC"); }
DisplayObjectPtr WinnersPanel::area() const { return DialogArt::child(panelMC(), "winnersContainer"); }

void WinnersPanel::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    auto panel = std::dynamic_pointer_cast<Container>(panelMC());
    if (!panel) return;
    // The block goes into the same parent as the area, so the area's x and y can be copied without
    // conversion.
    if (auto a = area()) superWinners->setPosition(a->x(), a->y());
    superWinners->setVisible(false);
    panel->addChild(superWinners);
    panelAllowedChat = DialogArt::child(panel, "panelAllowedChat");
    buttonDelimiter = DialogArt::child(panel, "buttonDelimiter");
    _state = "";
    // On a repeated initialize the old timelines must not go on moving rows.
    if (entriesTimeline) entriesTimeline->kill();
    if (captionsTimeline) captionsTimeline->kill();
    entriesTimeline = Tweens::timeline();
    captionsTimeline = Tweens::timeline();
    // Must come before setWinnersHeight, which needs the measured row height and puts the list
    // into the area measured here.
    prepareDefaults();
    setWinnersHeight(currentWinnersHeight);
}

// Takes the row height from a sample row and the full height from the area. If either is missing
// from the artwork, the header's value stays.
void WinnersPanel::prepareDefaults() {
    if (auto probe = ResourceManager::getInstance().getSourceByClass(WINNERS_CONTAINERS.at("default"), LIBRARY))
        userContainerHeight = probe->height();
    if (auto a = area()) winnersHeightFull = a->height();
    currentWinnersHeight = winnersHeightFull;
}

// Replaces the scrolling list with a new one of the given height. Without an area no list is left,
// which is why the other methods test listWithScrolling before use.
void WinnersPanel::setWinnersHeight(double height) {
    auto a = std::dynamic_pointer_cast<Container>(area());
    if (listWithScrolling) listWithScrolling->removeFromParent();
    listWithScrolling.reset();
    if (!a) return;
    // Room for three rows of the top block: with rows of 36 and a gap of -1 that is 3 * 35 = 105,
    // so a height of 353 leaves 248 for the list. Visibility of superWinners decides, so callers
    // set it first.
    const double top = superWinners->visible() ? 3 * (userContainerHeight + gap) : 0;
    listHeight_ = std::max(0.0, height - top);
    // The area's own size: its children (the list among them) must not count.
    const double width = a->width() / (a->scaleX() != 0 ? a->scaleX() : 1);
    winners->graphics().clear();
    auto list = ListWithScrolling::create(a, 0, top, width, listHeight_);
    list->rowHeight = userContainerHeight;
    list->isMouseEnabled = true;
    list->useScrollBar = false;
    // The same sprite goes into each new list, so existing rows outlive a rebuild.
    list->itemsContainer = winners;
    list->itemsContainerBounds = rt::Rect(0, 0, width, listHeight_);
    list->initialize();
    list->setContainerPosition(5);
    list->updateContainerHeight(listHeight_);
    listWithScrolling = list;
}

void WinnersPanel::show(bool fromPopupManager) {
    UIContainerDisplayList::show(fromPopupManager);
    // Rows missing since the last update are put in place at once, without the one-by-one
    // entrance.
    update(false);
}

void WinnersPanel::update(bool animate) {
    auto preview = WinnersPanelSmall::getInstance();
    // Refreshed before the checks below, so the preview stays current even when this panel is
    // closed or has no artwork.
    if (preview && preview->isVisible()) preview->update();
    if (_state == STATE_CLOSE || !MC.list) return;
    if (Settings::MOBILE) animate = false;
    GameModel* model = GameFacade::model();
    const auto places = RoomRoster::winners();
    if (!places.empty()) {
        // Once the rows fill the list, new ones appear without animation: at height 353, 9 rows of
        // 36 (324) still animate, 10 (360) do not.
        if (static_cast<double>(places.size()) * userContainerHeight >= listHeight_) animate = false;
        updateWinners(animate);
    } else if (model && !model->userList.empty()) {
        if (static_cast<double>(model->userList.size()) * userContainerHeight >= listHeight_) animate = false;
        updateUsers(animate);
    }
}

void WinnersPanel::setTitle(const char* token) {
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(panelMC(), "playerTitle")))
        Locale::applyText(field, rt::Value::array({std::string("t|") + token}));
}

void WinnersPanel::updateWinners(bool animate) {
    // Has to precede the rebuild below, which reserves the top space only while this block is
    // visible.
    superWinners->setVisible(true);
    // A build starts the list at the top; with the top block shown it belongs below it.
    if (listWithScrolling && listWithScrolling->y() == 0) setWinnersHeight(currentWinnersHeight);
    setTitle("winners");
    for (const auto& w : RoomRoster::winners()) {
        const std::string p = std::to_string(w.place);
        auto container = w.place < 4 ? superWinners : winners;
        // Row names join user and place, so a player with two places gets two rows, and a row
        // already shown is neither added nor announced again.
        if (container->getChildByName(w.user + "_" + p)) continue;
        auto entry = createUserPlace(w.user, p);
        if (!entry) continue;
        if (animate) showCaption(p);
        // The first winner ends the players view: the player rows are dropped from the list.
        // Winners arrive in ascending order, so this happens before places from 4 on are added to
        // that same sprite in this pass.
        if (w.place == 1) {
            clearContainer(winners);
            currentWinnersHeight = winnersHeightFull;
            setWinnersHeight(currentWinnersHeight);
            if (listWithScrolling) listWithScrolling->setPosition(0, false);
        }
        // Each sprite counts its rows from 0: place 3 is row 2 of the top block, place 5 is row 1
        // of the list.
        appendUserSpriteToContainer(entry, container, w.place < 4 ? w.place - 1 : w.place - 4, 0, animate);
    }
    scrollToEndWhenChanged();
}

void WinnersPanel::updateUsers(bool animate) {
    // The way back from the winners view: the block is hidden first, so that the rebuild, needed
    // when the list still sits below it, starts at the top with the full height.
    superWinners->setVisible(false);
    clearContainer(superWinners);
    if (listWithScrolling && listWithScrolling->y() > 0) setWinnersHeight(currentWinnersHeight);
    setTitle("players");
    const auto ids = RoomRoster::players();
    for (size_t i = 0; i < ids.size(); ++i) {
        // Player rows carry the bare id, without a place suffix, so they never pass for winner
        // rows of the same user.
        if (winners->getChildByName(ids[i])) continue;
        auto entry = createUserPlace(ids[i]);
        if (entry) appendUserSpriteToContainer(entry, winners, static_cast<double>(i), 0, animate);
    }
    scrollToEndWhenChanged();
}

void WinnersPanel::scrollToEndWhenChanged() {
    // Counts the list's rows only, so a new place 1 to 3 alone does not scroll to the end. An
    // unchanged count leaves the reader's scroll position as it is.
    const int32_t count = winners->numChildren();
    if (count == winnersCount) return;
    winnersCount = count;
    if (listWithScrolling) listWithScrolling->setMaxPosition();
}

void WinnersPanel::appendUserSpriteToContainer(const DisplayObjectPtr& entry,
                                               const std::shared_ptr<Container>& container, double position,
                                               double verticalOffset, bool animate) {
    if (!entry || !container) return;
    container->addChild(entry);
    // Row 2 with height 36 and gap -1 lands at y 70; when animated it starts one row height lower,
    // at 106.
    const double y = position * (userContainerHeight + gap) + verticalOffset;
    if (!animate) {
        entry->setY(y);
        return;
    }
    // Waits out of sight until its turn on the timeline.
    entry->setY(y + userContainerHeight);
    entry->setAlpha(0);
    running(entriesTimeline)
        .fromTo(entry, 0.5, TweenVars().y(y + userContainerHeight).alpha(0),
                TweenVars().y(y).alpha(1).withEase(rt::Easing::linear));
}

// Announces a place in the popup layer, above the panel rather than inside it, so positions are
// converted to that layer. Does nothing if the layer, the panel or the symbol is missing.
void WinnersPanel::showCaption(const std::string& place) {
    auto layer = AnimationsPopups::container;
    auto panel = panelMC();
    auto caption =
        std::dynamic_pointer_cast<Container>(ResourceManager::getInstance().getSourceByClass("cl_WinnerText", LIBRARY));
    if (!layer || !panel || !caption) return;
    caption->setName("textfield" + place);
    // The text is always a number made by std::to_string in updateWinners; stoi would throw on an
    // empty one. Places 1 to 3 have a token each, later ones share "t|bingo".
    const int p = std::stoi(place);
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(caption->getChildByName("txt")))
        Locale::applyText(field, rt::Value::array({p <= 3 ? "t|winner" + place : std::string("t|bingo")}));
    const rt::Rect b = panel->getBounds(layer.get());
    const rt::Point at = layer->globalToLocal(MC.list->localToGlobal(rt::Point(0, CAPTION_Y)));
    // Centres the caption on the panel: a panel at x 700 and 200 wide with a caption 120 wide
    // gives 740.
    const double x = b.x + (b.width - caption->width()) / 2;
    caption->setPosition(x, at.y + CAPTION_RISE);
    caption->setAlpha(0);
    layer->addChild(caption);
    // The layer does not belong to this panel, so the last step takes the caption out itself; if
    // it is already gone, nothing happens.
    std::weak_ptr<rt::vector::DisplayObject> weak = caption;
    running(captionsTimeline)
        .fromTo(caption, 0.4, TweenVars().y(at.y + CAPTION_RISE).alpha(0),
                TweenVars().y(at.y).alpha(1).withEase(rt::Easing::cubicInOut))
        .to(caption, 0.3, TweenVars().alpha(0), 1)
        .call([weak] {
            if (auto c = weak.lock())
                if (auto* parent = c->parent()) parent->removeChild(c.get());
        });
}

DisplayObjectPtr WinnersPanel::createUserPlace(const std::string& userId, const std::string& place) {
    // "2" finds its own symbol; "7" and the empty place of a player row fall back to "default".
    auto it = WINNERS_CONTAINERS.find(place);
    const std::string symbol = it != WINNERS_CONTAINERS.end() ? it->second : WINNERS_CONTAINERS.at("default");
    auto entry = std::dynamic_pointer_cast<Container>(ResourceManager::getInstance().getSourceByClass(symbol, LIBRARY));
    if (!entry) {
        Debug::error("WinnersPanel - no entry symbol ", symbol);
        return nullptr;
    }
    // updateWinners and updateUsers search for exactly these names, so a change here must be made
    // there too, or rows are added twice.
    entry->setName(place.empty() ? userId : userId + "_" + place);
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(entry->getChildByName("place")))
        Locale::applyText(field, rt::Value(place), false, false, true);
    entry->setMouseEnabled(true);
    entry->setMouseChildren(true);
    // Only the photo holder and sprites keep their mouse input; other interactive parts, such as
    // text fields, are switched off.
    for (int i = 0; i < entry->numChildren(); ++i) {
        const auto& c = entry->getChildAt(i);
        if (c->name() == "photoHolder" || dynamic_cast<rt::vector::Sprite*>(c.get())) continue;
        if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(c.get())) io->setMouseEnabled(false);
    }
    RoomRoster::bind(entry, userId);
    entry->setCacheAsBitmap(true);
    return entry;
}

void WinnersPanel::clearContainer(const std::shared_ptr<Container>& container) {
    if (!container) return;
    // Tweens are stopped before the rows go, or they would keep running on rows no longer shown.
    for (const auto& c : container->children()) Tweens::killTweensOf(c.get());
    container->removeChildren();
}

// The rows are removed even without artwork; only the block's visibility and the list's reset
// depend on it.
void WinnersPanel::clearAll() {
    clearContainer(winners);
    clearContainer(superWinners);
    if (!MC.list) return;
    superWinners->setVisible(false);
    if (!listWithScrolling) return;
    listWithScrolling->setPosition(0, false);
    listWithScrolling->clearContainerGraphics();
    listWithScrolling->updateContainerHeight(0);
}
