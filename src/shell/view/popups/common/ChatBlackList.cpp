/*
 * Shows one row per ignored player and removes a player from the list when the row's button is
 * clicked. A server reply replaces the ids, and each change then throws all rows away and builds
 * them again from those ids. The ids and the rows run in parallel, so a clicked button leads to
 * its row, the row's index to the id, and the id to the chat server. `init` has to come first, as
 * it makes the container the rows go into.
 */
#include "view/popups/common/ChatBlackList.h"

#include <algorithm>

#include "Framework.h"
#include "SocialNetwork.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/ChatManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/social/SocialNetworkBase.h"
#include "engine/social/SocialNetworkPool.h"
#include "engine/user/User.h"
#include "framework/LibraryClasses.h"
#include "model/common/Settings.h"
#include "rt/library/ClassRegistry.h"
#include "rt/vector/MouseEvent.h"

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// Objects that are not interactive have no mouse switch and are passed over.
void pointer(const DisplayObjectPtr& o, bool on) {
    if (auto io = std::dynamic_pointer_cast<rt::vector::InteractiveObject>(o)) io->setMouseEnabled(on);
}
}  // namespace

ChatBlackList::ChatBlackList() {
    // The row symbol is found by name like the program's other classes.
    Framework::libraryClasses().push(LibraryClass::define(ROW_CLASS, []() -> std::shared_ptr<void> {
        // The lookup runs when the factory is called, not when it is registered, so the symbol
        // need not be present yet at construction. An absent symbol gives null, which `rebuild`
        // copes with.
        auto cls = rt::library::ClassRegistry::get(ROW_CLASS);
        return cls ? std::static_pointer_cast<void>(cls->create().object) : nullptr;
    }));
}

std::shared_ptr<Container> ChatBlackList::makeRow() {
    return std::dynamic_pointer_cast<Container>(ResourceManager::getInstance().getSourceByClass(ROW_SYMBOL, LIBRARY));
}

void ChatBlackList::init(const std::shared_ptr<Container>& clip) {
    clip_ = clip;
    if (auto empty = DialogArt::child(clip, "emptyBlacklist")) empty->setVisible(false);
    auto templ = DialogArt::child(clip, "userContainer");
    if (templ) templ->setVisible(false);
    container_ = rt::vector::make<rt::vector::Sprite>();
    auto measure = makeRow();
    // The distance from one row to the next, measured on a throwaway row: a height of 40 gives 47.
    // Without the row symbol only the gap is left.
    offsetY_ = (measure ? measure->height() : 0) + ROW_GAP;
    ids_.clear();
    rows_.clear();
    if (!clip) return;
    list_ = ListWithScrolling::create(clip, LIST_X, LIST_Y, templ ? templ->width() : 0, LIST_HEIGHT);
    list_->itemsContainer = container_;
    list_->itemsContainerBounds = rt::Rect(LIST_X, 0, templ ? templ->width() : 0, ITEMS_HEIGHT);
    list_->rowHeight = offsetY_;
    list_->isMouseEnabled = true;
    list_->initialize();
}

void ChatBlackList::defineIgnoredUsers(const rt::Value& reply) {
    ids_.clear();
    // An array fills the ids through `items`, an object through `members`, where the keys are
    // dropped. A reply with neither leaves the list empty.
    if (const auto* items = reply.items())
        for (const auto& id : *items) ids_.push_back(id.toString());
    if (const auto* members = reply.members())
        for (const auto& [key, id] : *members) ids_.push_back(id.toString());
    rebuild();
}

void ChatBlackList::rebuild() {
    if (!container_) return;
    for (const auto& row : rows_) container_->removeChild(row.get());
    rows_.clear();
    if (list_) list_->clearContainerGraphics();
    double y = 0;
    // The object is not held by a shared pointer, so listeners watch this token instead. It
    // expires with the object, and a later click then does nothing.
    std::weak_ptr<bool> alive = alive_;
    for (const auto& id : ids_) {
        auto row = makeRow();
        // Without the symbol the rows stop here while the ids stay complete, so `rows_` can be
        // shorter than `ids_`.
        if (!row) break;
        for (int i = 0; i < row->numChildren(); ++i) {
            auto c = row->getChildAt(i);
            if (c->name() != "unignore") pointer(c, false);
        }
        if (auto button = row->getChildByName("unignore")) {
            pointer(button, true);
            // A raw pointer, because a listener owning its own button would keep that button
            // alive.
            const rt::vector::DisplayObject* raw = button.get();
            button->addEventListener(rt::vector::MouseEvent::CLICK, [this, alive, raw](rt::Event&) {
                if (alive.lock()) unignore(raw);
            });
        }
        row->setMouseEnabled(true);
        row->setMouseChildren(true);
        row->setCacheAsBitmap(true);
        row->setY(y);
        y += offsetY_;
        container_->addChild(row);
        rows_.push_back(row);
        SocialNetworkPool::addIDToPool(id);
        if (auto user = SocialNetworkBase::getUser(id, Settings::NETWORK())) user->addUserSprite(row);
    }
    // Goes by the ids, not the rows, so the notice stays hidden when players are ignored but no
    // row could be made.
    if (auto empty = DialogArt::child(clip_.lock(), "emptyBlacklist")) empty->setVisible(ids_.empty());
    if (list_) list_->updateContainerHeight(y);
}

void ChatBlackList::unignore(const rt::vector::DisplayObject* button) {
    if (!button) return;
    const auto* row = button->parent();
    auto at = std::find_if(rows_.begin(), rows_.end(), [row](const auto& r) { return r.get() == row; });
    if (at == rows_.end()) return;
    const size_t index = static_cast<size_t>(at - rows_.begin());
    if (index >= ids_.size()) return;
    // A copy, as the erase below destroys the element.
    const std::string id = ids_[index];
    ChatManager::unIgnoreUser(id);
    ids_.erase(ids_.begin() + static_cast<long>(index));
    rebuild();
}

void ChatBlackList::show() {
    rebuild();
    if (container_) container_->setVisible(true);
    if (auto clip = clip_.lock()) clip->setVisible(true);
}

void ChatBlackList::hide() {
    if (container_) container_->setVisible(false);
    if (auto clip = clip_.lock()) clip->setVisible(false);
}
