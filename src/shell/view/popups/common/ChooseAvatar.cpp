/*
 * Lets the player mark one picture in a grid and stores it on Confirm. The mark lives only in the
 * artwork: a tile standing on the frame "selected" is the choice, and Confirm reads it back from
 * there. Each opening, and each call from the avatar watch while the grid exists, puts the mark
 * back on the player's own avatar. Hiding drops the grid and the list, so `initialize` has to
 * build them again before tiles can be marked.
 */
#include "view/popups/common/ChooseAvatar.h"

#include "Framework.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/user/User.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "view/popups/common/PickerTile.h"

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

constexpr const char* PREFIX = "mcSnout";

// Tells picture tiles from the grid's other children by the start of the name: "mcSnout7" passes,
// while any other name or an object that is no movie clip gives null. The pointer does not own the
// clip, so the caller has to keep the object.
rt::vector::MovieClip* itemClip(const DisplayObjectPtr& o) {
    auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get());
    return clip && o->name().rfind(PREFIX, 0) == 0 ? clip : nullptr;
}

bool isSelected(const DisplayObjectPtr& o) {
    auto* clip = itemClip(o);
    return clip && clip->currentLabel() == "selected";
}
}  // namespace

ChooseAvatar::ChooseAvatar(bool flag) : DialogOf(flag, QUALIFIED_NAME) {
    sourceClasses = {SYMBOL, "Popup_cl_avatarsContainer"};
}

void ChooseAvatar::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    auto look = std::dynamic_pointer_cast<Container>(MC.list);
    // Cleared before the early return, so a look that is no container leaves nothing from an
    // earlier one.
    grid_.reset();
    list_.reset();
    if (!look) return;
    grid_ = std::dynamic_pointer_cast<Container>(
        ResourceManager::getInstance().getSourceByClass("cl_avatarsContainer", MOVIE_LIB_NAME(), SKIN_MODIFIER()));
    std::weak_ptr<UIContainer> weak = weak_from_this();
    if (grid_) {
        grid_->setMouseEnabled(true);
        grid_->setMouseChildren(true);
        for (const auto& child : grid_->children()) {
            auto* clip = itemClip(child);
            if (!clip) continue;
            clip->gotoAndStop(1);
            // The tile itself becomes the target of a tap, not one of the shapes inside it.
            clip->setMouseChildren(false);
            const std::string name = child->name();
            // The grid belongs to the dialog, so the tap handler holds the dialog weakly; a strong
            // pointer would close a cycle and neither would be freed.
            pickertile::arm(child, [weak, name] {
                if (auto s = std::static_pointer_cast<ChooseAvatar>(weak.lock())) s->selectAvatar(name);
            });
        }
        if (auto social = grid_->getChildByName(OwnAvatar::SOCIAL_PHOTO)) {
            Framework::user().addUserSprite(social, true);
            if (auto* io = dynamic_cast<rt::vector::InteractiveObject*>(social.get())) io->setMouseEnabled(true);
        }
    }
    if (auto confirm = look->getChildByName("btnConfirm")) {
        MouseManager::addDefaultMouseListenersForButton(confirm, {rt::vector::MouseEvent::CLICK});
        confirm->addEventListener(rt::vector::MouseEvent::CLICK, [weak](rt::Event&) {
            if (auto s = std::static_pointer_cast<ChooseAvatar>(weak.lock())) s->onConfirmClick();
        });
    }
    if (auto* t = dynamic_cast<rt::vector::InteractiveObject*>(look->getChildByName("confirmText").get()))
        t->setMouseEnabled(false);
    // The watch can report after `hide` has dropped the grid, hence the check.
    own_.watch([weak] {
        auto s = std::static_pointer_cast<ChooseAvatar>(weak.lock());
        if (s && s->grid_) s->markOwn();
    });
    // "lws" only marks the place and size of the list in the artwork. Its geometry is read before
    // it is taken out, and the list is made in its stead.
    if (auto lws = look->getChildByName("lws")) {
        const double x = lws->x(), y = lws->y(), h = lws->height();
        look->removeChild(lws.get());
        const double w = grid_ ? grid_->width() : lws->width();
        list_ = ListWithScrolling::create(look, x, y, w, h);
        list_->rowHeight = ROW_HEIGHT;
        if (grid_) list_->itemsContainerBounds = rt::Rect(0, 0, grid_->width(), grid_->height());
        list_->isMouseEnabled = true;
        list_->initialize();
        if (grid_) {
            list_->itemsContainer->addChild(grid_);
            list_->updateContainerHeight(grid_->height());
        }
    }
}

void ChooseAvatar::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    markOwn();
}

void ChooseAvatar::hide(bool fromPopupManager) {
    PopupDisplayList::hide(fromPopupManager);
    grid_.reset();
    list_.reset();
}

void ChooseAvatar::markOwn() { selectAvatar(OwnAvatar::itemOf(Framework::user().gameAvatar())); }

// Clears every tile before marking one, so at most one is marked. A name that is not in the grid
// leaves none marked.
void ChooseAvatar::selectAvatar(const std::string& name) {
    if (!grid_) return;
    for (const auto& child : grid_->children())
        if (auto* clip = itemClip(child)) clip->gotoAndStop(1);
    if (auto* clip = itemClip(grid_->getChildByName(name))) clip->gotoAndStop(std::string("selected"));
}

void ChooseAvatar::onConfirmClick() {
    // Read before `hide`, which drops the grid. With no marked tile the name stays empty and is
    // passed on like that.
    std::string chosen;
    if (grid_)
        for (const auto& child : grid_->children())
            if (isSelected(child)) {
                chosen = child->name();
                break;
            }
    OwnAvatar::choose(chosen);
    hide();
}
