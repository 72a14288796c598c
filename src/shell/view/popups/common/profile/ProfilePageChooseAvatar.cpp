/*
 * Fills a two-column grid with one item per name from names(), hangs it in a scrolling list and
 * keeps the item of the shown player's avatar on its "selected" frame. initialize builds the items
 * and the list from Profile::currentUser, and hide releases both, so the methods that touch grid_
 * cope with it being null. Marking runs through markShownPlayer and selectAvatar, which find items
 * by child name; those names must therefore stay equal to the strings in names(). A tap goes
 * through onItemClick to OwnAvatar, whose watch callback leads back to markShownPlayer.
 */
#include "view/popups/common/profile/ProfilePageChooseAvatar.h"

#include <cmath>

#include "Framework.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/user/GameAvatars.h"
#include "engine/user/User.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Sprite.h"
#include "view/popups/common/PickerTile.h"
#include "view/popups/common/profile/Profile.h"

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;

// A null label rewinds the clip to frame 1, its unselected look. Null objects and objects that are
// no MovieClip fail the cast and are left alone, so callers may pass the result of a failed name
// lookup.
void look(const DisplayObjectPtr& o, const char* label) {
    auto* clip = dynamic_cast<rt::vector::MovieClip*>(o.get());
    if (!clip) return;
    if (label)
        clip->gotoAndStop(std::string(label));
    else
        clip->gotoAndStop(1);
}

// No current user counts as the own player, matching the fallback in markShownPlayer.
bool showsOwnPlayer() { return !Profile::currentUser || Profile::currentUser == Framework::sharedUser(); }
}  // namespace

const std::vector<std::string>& ProfilePageChooseAvatar::names() {
    // The loop includes COUNT itself, so the list holds COUNT + 1 names: index 0 is the social
    // photo and 1 to COUNT are the game avatars.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (int i = 0; i <= GameAvatars::COUNT; ++i) out.push_back("mcSnout" + std::to_string(i));
        return out;
    }();
    return list;
}

ProfilePageChooseAvatar::ProfilePageChooseAvatar(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void ProfilePageChooseAvatar::afterConstruction() {
    UIContainerDisplayList::afterConstruction();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The watch is set up here and not in the constructor because weak_from_this is still empty
    // until a shared_ptr owns the object. The grid_ test covers the time before the first build
    // and after hide, when there is nothing to mark.
    own_.watch([weak] {
        auto self = std::static_pointer_cast<ProfilePageChooseAvatar>(weak.lock());
        if (self && self->grid_ && showsOwnPlayer()) self->markShownPlayer();
    });
}

void ProfilePageChooseAvatar::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    UIContainerDisplayList::initialize(mc, customSprite);
    auto page = std::dynamic_pointer_cast<Container>(MC.list);
    // Dropped before the page check, so artwork without a container leaves no grid from an earlier
    // build behind.
    grid_.reset();
    list_.reset();
    if (!page) return;
    grid_ = std::make_shared<rt::vector::Sprite>();
    const std::shared_ptr<User> shown = Profile::currentUser;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    auto& resources = ResourceManager::getInstance();
    double itemW = 0, itemH = 0;
    for (int i = 0; i <= GameAvatars::COUNT; ++i) {
        const std::string& name = names()[i];
        auto item = resources.getSourceByClass(i == 0 ? "SnoutItem_SocialPhoto" : "SnoutItem", MOVIE_LIB_NAME());
        if (!item) continue;
        item->setName(name);
        // The first item that loads sets the cell size for the whole grid, so the rows stay even
        // if later items differ in size.
        if (itemW <= 0) {
            itemW = item->width();
            itemH = item->height();
        }
        if (i == 0) {
            item->setPosition(0, 0);
            if (shown) shown->addUserSprite(item, true);
        } else {
            // The social photo takes the left cell of row 0, and the index gives the rest: i = 1
            // lands in column 1 of row 0, i = 2 in column 0 of row 1, i = 3 in column 1 of row 1.
            item->setPosition((i % 2) * (itemW + 15), std::floor(i / 2.0) * (itemH + 4) + 1);
            if (auto holder = std::dynamic_pointer_cast<Container>(
                    dynamic_cast<Container*>(item.get())->getChildByName("photoHolder")))
                SourcesManager::getInstance().getImage(SourcesManager::ImageTarget(holder), "avatars/" + name + ".png",
                                                       true, true);
        }
        look(item, nullptr);
        if (auto* c = dynamic_cast<Container*>(item.get())) {
            c->setMouseEnabled(true);
            c->setMouseChildren(false);
        }
        pickertile::arm(item, [weak, name] {
            if (auto self = std::static_pointer_cast<ProfilePageChooseAvatar>(weak.lock())) self->onItemClick(name);
        });
        grid_->addChild(item);
    }
    if (shown)
        if (auto avatar = page->getChildByName("avatar")) shown->addUserSprite(avatar, true);
    if (auto lws = page->getChildByName("lws")) {
        // The placeholder's geometry is copied before removal; the list then takes over exactly
        // that area.
        const double x = lws->x(), y = lws->y(), w = lws->width(), h = lws->height();
        page->removeChild(lws.get());
        list_ = ListWithScrolling::create(page, x, y, w, h);
        list_->itemsContainerBounds = rt::Rect(0, 0, grid_->width(), grid_->height());
        // Must match the vertical step used when the items were placed, or scrolling by rows
        // drifts away from them.
        list_->rowHeight = itemH + 4;
        list_->wheelRows = 2;
        list_->isMouseEnabled = true;
        list_->initialize();
        list_->itemsContainer->addChild(grid_);
        list_->updateContainerHeight(grid_->height());
    }
    if (shown) markShownPlayer();
}

void ProfilePageChooseAvatar::hide(bool fromPopupManager) {
    UIContainerDisplayList::hide(fromPopupManager);
    grid_.reset();
    list_.reset();
}

void ProfilePageChooseAvatar::markShownPlayer() {
    const std::shared_ptr<User> shown = Profile::currentUser ? Profile::currentUser : Framework::sharedUser();
    if (!shown) return;
    selectAvatar(OwnAvatar::itemOf(shown->gameAvatar()));
}

void ProfilePageChooseAvatar::selectAvatar(const std::string& name) {
    if (!grid_) return;
    // Passes over all names, so the previous choice is rewound in the same sweep; a name that
    // matches none clears the marking.
    for (const auto& n : names()) look(grid_->getChildByName(n), n == name ? "selected" : nullptr);
}

void ProfilePageChooseAvatar::onItemClick(const std::string& name) {
    if (!showsOwnPlayer()) return;
    selectAvatar(name);
    OwnAvatar::choose(name);
}
