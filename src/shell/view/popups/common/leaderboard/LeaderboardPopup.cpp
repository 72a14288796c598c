/*
 * Gives the leaderboard popups their lookup of parts, label writing, button wiring and scrolling
 * list, all on the look in MC.list. The path lookup in part is the base of the other look helpers,
 * and button, passTaps and makeList quietly leave out a part that is missing. Popups call the base
 * initialize and check MC.list before using them.
 */
#include "view/popups/common/leaderboard/LeaderboardPopup.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/managers/MouseManager.h"
#include "rt/vector/Container.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/leaderboard/LeaderboardsController.h"

LeaderboardPopup::LeaderboardPopup(bool flag, std::string qualifiedName)
    : PopupDisplayList(flag, std::move(qualifiedName)) {
    rootFolder = FOLDER;
}

rt::vector::DisplayObjectPtr LeaderboardPopup::childAt(const rt::vector::DisplayObjectPtr& from,
                                                       const std::string& path) {
    return DialogArt::path(from, path, '/');
}

rt::vector::DisplayObjectPtr LeaderboardPopup::part(const std::string& path) const { return childAt(MC.list, path); }

std::string LeaderboardPopup::textOf(const std::string& path) const {
    // A part that is no text field gives "" too, so the result does not tell a missing field from
    // an empty one.
    auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part(path));
    return field ? std::string(field->text()) : std::string();
}

void LeaderboardPopup::put(const rt::vector::DisplayObjectPtr& in, const std::string& name, const std::string& text,
                           bool styles) {
    DialogArt::applyText(childAt(in, name), text, styles, styles);
}

void LeaderboardPopup::twin(const rt::vector::DisplayObjectPtr& in, const std::string& name, const std::string& text) {
    put(in, name, text);
    // For "title" this is "titleColor". Changing such a label through put alone would leave the
    // two fields with different texts.
    put(in, name + "Color", text);
}

void LeaderboardPopup::button(const std::string& name, std::function<void()> onClick) {
    auto b = part(name);
    if (!b) return;
    makeButton(b, false);
    MouseManager::addDefaultMouseListenersForButton(b, {rt::vector::MouseEvent::CLICK});
    // The listener on the artwork owns onClick, so a callback that uses the popup should hold it
    // weakly, as bound does.
    b->addEventListener(rt::vector::MouseEvent::CLICK, [onClick = std::move(onClick)](rt::Event&) {
        if (onClick) onClick();
    });
}

void LeaderboardPopup::passTaps(const std::string& name) {
    if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(part(name).get())) io->setMouseEnabled(false);
}

void LeaderboardPopup::takeTapsWhole(const rt::vector::DisplayObjectPtr& row) {
    if (auto* c = dynamic_cast<rt::vector::Container*>(row.get())) {
        // The row must take the mouse itself, because its children no longer do.
        c->setMouseEnabled(true);
        c->setMouseChildren(false);
    }
}

std::shared_ptr<ListWithScrolling> LeaderboardPopup::makeList(const std::string& areaName, double rowHeight) {
    auto look = std::dynamic_pointer_cast<rt::vector::Container>(MC.list);
    auto area = part(areaName);
    if (!look || !area) return nullptr;
    // The position is relative to the part's own parent, so the area should be a direct child of
    // the look.
    auto list = ListWithScrolling::create(look, area->x(), area->y(), area->width(), area->height());
    // Row height and mouse use are set before initialize, so that it already finds them.
    list->rowHeight = rowHeight;
    list->isMouseEnabled = !LeaderboardsController::simulation();
    list->initialize();
    return list;
}
