/*
 * Draws a short column of rows on the preview button that calls the full winners panel. update
 * picks winners, else players, else blank placeholder rows, and enter empties the column when that
 * choice changes. Each view removes the rows it no longer wants, then place reuses or creates the
 * others by name. Until initialize has found a live previewButton there is no sprite to draw in,
 * and the views do nothing.
 */
#include "view/gui/game/slots/WinnersPanelSmall.h"

#include <set>

#include "engine/classes/Locale.h"
#include "engine/debug/Debug.h"
#include "engine/managers/ResourceManager.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"
#include "view/gui/game/slots/RoomRoster.h"

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// Collects first and removes afterwards, because removing a child changes the list being walked.
void removeUnless(Container& c, const std::string& prefix, const std::set<std::string>& keep) {
    std::vector<DisplayObjectPtr> gone;
    for (const auto& o : c.children())
        if (o->name().starts_with(prefix) && !keep.count(o->name())) gone.push_back(o);
    for (const auto& o : gone) c.removeChild(o.get());
}
}  // namespace

WinnersPanelSmall::WinnersPanelSmall(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {}

// Both arguments are ignored: the column is built in code and hung on the button.
void WinnersPanelSmall::initialize(const DisplayObjectPtr&, const std::shared_ptr<Container>&) {
    auto button = previewButton.lock();
    if (!button) return;
    winners = std::make_shared<rt::vector::Sprite>();
    winners->setName("winners");
    button->addChild(winners);
    update();
}

void WinnersPanelSmall::enter(const std::string& next) {
    // Each view names its rows with its own prefix and removeUnless touches only that prefix, so
    // rows of the previous view would stay without this.
    if (state != next) winnersClearAll();
    state = next;
}

void WinnersPanelSmall::update() {
    if (!RoomRoster::winners().empty()) {
        enter(STATE_WINNERS);
        updateWinners();
    } else if (!RoomRoster::players().empty()) {
        enter(STATE_USERS);
        updateUsers();
    } else {
        enter(STATE_DUMMY);
        createDummy();
    }
}

// Puts the row of that name at the given position. A row already there is only moved; a new one is
// created, named and bound to its user first.
void WinnersPanelSmall::place(const std::string& name, int row, const std::string& userId, const std::string& p) {
    if (!winners) return;
    auto entry = winners->getChildByName(name);
    if (!entry) {
        entry = createUserPlace(userId, p);
        if (!entry) return;
        entry->setName(name);
        RoomRoster::bind(entry, userId);
        winners->addChild(entry);
    }
    entry->setY(row * userContainerHeight);
}

void WinnersPanelSmall::updateWinners() {
    if (!winners) return;
    const auto all = RoomRoster::winners();
    std::vector<RoomRoster::Winner> shown;
    for (const auto& w : all)
        if (w.place <= 3) shown.push_back(w);
    // The latest place follows the first three: places 1 to 7 give rows 1, 2, 3 and 7.
    if (all.size() > 3 && all.back().place > 3) shown.push_back(all.back());
    std::set<std::string> keep;
    for (const auto& w : shown) keep.insert("place_" + std::to_string(w.place));
    removeUnless(*winners, "place_", keep);
    for (size_t i = 0; i < shown.size(); ++i)
        place("place_" + std::to_string(shown[i].place), static_cast<int>(i), shown[i].user,
              std::to_string(shown[i].place));
}

void WinnersPanelSmall::updateUsers() {
    if (!winners) return;
    const auto ids = RoomRoster::players();
    // Keeps the end of the list: with usersCount 4 and 10 players, first is 6 and players 6 to 9
    // take rows 0 to 3. The comparison guards the unsigned subtraction against wrapping when there
    // are fewer players.
    const size_t first = ids.size() > static_cast<size_t>(usersCount) ? ids.size() - usersCount : 0;
    std::set<std::string> keep;
    for (size_t i = first; i < ids.size(); ++i) keep.insert("user_" + std::to_string(i));
    removeUnless(*winners, "user_", keep);
    for (size_t i = first; i < ids.size(); ++i)
        place("user_" + std::to_string(i), static_cast<int>(i - first), ids[i], "");
}

void WinnersPanelSmall::createDummy() {
    state = STATE_DUMMY;
    if (!winners) return;
    // The empty keep set removes every placeholder, so all are made afresh. Their empty user id
    // makes bind return at once and leaves the "dummy" picture visible.
    removeUnless(*winners, "dummy_", {});
    for (int i = 0; i < usersCount; ++i) place("dummy_" + std::to_string(i), i, "", "");
}

void WinnersPanelSmall::winnersClearAll() {
    if (winners) winners->removeChildren();
}

DisplayObjectPtr WinnersPanelSmall::createUserPlace(const std::string& userId, const std::string& p) {
    const bool top = p == "1" || p == "2" || p == "3";
    const char* symbol = top ? SYMBOL_TOP : SYMBOL_SIMPLE;
    auto entry = std::dynamic_pointer_cast<Container>(ResourceManager::getInstance().getSourceByClass(symbol, LIBRARY));
    if (!entry) {
        Debug::error("WinnersPanelSmall - no entry symbol ", symbol);
        return nullptr;
    }
    // The top three share one symbol, and the crown's frame number is the place. stoi cannot fail
    // here, as p is "1", "2" or "3".
    if (top)
        if (auto* crown = dynamic_cast<rt::vector::MovieClip*>(entry->getChildByName("crown").get()))
            crown->gotoAndStop(std::stoi(p));
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(entry->getChildByName("place"));
    // Player and placeholder rows have no place, so both the number and its background are hidden.
    if (p.empty()) {
        if (field) field->setVisible(false);
        if (auto bg = entry->getChildByName("bgPlace")) bg->setVisible(false);
    } else if (field) {
        Locale::applyText(field, rt::Value(p), true, false, true);
    }
    entry->setCacheAsBitmap(true);
    // A real user's row drops the placeholder picture.
    if (!userId.empty())
        if (auto dummy = entry->getChildByName("dummy")) dummy->setVisible(false);
    return entry;
}
